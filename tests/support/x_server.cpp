/*
 * Runs a private Xvfb and queries it over XCB to list viewable top-level windows and read their
 * pixels. It drives real input through xdotool and takes screenshots with xwd, both run in the
 * server's environment. The constructor must succeed first: every other call uses the connection
 * and display name it sets. Windows underlies the polling waits. Pixels underlies Screen and
 * Contents. ScreenShowsWindow compares the window's own pixels with both the live screen and an
 * xwd screenshot.
 */
#include "tests/support/x_server.h"

#include <QThread>
#include <QtEndian>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <stdexcept>

namespace stampora::test {
namespace {

// XCB hands replies back as malloc'd memory, so they are freed with free when the pointer leaves
// scope, on every return path.
template <class Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
ReplyPointer<Reply> Owned(Reply* reply) {
  return ReplyPointer<Reply>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  // The 0 asks the server to create the atom if it does not exist. A failed request gives a null
  // reply and so XCB_ATOM_NONE.
  const auto reply = Owned(xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr));
  return reply ? reply->atom : XCB_ATOM_NONE;
}

QString TextProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
  const auto reply = Owned(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr));
  // A missing or empty property gives an empty string, which Windows takes as the cue to try
  // WM_NAME.
  if (!reply || xcb_get_property_value_length(reply.get()) <= 0) return {};
  return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           xcb_get_property_value_length(reply.get()));
}

// The screenshots xwd writes of a true-colour screen: a header of 32-bit
// big-endian fields, a colour table, then rows of 32-bit pixels.
QImage DecodeXwd(const QByteArray& dump) {
  // field(i) reads the i-th 32-bit big-endian word; the 100-byte minimum covers the 25 header
  // words, and the highest index read is 19.
  const auto field = [&](int index) { return qFromBigEndian<quint32>(dump.constData() + 4 * index); };
  if (dump.size() < 100 || field(1) != 7 || field(2) != 2) throw std::runtime_error("not an xwd screenshot");
  const int width = static_cast<int>(field(4)), height = static_cast<int>(field(5));
  const bool bigEndianPixels = field(7) != 0;
  // Pixels start after field(0) bytes of header plus a colour table of 12 bytes per entry, counted
  // by field(19). For example, 100 and 256 give 3172.
  const qsizetype rowBytes = field(12), start = field(0) + 12 * qsizetype(field(19));
  // Checks the whole pixel area fits in the dump before any row is read.
  if (start + rowBytes * height > dump.size()) throw std::runtime_error("the xwd screenshot is cut short");
  const quint32 masks[] = {field(14), field(15), field(16)};
  // mask & ~(mask << 1) keeps only the mask's lowest set bit, and dividing by it shifts the
  // channel down. For example, mask 0xFF0000 and pixel 0x123456 give 0x12.
  const auto channel = [](quint32 pixel, quint32 mask) { return static_cast<int>((pixel & mask) / (mask & ~(mask << 1))); };
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const char* at = dump.constData() + start + y * rowBytes + 4 * x;
      // Each pixel's byte order follows the header flag, not the host's.
      const quint32 pixel = bigEndianPixels ? qFromBigEndian<quint32>(at) : qFromLittleEndian<quint32>(at);
      image.setPixel(x, y, qRgb(channel(pixel, masks[0]), channel(pixel, masks[1]), channel(pixel, masks[2])));
    }
  return image;
}

template <class Check>
bool WaitFor(Check check, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (!check()) {
    // Polls every 20 ms and runs the check at least once, even with a zero timeout.
    if (std::chrono::steady_clock::now() > end) return false;
    QThread::msleep(20);
  }
  return true;
}

}  // namespace

