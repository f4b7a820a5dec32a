/*
 * Gives each native window of the program the X screen's default colormap. The filter is installed
 * on the application only when Qt's X11 native interface yields a connection. Each window's
 * SurfaceCreated event then reaches UseScreenColormap, which changes only windows whose visual is
 * the screen's root visual.
 */
#include "widgets/screen_colormap.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>

#include <xcb/xcb.h>

#include <memory>

namespace stampora {
namespace {

xcb_connection_t* XConnection() {
  // A null interface means the program is not running on an X server.
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

const xcb_screen_t* ScreenOf(xcb_connection_t* connection, xcb_window_t window) {
  // xcb replies are allocated with malloc, so free is the deleter. The geometry reply names the
  // window's root window.
  const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> geometry(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &free);
  if (!geometry) return nullptr;
  // Walks the setup's screens for the one with that root; null if none matches.
  for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection)); screens.rem; xcb_screen_next(&screens))
    if (screens.data->root == geometry->root) return screens.data;
  return nullptr;
}

// Only a window of the screen's visual can take the screen's colormap; a
// translucent one keeps the colormap of its own visual.
void UseScreenColormap(xcb_window_t window) {
  xcb_connection_t* connection = XConnection();
  if (!connection) return;
  const xcb_screen_t* screen = ScreenOf(connection, window);
  const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> attributes(
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr), &free);
  // A failed reply or any visual but the root visual leaves the window's colormap as it is.
  if (!screen || !attributes || attributes->visual != screen->root_visual) return;
  const std::uint32_t colormap = screen->default_colormap;
  xcb_change_window_attributes(connection, window, XCB_CW_COLORMAP, &colormap);
}

}  // namespace

ScreenColormap::ScreenColormap(QGuiApplication& application) : QObject(&application) {
  if (XConnection()) application.installEventFilter(this);
}

bool ScreenColormap::eventFilter(QObject* watched, QEvent* event) {
  // SurfaceCreated is the first point at which the QWindow has an X window id to change.
  if (event->type() == QEvent::PlatformSurface && watched->isWindowType() &&
      static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated)
    UseScreenColormap(static_cast<xcb_window_t>(static_cast<QWindow*>(watched)->winId()));
  // The event is never consumed.
  return false;
}

}  // namespace stampora
