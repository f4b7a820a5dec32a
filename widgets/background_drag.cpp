/*
 * Lets a picture widget move its whole window. The filter, owned by the picture, turns a press
 * with any button but the right one into a system move; failing that, it records the pointer's
 * offset and moves the window on each mouse move until release.
 */
#include "widgets/background_drag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace stampora {

BackgroundDrag::BackgroundDrag(QWidget& picture) : QObject(&picture), Picture(picture) {
  picture.installEventFilter(this);
}

bool BackgroundDrag::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      return mouse->button() != Qt::RightButton && Press(mouse->globalPosition().toPoint());
    }
    case QEvent::MouseMove:
      if (!FollowingPointer) return false;
      // Subtracting the grab offset keeps the same point of the window under the pointer as it
      // moves.
      Picture.window()->move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - GrabOffset);
      return true;
    case QEvent::MouseButtonRelease:
      FollowingPointer = false;
      return false;
    default:
      return false;
  }
}

bool BackgroundDrag::Press(const QPoint& globalPosition) {
  QWidget* window = Picture.window();
  QWindow* handle = window->windowHandle();
  if (handle && handle->startSystemMove()) return true;
  FollowingPointer = true;
  GrabOffset = globalPosition - window->pos();
  return true;
}

}  // namespace stampora
