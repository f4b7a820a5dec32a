/*
 * Checks the layout, look and timer of the uninstall window TForm1. Each test builds the window in
 * a fresh sandbox with a MessageBoxes object made from an empty string. Labels are found by their
 * text through LabelWithText and other widgets by object name, then compared with fixed pixel
 * positions and sizes. The picture and colour checks count or sample rendered pixels instead of
 * matching whole images.
 */
#include "uninstall/uninstall_window.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "tests/uninstall/sandbox.h"
#include "uninstall/message_boxes.h"

namespace stampora::uninstall {
namespace {

using test::Sandbox;

// Returns the first child label whose text matches exactly, or null when none does, so callers
// must check before use.
QLabel* LabelWithText(const QWidget& form, const QString& text) {
  for (QLabel* label : form.findChildren<QLabel*>())
    if (label->text() == text) return label;
  return nullptr;
}

TEST(TForm1Test, TheLabelsBarButtonAndPictureSitInPlace) {
  Sandbox sandbox;
  const MessageBoxes boxes("");
  const TForm1 form(sandbox.InProgram("Utemp"), boxes);
  EXPECT_EQ(form.windowTitle(), "Stampora Uninstall");
  EXPECT_EQ(form.size(), QSize(496, 360));
  // Equal minimum and maximum sizes mean the window cannot be resized.
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  const struct {
    const char* text;
    QPoint position;
  } labels[] = {{"Uninstall Status", {27, 10}},
                {"Please wait while Stampora is removed from your computer.", {43, 32}},
                {"Uninstall Stampora...", {43, 80}}};
  for (const auto& expected : labels) {
    SCOPED_TRACE(expected.text);
    const QLabel* label = LabelWithText(form, expected.text);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->pos(), expected.position);
  }
  EXPECT_TRUE(LabelWithText(form, "Uninstall Status")->font().bold());
  const auto* path = form.findChild<QLabel*>("Label30");
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->pos(), QPoint(43, 100));
  // The path label shows the program folder joined with the name stampora, not the Utemp path the
  // form was given.
  EXPECT_EQ(path->text(), sandbox.InProgram("stampora"));
  EXPECT_EQ(form.findChild<QProgressBar*>("ProgressBar1")->geometry(), QRect(44, 120, 410, 17));
  const auto* cancel = form.findChild<QPushButton*>("Button1");
  EXPECT_EQ(cancel->text(), "Cancel");
  EXPECT_EQ(cancel->pos(), QPoint(408, 328));
  // The whole button must lie within the window's rectangle, so none of it is cut off at the
  // bottom edge.
  EXPECT_TRUE(form.rect().contains(cancel->geometry()));
  EXPECT_EQ(form.findChild<QLabel*>("Image1")->geometry(), QRect(444, 12, 32, 32));
}

TEST(TForm1Test, ThePictureIsDrawn) {
  Sandbox sandbox;
  const MessageBoxes boxes("");
  const TForm1 form(sandbox.InProgram("Utemp"), boxes);
  const QImage picture = form.findChild<QLabel*>("Image1")->pixmap().toImage();
  ASSERT_EQ(picture.size(), QSize(32, 32));
  int red = 0, transparent = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const QColor colour = picture.pixelColor(x, y);
      // A pixel counts as red only when it is fully opaque, with red above 150 and green below 80;
      // the bool adds 0 or 1.
      red += colour.alpha() == 255 && colour.red() > 150 && colour.green() < 80;
      transparent += colour.alpha() == 0;
    }
  // More than 20 of the 1024 pixels each way shows a red figure on a see-through ground without
  // fixing its exact shape.
  EXPECT_GT(red, 20);
  EXPECT_GT(transparent, 20);
}

TEST(TForm1Test, TheWindowIsWhiteAndTheButtonKeepsItsOwnColours) {
  Sandbox sandbox;
  const MessageBoxes boxes("");
  TForm1 form(sandbox.InProgram("Utemp"), boxes);
  const QImage window = form.grab().toImage();
  EXPECT_EQ(window.pixelColor(250, 250), QColor(Qt::white));
  const QRect button = form.findChild<QPushButton*>("Button1")->geometry();
  EXPECT_NE(window.pixelColor(button.left() + 4, button.center().y()), QColor(Qt::black));
}

TEST(TForm1Test, ShowingStartsTheOneSecondTimer) {
  Sandbox sandbox;
  const MessageBoxes boxes("");
  TForm1 form(sandbox.InProgram("Utemp"), boxes);
  auto* timer = form.findChild<QTimer*>("Timer1");
  EXPECT_EQ(timer->interval(), 1000);
  // The timer stays idle until the window is shown.
  EXPECT_FALSE(timer->isActive());
  form.show();
  EXPECT_TRUE(timer->isActive());
  timer->stop();  // the removal itself is tested with the real program
}

}  // namespace
}  // namespace stampora::uninstall
