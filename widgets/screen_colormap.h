#pragma once
// ScreenColormap: every window of the program on the X screen's own colormap.
//
// Qt gives every window one colormap of its own making. On an X server
// without a compositing manager, a screenshot taken with xwd (which reads each
// window through the colormap it names) then shows a window mapped over
// another window of that colormap as a black rectangle, although it has
// painted; the same happens to two plain Xlib windows sharing a created
// colormap. Windows of the screen's visual take the screen's default colormap
// instead, as plain X programs do: the colours are the same, since the visual
// is, and every way of looking at the screen agrees.

#include <QObject>

class QGuiApplication;

namespace stampora {

class ScreenColormap : public QObject {
 public:
  // Watches the application for as long as it lives; does nothing unless the
  // program runs on an X server.
  explicit ScreenColormap(QGuiApplication& application);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace stampora
