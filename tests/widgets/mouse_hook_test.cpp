// The hook watches what the window system delivers, so the test's mouse
// events go through the window system too.
#define QTEST_QPA_MOUSE_HANDLING
#include "widgets/mouse_hook.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace stampora {
namespace {

class MouseHookTest : public testing::Test {
 protected:
  MouseHookTest() : Hook(*QApplication::instance()) {
    Window.setGeometry(200, 150, 300, 200);
    Child.setGeometry(10, 10, 100, 50);
    Window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
    Hook.OnLeftButtonDown = [this](QWidget* target) { Targets.push_back(target); };
  }

  MouseHook Hook;
  QWidget Window;
  QWidget Child{&Window};
  std::vector<QWidget*> Targets;
};

TEST_F(MouseHookTest, TheLeftButtonIsHeldFromPressToRelease) {
  QTest::mousePress(&Child, Qt::LeftButton, {}, QPoint(20, 30));
  EXPECT_EQ(Hook.MouseHeld, 1);
  EXPECT_EQ(QPoint(Hook.HookPointerX, Hook.HookPointerY), Child.mapToGlobal(QPoint(20, 30)));
  ASSERT_EQ(Targets.size(), 1u);  // once, although the event passes the window and the widget
  EXPECT_EQ(Targets[0], &Child);
  QTest::mouseRelease(&Child, Qt::LeftButton, {}, QPoint(20, 30));
  EXPECT_EQ(Hook.MouseHeld, 0);
}

TEST_F(MouseHookTest, OtherButtonsAreNotTheLeftOne) {
  QTest::mousePress(&Window, Qt::RightButton, {}, QPoint(250, 100));
  EXPECT_EQ(Hook.MouseHeld, 0);
  EXPECT_EQ(QPoint(Hook.HookPointerX, Hook.HookPointerY), Window.mapToGlobal(QPoint(250, 100)));
  EXPECT_TRUE(Targets.empty());
  QTest::mouseRelease(&Window, Qt::RightButton, {}, QPoint(250, 100));
}

// As the window system delivers a wheel turn: to the window, which passes it
// to the widget under the pointer.
TEST_F(MouseHookTest, AWheelTurnRecordsWherePointerIs) {
  const QPoint at(150, 60), screen = Window.mapToGlobal(at);
  QWheelEvent wheel(at, screen, {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Window.windowHandle(), &wheel);
  EXPECT_EQ(QPoint(Hook.HookPointerX, Hook.HookPointerY), screen);
  EXPECT_TRUE(Targets.empty());
  EXPECT_EQ(Hook.MouseHeld, 0);
}

TEST_F(MouseHookTest, MovesAreReportedWithTheScreenPosition) {
  std::vector<QPoint> moves;
  Hook.OnPointerMove = [&](QPoint position) { moves.push_back(position); };
  QTest::mouseMove(&Window, QPoint(120, 80));
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.back(), Window.mapToGlobal(QPoint(120, 80)));
  EXPECT_EQ(QPoint(Hook.HookPointerX, Hook.HookPointerY), moves.back());
}

}  // namespace
}  // namespace stampora
