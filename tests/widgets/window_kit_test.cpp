/*
 * Checks WindowKit, which fixes a frameless window's size, gives it a rounded mask and a
 * background picture, and adds buttons and captions. PaintFaces paints the normal faces of sprite
 * buttons placed with a rectangle into the background, but not those of floating ones. Picture
 * buttons are composited over the background beneath them. Presses on the background drag the
 * window unless BackgroundPress::DoesNothing is given. Drag sends one press, move and release with
 * screen positions, so this can be checked without a window manager.
 */
#include "widgets/window_kit.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "tests/widgets/solid_strip.h"
#include "widgets/sprite_button.h"
#include "widgets/tvek_button.h"
#include "widgets/tvek_image.h"
#include "widgets/window_shape.h"

namespace stampora {
namespace {

using test::SolidStrip;

constexpr QSize WindowSize(200, 120);

QImage GreyBackground() {
  QImage background(WindowSize, QImage::Format_RGB32);
  background.fill(Qt::gray);
  return background;
}

// A strip of four cells whose left half is see-through.
QImage HalfSeeThroughStrip() {
  // Converting to ARGB32 gives the strip an alpha channel, so the left half of each cell can be
  // made transparent.
  QImage strip = SolidStrip({20, 10}, {Qt::red, Qt::green, Qt::blue, Qt::black}).convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < strip.height(); ++y)
    for (int x = 0; x < strip.width(); ++x)
      if (x % 20 < 10) strip.setPixelColor(x, y, Qt::transparent);
  return strip;
}

void Drag(QWidget& target, QPoint from, QPoint to) {
  const auto send = [&](QEvent::Type type, QPoint global) {
    const QPointF local = target.mapFromGlobal(QPointF(global));
    QMouseEvent event(type, local, local, QPointF(global), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
  };
  send(QEvent::MouseButtonPress, from);
  send(QEvent::MouseMove, to);
  send(QEvent::MouseButtonRelease, to);
}

class WindowKitTest : public testing::Test {
 protected:
  QWidget Window{nullptr, Qt::FramelessWindowHint};
  // Kit is declared after Window, so it is built once the window exists and destroyed before it.
  WindowKit Kit{Window, WindowSize, GreyBackground()};
  int Commands = 0;
};

TEST_F(WindowKitTest, TheWindowHasItsFixedSizeRoundCornersAndItsBackgroundPicture) {
  EXPECT_EQ(Window.minimumSize(), WindowSize);
  EXPECT_EQ(Window.maximumSize(), WindowSize);
  EXPECT_EQ(Window.mask(), RoundedWindowRegion(WindowSize));
  EXPECT_EQ(Kit.Background().objectName(), "Image1");
  EXPECT_EQ(Kit.Background().geometry(), QRect(QPoint(0, 0), WindowSize));
  EXPECT_EQ(Kit.Background().Picture().pixelColor(100, 60), QColor(Qt::gray));
}

TEST_F(WindowKitTest, PlacedButtonFacesArePaintedOnTheBackgroundAndPictureButtonsLaidOverIt) {
  const QImage sprite = SolidStrip({30, 20}, {Qt::yellow, Qt::cyan, Qt::magenta});
  SpriteButton& placed = Kit.AddSpriteButton("OK_button", {40, 50, 30, 20}, sprite, 0, [this] { ++Commands; }, "OK");
  SpriteButton& floating = Kit.AddFloatingSpriteButton("NO_button", {30, 20}, sprite, 0, [] {});
  floating.Image().move(120, 50);
  TVekButton* picture = Kit.AddPictureButton("Help", {150, 10}, HalfSeeThroughStrip(), [this] { ++Commands; });
  Kit.PaintFaces();

  const QImage background = Kit.Background().Picture();
  // (55,60) lies inside the placed button's rectangle, 40 to 70 by 50 to 70, where its first,
  // yellow cell was painted.
  EXPECT_EQ(background.pixelColor(55, 60), QColor(Qt::yellow));  // the placed button's normal face
  // (135,60) is under the floating button moved to (120,50), but that button was never painted
  // there, so the grey shows.
  EXPECT_EQ(background.pixelColor(135, 60), QColor(Qt::gray));   // none for the floating one
  EXPECT_EQ(placed.Image().objectName(), "OK_button");
  EXPECT_EQ(placed.Image().geometry(), QRect(40, 50, 30, 20));
  EXPECT_EQ(placed.Image().toolTip(), "OK");
  EXPECT_EQ(placed.Image().accessibleName(), "OK");
  EXPECT_EQ(picture->size(), QSize(20, 10));
  // x 2 is in the cell's see-through left half and shows the grey background; x 15 is in the
  // opaque half of the first, red cell.
  EXPECT_EQ(picture->Face().pixelColor(2, 5), QColor(Qt::gray));  // the background through the see-through half
  EXPECT_EQ(picture->Face().pixelColor(15, 5), QColor(Qt::red));

  QTest::mouseClick(&placed.Image(), Qt::LeftButton);
  QTest::mouseClick(picture, Qt::LeftButton);
  EXPECT_EQ(Commands, 2);
}

TEST_F(WindowKitTest, TheCloseBoxClosesTheWindowAndCaptionsLetPressesThroughToTheBackground) {
  TVekButton* close = Kit.AddCloseBox("VekButton2", {170, 2}, HalfSeeThroughStrip());
  QLabel* caption = Kit.AddCaption("Label1", "<b>Size:</b>", {10, 10});
  Kit.PaintFaces();
  Window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));

  EXPECT_EQ(caption->textFormat(), Qt::PlainText);
  // Clicks on a caption pass through to the widget beneath it.
  EXPECT_TRUE(caption->testAttribute(Qt::WA_TransparentForMouseEvents));
  EXPECT_EQ(caption->size(), caption->sizeHint());
  QTest::mouseClick(close, Qt::LeftButton);
  EXPECT_FALSE(Window.isVisible());
}

// The headless platform has no window manager: the window follows the pointer.
TEST(WindowKitPressTest, TheBackgroundDragsTheWindowUnlessTheWindowSaysOtherwise) {
  for (const auto press : {WindowKit::BackgroundPress::Drags, WindowKit::BackgroundPress::DoesNothing}) {
    QWidget window(nullptr, Qt::FramelessWindowHint);
    // The last argument names the background image, replacing the default Image1 seen in the other
    // tests.
    WindowKit kit(window, WindowSize, GreyBackground(), press, "image_main");
    window.move(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Drag(kit.Background(), {150, 150}, {170, 180});
    const bool drags = press == WindowKit::BackgroundPress::Drags;
    // Dragging from (150,150) to (170,180) moves the window by (20,30), from (100,100) to
    // (120,130).
    EXPECT_EQ(window.pos(), drags ? QPoint(120, 130) : QPoint(100, 100)) << drags;
    EXPECT_EQ(kit.Background().objectName(), "image_main");
  }
}

}  // namespace
}  // namespace stampora