XServer::XServer(QSize screen) {
  // Xvfb picks a free display itself and says which on the descriptor given.
  Server.start("Xvfb", {"-displayfd", "1", "-screen", "0", QString("%1x%2x24").arg(screen.width()).arg(screen.height()),
                        "-nolisten", "tcp"});
  if (!Server.waitForStarted(10000)) throw std::runtime_error("Xvfb does not start; scripts/install-deps installs it");
  // Waits until Xvfb has written a whole line to its output, the display number, or until a 10 s
  // wait yields nothing.
  while (!Server.canReadLine() && Server.waitForReadyRead(10000)) {
  }
  const QString number = QString::fromUtf8(Server.readLine()).trimmed();
  if (number.isEmpty()) throw std::runtime_error("Xvfb did not say its display");
  DisplayName = ":" + number;
  Connection = xcb_connect(DisplayName.toUtf8().constData(), nullptr);
  if (xcb_connection_has_error(Connection)) throw std::runtime_error("cannot connect to Xvfb on " + DisplayName.toStdString());
  // Keeps the root window of the server's first screen; window listing and Screen both start from
  // it.
  Root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
}

XServer::~XServer() {
  if (Connection) xcb_disconnect(Connection);
  // Asks Xvfb to end and gives it up to 5 s to do so.
  Server.terminate();
  Server.waitForFinished(5000);
}

QProcessEnvironment XServer::Environment() const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", DisplayName);
  environment.insert("QT_QPA_PLATFORM", "xcb");
  // Forcing the xcb platform and dropping WAYLAND_DISPLAY makes a Qt program connect to this
  // server and not to the desktop the tests run on.
  environment.remove("WAYLAND_DISPLAY");
  return environment;
}

