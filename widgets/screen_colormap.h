#pragma once
// ScreenColormap: every window of the program on the X screen's own colormap.
//
// Qt gives each window a colormap of its own making. An X server without a
// compositing manager then does not show a window mapped over another one
// that shares that colormap: the dialog stays a black rectangle although it
// has painted (its own contents are right; the screen is not), until it is
// moved or shown again. Xlib alone shows the same with two windows on one
// created colormap, so the fault lies below Qt. Windows of the screen's
// visual take the screen's default colormap instead, as plain X programs do;
// the colours are the same, since the visual is.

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
