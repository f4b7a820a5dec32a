/*
 * Checks SpriteButton on a TVekImage, using a sprite whose row starting 20 pixels down holds three
 * 30 × 20 cells in white, yellow and red. These match the normal, hover and pressed faces. Shown
 * reads the middle pixel of the image's current picture, or an invalid colour when there is none
 * yet. The tests cover faces following enter and leave, and presses by any button but the right
 * one running the command on release. They also cover painting the normal face into a background
 * at the image's place.
 */
#include "widgets/sprite_button.h"

#include <QTest>

#include <gtest/gtest.h>

#include "tests/widgets/solid_strip.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

using test::Middle;
using test::SolidStrip;

// A sprite of two rows of 30 × 20 cells; the button uses the second.
QImage TwoRowSprite() {
  QImage sprite(90, 40, QImage::Format_RGB888);
  sprite.fill(Qt::black);
  QPainter painter(&sprite);
  // Only the second row gets the face colours; the black first row would show if the wrong row
  // were used.
  painter.drawImage(0, 20, SolidStrip({30, 20}, {Qt::white, Qt::yellow, Qt::red}));
  return sprite;
}

class SpriteButtonTest : public testing::Test {
 protected:
  SpriteButtonTest() {
    Image.setGeometry(40, 30, 30, 20);
    Button = new SpriteButton(Image, TwoRowSprite(), 20, [this] { ++Commands; });
  }

  QColor Shown() const { return Image.Picture().isNull() ? QColor() : Middle(Image.Picture()); }

  TVekImage Image;
  SpriteButton* Button;
  int Commands = 0;
};

TEST_F(SpriteButtonTest, TheFacesFollowThePointer) {
  EXPECT_FALSE(Shown().isValid());  // the window's background shows until then
  emit Image.OnMouseEnter();
  EXPECT_EQ(Shown(), QColor(Qt::yellow));
  emit Image.OnMouseLeave();
  EXPECT_EQ(Shown(), QColor(Qt::white));
}

TEST_F(SpriteButtonTest, AnyButtonButTheRightOnePressesAndRunsTheCommand) {
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton}) {
    const int before = Commands;
    QTest::mousePress(&Image, button, {}, QPoint(3, 3));
    EXPECT_EQ(Shown(), QColor(Qt::red));
    EXPECT_EQ(Commands, before);
    QTest::mouseRelease(&Image, button, {}, QPoint(3, 3));
    EXPECT_EQ(Shown(), QColor(Qt::yellow));
    EXPECT_EQ(Commands, before + 1);
  }
}

TEST_F(SpriteButtonTest, TheRightButtonChangesNothing) {
  Button->Show(SpriteButton::Normal);
  QTest::mousePress(&Image, Qt::RightButton, {}, QPoint(3, 3));
  EXPECT_EQ(Shown(), QColor(Qt::white));
  QTest::mouseRelease(&Image, Qt::RightButton, {}, QPoint(3, 3));
  EXPECT_EQ(Shown(), QColor(Qt::white));
  EXPECT_EQ(Commands, 0);
}

TEST_F(SpriteButtonTest, TheNormalFaceIsPaintedIntoTheBackgroundAtTheButtonsPlace) {
  QImage background(100, 60, QImage::Format_RGB888);
  background.fill(Qt::blue);
  Button->PaintNormalFaceOn(background);
  // The image spans x 40 to 69 and y 30 to 49, so pixels just past either edge keep the
  // background's blue.
  EXPECT_EQ(background.pixelColor(40, 30), QColor(Qt::white));
  EXPECT_EQ(background.pixelColor(69, 49), QColor(Qt::white));
  EXPECT_EQ(background.pixelColor(70, 49), QColor(Qt::blue));
  EXPECT_EQ(background.pixelColor(39, 30), QColor(Qt::blue));
}

}  // namespace
}  // namespace stampora
