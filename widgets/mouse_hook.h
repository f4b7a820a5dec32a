#pragma once
// Sees every mouse and wheel event of the program before its window does,
// once per event: records the pointer's screen position and whether the left
// button is held anywhere, and lets the windows act on left presses and
// moves. It only watches; every event goes on to its target.

#include <QObject>
#include <QPoint>

#include <functional>

class QCoreApplication;
class QWidget;

namespace stampora {

class MouseHook : public QObject {
 public:
  // Installed on the application for the hook's lifetime.
  explicit MouseHook(QCoreApplication& application);
  ~MouseHook() override;

  int MouseHeld = 0;  // 1 while the left button is held
  int HookPointerX = 0;
  int HookPointerY = 0;

  // A left press, with the widget under the pointer (null outside the program).
  std::function<void(QWidget* target)> OnLeftButtonDown;
  // Any pointer move, with the new screen position.
  std::function<void(QPoint screenPosition)> OnPointerMove;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Record(QPoint screenPosition);

  QCoreApplication& Application;
};

}  // namespace stampora
