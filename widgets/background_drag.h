#pragma once
// Pressing a borderless window's background picture with any button but the
// right one moves the window, as dragging a caption would. The window system
// moves it where it can; elsewhere the window follows the pointer until the
// button is released.

#include <QObject>
#include <QPoint>

class QWidget;

namespace stampora {

class BackgroundDrag : public QObject {
 public:
  // Belongs to the picture and watches its mouse events.
  explicit BackgroundDrag(QWidget& picture);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Press(const QPoint& globalPosition);

  QWidget& Picture;
  bool FollowingPointer = false;
  QPoint GrabOffset;
};

}  // namespace stampora
