// Every window as a user sees it on a real X server: each is shown through
// the program's own path (its buttons, menus and keys, pressed through the
// server) and must be on the screen as it drew itself within a moment.
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include "platform/picture_io/picture_writer.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/x_server.h"

namespace stampora {
namespace {

using namespace std::chrono_literals;
using test::XServer;
using test::XWindow;

auto SizeIs(int width, int height) {
  return [=](const XWindow& window) { return window.Geometry.size() == QSize(width, height); };
}

// A window may take a moment to paint, never longer.
bool ShownAsDrawn(const XServer& server, const XWindow& window) {
  const auto end = std::chrono::steady_clock::now() + 2s;
  while (!test::ScreenShowsWindow(server, window)) {
    if (std::chrono::steady_clock::now() > end) return false;
    QThread::msleep(20);
  }
  return true;
}

void ExpectShownAsDrawn(const XServer& server, const std::function<bool(const XWindow&)>& which, const char* what) {
  const std::optional<XWindow> window = server.WaitForWindow(which);
  ASSERT_TRUE(window) << what << " did not appear";
  EXPECT_TRUE(ShownAsDrawn(server, *window)) << what << " is not on the screen as it drew itself";
}

TEST(WindowsOnScreenTest, AWindowShownOverAnotherOfTheSameProgramIsOnTheScreen) {
  XServer server;
  QProcess program;
  program.setProcessEnvironment(server.Environment());
  program.start(OVERLAPPING_WINDOWS);
  ASSERT_TRUE(program.waitForStarted());
  const std::optional<XWindow> second = server.WaitForWindow(SizeIs(200, 150));
  ASSERT_TRUE(second);
  EXPECT_TRUE(ShownAsDrawn(server, *second));
  EXPECT_EQ(server.Screen(QRect(second->Geometry.center(), QSize(1, 1))).pixelColor(0, 0), QColor(Qt::green));
  program.kill();
  program.waitForFinished();
}

class ProgramOnScreenTest : public testing::Test {
 protected:
  ProgramOnScreenTest() {
    // A photo large enough that turning it keeps the progress window up a while.
    Surface photo(4000, 3000);
    for (int y = 0; y < photo.Height(); ++y)
      for (int x = 0; x < photo.Width(); ++x) photo.SetPixel(x, y, MakeColour(x * 7, y * 5, (x ^ y) & 0xFF));
    WritePictureByExtension(Photo, photo);
    // A runtime folder of its own: the program meets no other instance.
    const QString runtime = QString::fromStdString(Scratch.MakeFolder("run"));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = Server.Environment();
    environment.insert("XDG_RUNTIME_DIR", runtime);
    environment.insert("HOME", QString::fromStdString(Scratch.MakeFolder("home")));
    Program.setProcessEnvironment(environment);
    Program.start(STAMPORA_PROGRAM, {QString::fromStdString(Photo)});
  }
  ~ProgramOnScreenTest() override {
    Program.kill();
    Program.waitForFinished();
  }

  QPoint OnMain(int x, int y) const { return Main.Geometry.topLeft() + QPoint(x, y); }
  void Close(const std::function<bool(const XWindow&)>& which) const {
    Server.Press("Escape");
    EXPECT_TRUE(Server.WaitUntilGone(which));
  }

  XServer Server;
  test::ScratchFolder Scratch;
  const std::string Photo = Scratch.Path("Harbour.png");
  QProcess Program;
  XWindow Main;
};

TEST_F(ProgramOnScreenTest, EveryWindowIsOnTheScreenAsItDrewItself) {
  ExpectShownAsDrawn(Server, SizeIs(420, 160), "The splash window");
  const std::optional<XWindow> main = Server.WaitForWindow(SizeIs(832, 505), 20s);
  ASSERT_TRUE(main) << "The main window did not appear";
  Main = *main;
  ASSERT_TRUE(Server.WaitUntilGone(SizeIs(420, 160)));
  EXPECT_TRUE(ShownAsDrawn(Server, Main)) << "The main window is not on the screen as it drew itself";

  Server.Click(OnMain(571, 372));  // Settings
  ExpectShownAsDrawn(Server, SizeIs(454, 313), "The settings dialog");
  Close(SizeIs(454, 313));

  Server.Click(OnMain(118, 469));  // About
  ExpectShownAsDrawn(Server, SizeIs(431, 267), "The about box");
  Close(SizeIs(431, 267));

  const QPoint row = OnMain(560, 110);
  Server.Click(row, Qt::RightButton);
  const auto menu = [&](const XWindow& window) { return window.Geometry.topLeft() == row; };
  ExpectShownAsDrawn(Server, menu, "The photo list's menu");
  Server.Click(row + QPoint(30, 12));  // "Exif info..."
  ExpectShownAsDrawn(Server, SizeIs(418, 478), "The EXIF dialog");
  Close(SizeIs(418, 478));

  Server.Click(OnMain(149, 316));  // Rotate
  ExpectShownAsDrawn(Server, SizeIs(381, 102), "The progress window");
  ASSERT_TRUE(Server.WaitUntilGone(SizeIs(381, 102), 60s));

  Server.Click(OnMain(722, 439));  // Next, into the editor
  const auto editor = SizeIs(921, 627);
  ExpectShownAsDrawn(Server, editor, "The editor");
  const std::optional<XWindow> shown = Server.WaitForWindow(editor, 10s);
  ASSERT_TRUE(shown);
  Server.Click(shown->Geometry.topLeft() + QPoint(770, 607));  // "Back to the photos"
  ASSERT_TRUE(Server.WaitUntilGone(editor));
  ExpectShownAsDrawn(Server, SizeIs(832, 505), "The main window, back from the editor");

  Server.Click(OnMain(493, 372));  // Clear
  Server.Click(OnMain(722, 439));  // Next, which has no photo to take
  ExpectShownAsDrawn(Server, SizeIs(350, 200), "The message dialog");
  Close(SizeIs(350, 200));
}

}  // namespace
}  // namespace stampora