std::vector<XWindow> XServer::Windows() const {
  static const xcb_atom_t netWmName = Atom(Connection, "_NET_WM_NAME");
  const auto tree = Owned(xcb_query_tree_reply(Connection, xcb_query_tree(Connection, Root), nullptr));
  std::vector<XWindow> windows;
  if (!tree) return windows;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  // The server lists them bottom first.
  for (int i = xcb_query_tree_children_length(tree.get()) - 1; i >= 0; --i) {
    const auto attributes =
        Owned(xcb_get_window_attributes_reply(Connection, xcb_get_window_attributes(Connection, children[i]), nullptr));
    const auto geometry = Owned(xcb_get_geometry_reply(Connection, xcb_get_geometry(Connection, children[i]), nullptr));
    // Skips windows that are not viewable and any whose replies failed.
    if (!attributes || !geometry || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
    QString name = TextProperty(Connection, children[i], netWmName);
    if (name.isEmpty()) name = TextProperty(Connection, children[i], XCB_ATOM_WM_NAME);
    windows.push_back({children[i], name, QRect(geometry->x, geometry->y, geometry->width, geometry->height)});
  }
  return windows;
}

std::optional<XWindow> XServer::WaitForWindow(const std::function<bool(const XWindow&)>& test,
                                              std::chrono::milliseconds timeout) const {
  std::optional<XWindow> found;
  // Takes the first match in topmost-first order; found stays empty when the timeout passes.
  WaitFor(
      [&] {
        for (const XWindow& window : Windows()) {
          if (!test(window)) continue;
          found = window;
          return true;
        }
        return false;
      },
      timeout);
  return found;
}

bool XServer::WaitUntilGone(const std::function<bool(const XWindow&)>& test, std::chrono::milliseconds timeout) const {
  return WaitFor(
      [&] {
        // Returns true only when a whole listing has no match.
        for (const XWindow& window : Windows())
          if (test(window)) return false;
        return true;
      },
      timeout);
}

QImage XServer::Pixels(unsigned drawable, const QRect& area) const {
  const auto reply = Owned(xcb_get_image_reply(
      Connection,
      xcb_get_image(Connection, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, static_cast<std::int16_t>(area.x()),
                    static_cast<std::int16_t>(area.y()), static_cast<std::uint16_t>(area.width()),
                    static_cast<std::uint16_t>(area.height()), ~0u),
      nullptr));
  // Only depth 24 is accepted, because the image below assumes 4 bytes per pixel and rows of width
  // * 4 bytes.
  if (!reply || reply->depth != 24) return {};
  // copy() gives the image its own pixels, because the reply buffer is freed when this function
  // returns.
  return QImage(xcb_get_image_data(reply.get()), area.width(), area.height(), area.width() * 4, QImage::Format_RGB32)
      .copy();
}

QImage XServer::Screen(const QRect& area) const { return Pixels(Root, area); }

QImage XServer::Screenshot(const QRect& area) const {
  QProcess xwd;
  xwd.setProcessEnvironment(Environment());
  xwd.start("xwd", {"-root", "-silent"});
  // A window that goes while xwd reads it fails the screenshot.
  if (!xwd.waitForFinished(10000) || xwd.exitCode() != 0) return {};
  // xwd dumps the whole root window; the wanted area is cut out afterwards.
  return DecodeXwd(xwd.readAllStandardOutput()).copy(area);
}

QImage XServer::Contents(const XWindow& window) const {
  return Pixels(window.Id, QRect(QPoint(0, 0), window.Geometry.size()));
}

void XServer::XDoTool(const QStringList& arguments) const {
  QProcess tool;
  tool.setProcessEnvironment(Environment());
  tool.start("xdotool", arguments);
  if (!tool.waitForFinished(10000) || tool.exitCode() != 0)
    throw std::runtime_error("xdotool " + arguments.join(' ').toStdString() + " failed");
}

// A pointer comes from somewhere: it is moved next to the place first, so
// that the window under it sees it enter, as it would from a real mouse.
void XServer::MoveTo(QPoint at) const {
  // Starts 3 pixels off and moves onto the point after a 50 ms pause, so the window under it gets
  // an enter event first.
  XDoTool({"mousemove", QString::number(at.x() + 3), QString::number(at.y() + 3), "sleep", "0.05", "mousemove",
           QString::number(at.x()), QString::number(at.y()), "sleep", "0.05"});
}

void XServer::Click(QPoint at, Qt::MouseButton button) const {
  MoveTo(at);
  // xdotool numbers buttons 1 left, 2 middle, 3 right; any other button is sent as left.
  XDoTool({"click", button == Qt::RightButton ? "3" : button == Qt::MiddleButton ? "2" : "1"});
}

void XServer::Press(const QString& keys) const { XDoTool({"key", keys}); }

// Types with a 20 ms delay between keys.
void XServer::Type(const QString& text) const { XDoTool({"type", "--delay", "20", text}); }

namespace {

// At least 98 % of the pixels alike; the alpha byte does not count.
bool Alike(const QImage& a, const QImage& b) {
  if (a.isNull() || a.size() != b.size()) return false;
  long long same = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) same += qRgb(qRed(a.pixel(x, y)), qGreen(a.pixel(x, y)), qBlue(a.pixel(x, y))) ==
                                                qRgb(qRed(b.pixel(x, y)), qGreen(b.pixel(x, y)), qBlue(b.pixel(x, y)));
  // Integer form of at least 98 %. For example, a 100x100 image needs 9800 equal pixels.
  return same * 100 >= 98LL * a.width() * a.height();
}

bool Flat(const QImage& image) {
  std::set<QRgb> colours;
  // Stops counting at three distinct colours. Flat means at most two, such as a background with
  // one other colour.
  for (int y = 0; y < image.height() && colours.size() < 3; ++y)
    for (int x = 0; x < image.width() && colours.size() < 3; ++x) colours.insert(image.pixel(x, y));
  return colours.size() < 3;
}

}  // namespace

bool ScreenShowsWindow(const XServer& server, const XWindow& window) {
  // Leaves an 8-pixel border out so that round corners and window edges do not count.
  constexpr int Inset = 8;
  const QRect inside = QRect(QPoint(0, 0), window.Geometry.size()).adjusted(Inset, Inset, -Inset, -Inset);
  const QRect onScreen = inside.translated(window.Geometry.topLeft());
  const QImage own = server.Contents(window).copy(inside);
  // The window must show more than two colours and match both the live screen and the xwd
  // screenshot of the same area.
  return !Flat(own) && Alike(own, server.Screen(onScreen)) && Alike(own, server.Screenshot(onScreen));
}

}  // namespace stampora::test
