/*
 * Tests the splash window's fade-in, hold, fade-out and close by calling its two timer handlers
 * directly and reading the window opacity back after each tick. It also checks how a click, a bare
 * press and Escape change that sequence. The fixture builds the window from a 420x160 picture and
 * shows it. RunTimer1 drives the fade by ticking Timer1 and collecting the opacity set by each
 * tick. Steps builds the expected opacity series to compare against.
 */
#include "shell/splash_window.h"

#include <QTest>
#include <QTimer>

#include <cmath>

#include <gtest/gtest.h>

#include "widgets/tvek_image.h"

namespace stampora {
namespace {

// The test runs no event loop while it ticks the timers by hand, so only
// the ticks it makes happen.
class TlogoFlashTest : public testing::Test {
 protected:
  TlogoFlashTest() : Splash(QImage(420, 160, QImage::Format_RGB32)) { Splash.show(); }

  // windowOpacity is a fraction from 0 to 1, so scaling by 255 and rounding turns, for example,
  // 15/255 ≈ 0.0588 back into exactly 15 and lets the expected steps be plain integers.
  int Opacity() const { return static_cast<int>(std::lround(Splash.windowOpacity() * 255)); }

  // Ticks Timer1 while it runs; returns the opacities it set.
  std::vector<int> RunTimer1() {
    std::vector<int> opacities;
    // Stops when the fade stops, when the window has closed, or after 100 ticks, so a timer that
    // never stops ends in a failed vector comparison instead of an endless loop.
    while (Splash.Timer1->isActive() && Splash.isVisible() && opacities.size() < 100) {
      Splash.Timer1Timer();
      opacities.push_back(Opacity());
    }
    return opacities;
  }

  static std::vector<int> Steps(int from, int to, int step) {
    std::vector<int> values;
    // The sign of step picks the comparison. Steps(0, 255, 15) gives 0, 15, …, 255 (18 values),
    // and Steps(245, 5, -10) gives 245, 235, …, 5 (25 values); a step of zero never ends.
    for (int v = from; step > 0 ? v <= to : v >= to; v += step) values.push_back(v);
    return values;
  }

  void Click() {
    QTest::mousePress(Splash.Image1, Qt::LeftButton, {}, QPoint(100, 50));
    QTest::mouseRelease(Splash.Image1, Qt::LeftButton, {}, QPoint(100, 50));
  }

  Tlogo_flash Splash;
};

TEST_F(TlogoFlashTest, FadesInHoldsTwiceFadesOutAndCloses) {
  EXPECT_EQ(Splash.SplashLevel, 0);
  EXPECT_TRUE(Splash.Timer1->isActive());
  std::vector<int> fadeIn = Steps(0, 255, 15);
  fadeIn.push_back(255);  // the 18th tick finds the level past 255 and starts the hold
  EXPECT_EQ(RunTimer1(), fadeIn);
  EXPECT_TRUE(Splash.Timer2->isActive());
  EXPECT_EQ(Splash.Timer2->interval(), 2000);

  Splash.Timer2Timer();
  EXPECT_EQ(RunTimer1(), std::vector<int>{255});  // still past 255: a second hold
  EXPECT_TRUE(Splash.Timer2->isActive());

  Splash.Timer2Timer();
  // The second hold ends in the fade-out, which drops the opacity by 10 from 245 to 5 and then
  // hides the window, which also ends RunTimer1.
  EXPECT_EQ(RunTimer1(), Steps(245, 5, -10));
  EXPECT_FALSE(Splash.isVisible());
}

TEST_F(TlogoFlashTest, AClickDuringTheFadeInGoesStraightToTheFadeOut) {
  // Five ticks leave SplashLevel at 75 (checked in the Esc test), well inside the fade-in.
  for (int tick = 0; tick < 5; ++tick) Splash.Timer1Timer();
  Click();
  EXPECT_TRUE(Splash.SplashFadingOut);
  EXPECT_TRUE(Splash.Timer1->isActive());
  EXPECT_FALSE(Splash.Timer2->isActive());
  // The fade-out's first tick still shows full opacity; the ticks after it follow the usual steps
  // down from 245.
  std::vector<int> fadeOut{255};
  for (int level : Steps(245, 5, -10)) fadeOut.push_back(level);
  EXPECT_EQ(RunTimer1(), fadeOut);
  EXPECT_FALSE(Splash.isVisible());
}

TEST_F(TlogoFlashTest, EscEndsNeitherTheFadeNorTheHold) {
  for (int tick = 0; tick < 5; ++tick) Splash.Timer1Timer();
  // At level 75, Escape neither closes the window nor moves the level.
  QTest::keyClick(&Splash, Qt::Key_Escape);
  EXPECT_TRUE(Splash.isVisible());
  EXPECT_EQ(Splash.SplashLevel, 75);
  EXPECT_TRUE(Splash.Timer1->isActive());
  // Finishes the fade-in, so the second Escape arrives while the Timer2 hold runs.
  RunTimer1();
  QTest::keyClick(&Splash, Qt::Key_Escape);
  EXPECT_TRUE(Splash.isVisible());
  EXPECT_TRUE(Splash.Timer2->isActive());
  EXPECT_FALSE(Splash.SplashFadingOut);
}

TEST_F(TlogoFlashTest, APressAloneShowsItFullyAndAClickDuringTheHoldEndsIt) {
  Splash.Timer1Timer();
  // The press alone jumps to full opacity and starts the hold; only the release, which completes
  // the click, starts the fade-out.
  QTest::mousePress(Splash.Image1, Qt::LeftButton, {}, QPoint(100, 50));
  EXPECT_EQ(Opacity(), 255);
  EXPECT_EQ(Splash.SplashLevel, 255);
  EXPECT_TRUE(Splash.Timer2->isActive());
  EXPECT_FALSE(Splash.SplashFadingOut);
  QTest::mouseRelease(Splash.Image1, Qt::LeftButton, {}, QPoint(100, 50));
  EXPECT_TRUE(Splash.SplashFadingOut);
  EXPECT_TRUE(Splash.Timer1->isActive());
}

}  // namespace
}  // namespace stampora
