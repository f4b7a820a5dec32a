/*
 * Checks TVekButton, whose picture is a strip of four equal cells for the normal, hover, pressed
 * and disabled faces. Entering starts a fade, which the tests step by calling FadeTimerTick
 * directly. Each tick blends the normal face towards the hover face through FadeBlendTable at the
 * current level, then raises the level by 10 until it reaches 255. Leaving turns the fade round.
 * The tests also cover left-button presses and clicks, the disabled face, and see-through faces
 * laid over a background.
 */
#include "widgets/tvek_button.h"

#include <QApplication>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/widgets/solid_strip.h"
#include "widgets/fade_blend_table.h"

namespace stampora {
namespace {

using test::Middle;
using test::SolidStrip;

// Four distinct colours, one per cell, so the middle pixel of the face tells which cell or blend
// is shown.
const QColor NormalColour(10, 200, 30);
const QColor HoverColour(250, 120, 0);
const QColor PressedColour(0, 0, 255);
const QColor DisabledColour(128, 128, 128);

class TVekButtonTest : public testing::Test {
 protected:
  TVekButtonTest() {
    Button.SetPicture(SolidStrip({20, 10}, {NormalColour, HoverColour, PressedColour, DisabledColour}));
  }

  void Enter() {
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&Button, &enter);
  }
  void Leave() {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&Button, &leave);
  }
  // Ticks by hand (the test never runs the event loop, so the timer does not)
  // until the fade ends; returns the number of ticks.
  int TicksToTheEnd() {
    int ticks = 0;
    // The cap of 1000 ticks keeps a fade that never ends from hanging the test.
    while (Button.Fading() && ticks < 1000) {
      Button.FadeTimerTick();
      ++ticks;
    }
    return ticks;
  }

  TVekButton Button;
};

TEST_F(TVekButtonTest, APictureSizesTheButtonToOneCell) {
  TVekButton fresh;
  // With no picture, or a null one, the button keeps a 105 × 105 size and Ani stays false.
  EXPECT_EQ(fresh.size(), QSize(105, 105));
  EXPECT_FALSE(fresh.Ani);
  fresh.SetPicture(QImage());
  EXPECT_EQ(fresh.size(), QSize(105, 105));
  EXPECT_FALSE(fresh.Ani);
  EXPECT_EQ(Button.size(), QSize(20, 10));
  EXPECT_TRUE(Button.Ani);
  EXPECT_EQ(Middle(Button.Face()), NormalColour);
}

TEST_F(TVekButtonTest, TheFadeBlendsTowardsTheHoverFaceByTheTable) {
  Enter();
  ASSERT_TRUE(Button.Fading());
  const FadeBlendTable& table = FadeBlendTable::Shared();
  for (int tick = 0; tick < 25; ++tick) {
    const int level = Button.FadeLevel();
    // Levels run 0, 10, ..., 240 over the 25 ticks, and each tick shows the blend at the level
    // read before it.
    EXPECT_EQ(level, tick * 10);
    Button.FadeTimerTick();
    const QColor face = Middle(Button.Face());
    EXPECT_EQ(face.red(), NormalColour.red() + table.At(level, HoverColour.red() - NormalColour.red())) << tick;
    EXPECT_EQ(face.green(), NormalColour.green() + table.At(level, HoverColour.green() - NormalColour.green()));
    EXPECT_EQ(face.blue(), NormalColour.blue() + table.At(level, HoverColour.blue() - NormalColour.blue()));
  }
  // From level 250, one more tick ends the fade at 255 and shows the hover cell itself.
  EXPECT_EQ(TicksToTheEnd(), 1);  // 26 in all
  EXPECT_EQ(Button.FadeLevel(), 255);
  EXPECT_EQ(Middle(Button.Face()), HoverColour);
}

TEST_F(TVekButtonTest, LeavingDuringAFadeInTurnsItRoundAndEndsOnTheNormalFace) {
  Enter();
  for (int tick = 0; tick < 5; ++tick) Button.FadeTimerTick();
  ASSERT_EQ(Button.FadeLevel(), 50);
  Leave();
  EXPECT_EQ(TicksToTheEnd(), 6);  // blends at 50, 40, ..., 0
  EXPECT_EQ(Button.FadeLevel(), 0);
  EXPECT_EQ(Middle(Button.Face()), NormalColour);
}

