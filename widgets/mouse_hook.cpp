#include "widgets/mouse_hook.h"

#include <QApplication>
#include <QMouseEvent>

namespace stampora {

MouseHook::MouseHook(QCoreApplication& application) : Application(application) {
  application.installEventFilter(this);
}

MouseHook::~MouseHook() { Application.removeEventFilter(this); }

// A mouse event reaches the top-level window first and is then passed to the
// widget, and on to its parents while unhandled; only the first delivery is
// counted, so each event is seen once.
bool MouseHook::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool mouseEvent = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                          type == QEvent::MouseButtonRelease || type == QEvent::MouseMove;
  if (!mouseEvent || !watched->isWindowType()) return false;

  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint position = mouse->globalPosition().toPoint();
  HookPointerX = position.x();
  HookPointerY = position.y();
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
