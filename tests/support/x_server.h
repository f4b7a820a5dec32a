#pragma once
// A real X server of the test's own (Xvfb on a free display), and what a user
// sees and does on it: the windows on the screen, the screen's pixels, the
// pointer and the keys. The programs under test run on it as they run on a
// desktop; the test looks at it from outside, as a user would.

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

struct xcb_connection_t;

namespace stampora::test {

struct XWindow {
  unsigned Id = 0;
  QString Name;  // _NET_WM_NAME, else WM_NAME
  QRect Geometry;
};

class XServer {
 public:
  // Starts Xvfb with a screen of that size and connects to it; throws
  // std::runtime_error when it cannot.
  explicit XServer(QSize screen = {1280, 1024});
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // ":N", and the environment of a program to run on this server.
  const QString& Display() const { return DisplayName; }
  QProcessEnvironment Environment() const;

  // The mapped top-level windows, topmost first.
  std::vector<XWindow> Windows() const;
  // The first mapped window that satisfies the test, waiting for it.
  std::optional<XWindow> WaitForWindow(const std::function<bool(const XWindow&)>& test,
                                       std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
  // Waits until no mapped window satisfies the test; false when one still does.
  bool WaitUntilGone(const std::function<bool(const XWindow&)>& test,
                     std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

  // What the screen shows in that area: the pixels a user sees.
  QImage Screen(const QRect& area) const;
  // The same area in a screenshot taken with xwd, the X screenshot tool,
  // which reads each window through the colormap it names; a null image when
  // xwd failed (a window went while it read).
  QImage Screenshot(const QRect& area) const;
  // What the window holds itself, which the screen should show.
  QImage Contents(const XWindow& window) const;

  // Real input through the server, as from a mouse and a keyboard (xdotool).
  void MoveTo(QPoint at) const;
  void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) const;
  void Press(const QString& keys) const;  // "Escape", "ctrl+a"
  void Type(const QString& text) const;   // each character as its key

 private:
  QImage Pixels(unsigned drawable, const QRect& area) const;
  void XDoTool(const QStringList& arguments) const;

  QProcess Server;
  QString DisplayName;
  xcb_connection_t* Connection = nullptr;
  unsigned Root = 0;
};

// Whether the screen shows the window as it drew itself: the area inside its
// edges (round corners left out) the same on the screen, in a screenshot and
// in the window, and not one flat colour.
bool ScreenShowsWindow(const XServer& server, const XWindow& window);

}  // namespace stampora::test