TEST_F(TVekButtonTest, WithoutAniTheFacesChangeAtOnce) {
  Button.Ani = false;
  Enter();
  EXPECT_FALSE(Button.Fading());
  EXPECT_EQ(Middle(Button.Face()), HoverColour);
  Leave();
  EXPECT_EQ(Middle(Button.Face()), NormalColour);
}

TEST_F(TVekButtonTest, ADisabledButtonShowsItsDisabledFaceAndIgnoresThePointer) {
  QSignalSpy entered(&Button, &TVekButton::OnMouseEnter);
  Button.setEnabled(false);
  EXPECT_EQ(Middle(Button.Face()), DisabledColour);
  Enter();
  EXPECT_FALSE(Button.Fading());
  EXPECT_EQ(Middle(Button.Face()), DisabledColour);
  // The enter signal still fires once while disabled, though the face and the fade ignore it.
  EXPECT_EQ(entered.count(), 1);
  Leave();
  EXPECT_EQ(Middle(Button.Face()), DisabledColour);
  Button.setEnabled(true);
  EXPECT_EQ(Middle(Button.Face()), NormalColour);
}

TEST_F(TVekButtonTest, TheLeftButtonPressesAndReleasingOverTheButtonClicks) {
  QSignalSpy clicked(&Button, &TVekButton::OnClick);
  Enter();
  Button.FadeTimerTick();
  QTest::mousePress(&Button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(Button.Fading());
  // A press ends any running fade at once and jumps the level to 255.
  EXPECT_EQ(Button.FadeLevel(), 255);
  EXPECT_EQ(Middle(Button.Face()), PressedColour);
  QTest::mouseRelease(&Button, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(Middle(Button.Face()), HoverColour);
  EXPECT_EQ(clicked.count(), 1);

  QTest::mousePress(&Button, Qt::LeftButton, {}, QPoint(5, 5));
  // Releasing at x 50, outside the 20-pixel-wide button, gives no click.
  QTest::mouseRelease(&Button, Qt::LeftButton, {}, QPoint(50, 5));
  EXPECT_EQ(clicked.count(), 1);
}

TEST_F(TVekButtonTest, OtherButtonsNeitherPressNorClick) {
  QSignalSpy clicked(&Button, &TVekButton::OnClick);
  for (Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {
    QTest::mousePress(&Button, other, {}, QPoint(5, 5));
    EXPECT_EQ(Middle(Button.Face()), NormalColour);
    QTest::mouseRelease(&Button, other, {}, QPoint(5, 5));
    EXPECT_EQ(Middle(Button.Face()), NormalColour);
  }
  EXPECT_EQ(clicked.count(), 0);
}

TEST_F(TVekButtonTest, SeeThroughFacesAreLaidOverTheBackgroundUnderTheButton) {
  QImage background(100, 50, QImage::Format_RGB888);
  background.fill(QColor(1, 2, 3));
  background.setPixelColor(30, 20, QColor(200, 100, 50));
  QImage strip(80, 10, QImage::Format_ARGB32);
  strip.fill(Qt::transparent);
  strip.setPixelColor(25, 0, QColor(9, 9, 9));  // a dot on the hover face

  Button.move(30, 20);
  Button.SetPictureOver(strip, background);
  EXPECT_EQ(Button.size(), QSize(20, 10));
  // The button at (30,20) shows the background pixel set at (30,20) through the see-through normal
  // face at its top-left, and the plain background colour elsewhere.
  EXPECT_EQ(Button.Face().pixelColor(0, 0), QColor(200, 100, 50));
  EXPECT_EQ(Button.Face().pixelColor(1, 1), QColor(1, 2, 3));
  // Picture holds the composited strip, so the hover cell's first pixel also shows the background,
  // while the opaque dot keeps its own colour.
  EXPECT_EQ(Button.Picture().pixelColor(20, 0), QColor(200, 100, 50));
  EXPECT_EQ(Button.Picture().pixelColor(25, 0), QColor(9, 9, 9));
}

}  // namespace
}  // namespace stampora
