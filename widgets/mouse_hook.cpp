#include "widgets/mouse_hook.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

namespace stampora {

MouseHook::MouseHook(QCoreApplication& application) : Application(application) {
  application.installEventFilter(this);
}

MouseHook::~MouseHook() { Application.removeEventFilter(this); }

void MouseHook::Record(QPoint screenPosition) {
  HookPointerX = screenPosition.x();
  HookPointerY = screenPosition.y();
}

// A mouse event reaches the top-level window first and is then passed to the
// widget, and on to its parents while unhandled; only the first delivery is
// counted, so each event is seen once. A wheel turned over a window that the
// pointer entered without moving (the window moved under it, or came up
// there) brings the position up to date for the windows' wheel rules.
bool MouseHook::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWindowType()) return false;
  const QEvent::Type type = event->type();
  if (type == QEvent::Wheel) {
    Record(static_cast<QWheelEvent*>(event)->globalPosition().toPoint());
    return false;
  }
  const bool mouseEvent = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                          type == QEvent::MouseButtonRelease || type == QEvent::MouseMove;
  if (!mouseEvent) return false;

  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint position = mouse->globalPosition().toPoint();
  Record(position);
  const bool left = mouse->button() == Qt::LeftButton;
  if (type == QEvent::MouseButtonRelease && left) {
    MouseHeld = 0;
  } else if (type != QEvent::MouseMove && left) {
    MouseHeld = 1;
    if (OnLeftButtonDown) OnLeftButtonDown(QApplication::widgetAt(position));
  } else if (type == QEvent::MouseMove && OnPointerMove) {
    OnPointerMove(position);
  }
  return false;
}

}  // namespace stampora
