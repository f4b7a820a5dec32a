#pragma once
// Runs an action when a widget is pressed with any button but the right one:
// labels and pictures that act like buttons.

#include <QObject>
#include <functional>

class QWidget;

namespace stampora {

class PressWatch : public QObject {
 public:
  // Belongs to the widget.
  PressWatch(QWidget& widget, std::function<void()> action);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> Action;
};

}  // namespace stampora
