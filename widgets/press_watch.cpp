/*
 * Watches one widget's events and runs the action on each press with any button but the right one.
 */
#include "widgets/press_watch.h"

#include <QMouseEvent>
#include <QWidget>

namespace stampora {

PressWatch::PressWatch(QWidget& widget, std::function<void()> action) : QObject(&widget), Action(std::move(action)) {
  widget.installEventFilter(this);
}

bool PressWatch::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
    return false;
  Action();
  // Returning true swallows the press, so the widget itself never sees it.
  return true;
}

}  // namespace stampora
