/*
 * Checks that a BackgroundDrag attached to a child widget moves its frameless top-level window
 * while the left or middle button is held over it, and not while the right one is. Send builds
 * each mouse event by hand from a screen position. That way the same press, two moves and release
 * can be replayed for every button.
 */
#include "widgets/background_drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace stampora {
namespace {

void Send(QWidget& target, QEvent::Type type, Qt::MouseButton button, QPoint global) {
  const QPointF local = target.mapFromGlobal(QPointF(global));
  // Press and move events report the button as held; the release reports none held, as the window
  // system does.
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  // Move events name no changing button, only the held ones.
  QMouseEvent event(type, local, local, QPointF(global), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                    Qt::NoModifier);
  QApplication::sendEvent(&target, &event);
}

// The headless platform has no window manager, so the window follows the
// pointer itself, as it does wherever the window system cannot move it.
TEST(BackgroundDragTest, PressingTheBackgroundMovesTheWindow) {
  QWidget window(nullptr, Qt::FramelessWindowHint);
  window.setGeometry(100, 100, 300, 200);
  QWidget picture(&window);
  picture.setGeometry(0, 0, 300, 200);
  new BackgroundDrag(picture);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  struct Case {
    Qt::MouseButton Button;
    QPoint Moved;
  };
  for (const Case& c : {Case{Qt::LeftButton, {50, -30}}, Case{Qt::MiddleButton, {50, -30}}, Case{Qt::RightButton, {}}}) {
    window.move(100, 100);
    Send(picture, QEvent::MouseButtonPress, c.Button, {150, 150});
    Send(picture, QEvent::MouseMove, c.Button, {180, 130});
    Send(picture, QEvent::MouseMove, c.Button, {200, 120});
    Send(picture, QEvent::MouseButtonRelease, c.Button, {200, 120});
    // The window moves by the pointer's last offset from the press: (200,120) minus (150,150) is
    // (50,-30).
    EXPECT_EQ(window.pos(), QPoint(100, 100) + c.Moved) << c.Button;
    Send(picture, QEvent::MouseMove, Qt::NoButton, {300, 300});
    EXPECT_EQ(window.pos(), QPoint(100, 100) + c.Moved) << "after the release";
  }
}

}  // namespace
}  // namespace stampora
