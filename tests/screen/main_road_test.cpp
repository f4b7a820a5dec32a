// The main road as a user takes it, through real input on a real X server:
// the built stampora started with a photo, Next into the editor, a text
// watermark made a layer, Run, "To Folder " and a format in the output
// window, Run again; then the written file's pixels and the untouched
// original. Every step waits for its window by its size.
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/picture_io/picture_reader.h"
#include "platform/picture_io/picture_writer.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/x_server.h"

namespace stampora {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::XServer;
using test::XWindow;

constexpr Colour PhotoColour = MakeColour(200, 180, 160);
constexpr QSize PhotoSize{640, 480};

auto SizeIs(QSize size) {
  return [=](const XWindow& window) { return window.Geometry.size() == size; };
}

const QSize MainWindow{832, 505}, Splash{420, 160}, Editor{921, 627}, OutputWindow{459, 341}, Message{350, 200};

bool DarkPixelIn(const Surface& picture, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (RedOf(picture.PixelAt(x, y)) < 100) return true;
  return false;
}

bool UntouchedIn(const Surface& picture, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (picture.PixelAt(x, y) != PhotoColour) return false;
  return true;
}

class MainRoadTest : public testing::Test {
 protected:
  MainRoadTest() {
    Surface photo(PhotoSize.width(), PhotoSize.height());
    for (int y = 0; y < photo.Height(); ++y)
      for (int x = 0; x < photo.Width(); ++x) photo.SetPixel(x, y, PhotoColour);
    WritePictureByExtension(Photo, photo);
    // The program runs from a folder of its own, so that the Setup.ini it
    // writes beside itself is the test's.
    const std::string program = Scratch.MakeFolder("program") + "stampora";
    fs::copy_file(STAMPORA_PROGRAM, program);
    const QString runtime = QString::fromStdString(Scratch.MakeFolder("run"));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = Server.Environment();
    environment.insert("XDG_RUNTIME_DIR", runtime);
    environment.insert("HOME", QString::fromStdString(Scratch.MakeFolder("home")));
    Program.setProcessEnvironment(environment);
    Program.start(QString::fromStdString(program), {QString::fromStdString(Photo)});
  }
  ~MainRoadTest() override {
    Program.kill();
    Program.waitForFinished();
  }

  XWindow WaitFor(QSize size, const char* what, std::chrono::milliseconds timeout = 20s) const {
    const std::optional<XWindow> window = Server.WaitForWindow(SizeIs(size), timeout);
    if (!window) throw std::runtime_error(std::string(what) + " did not appear");
    return *window;
  }
  void Click(const XWindow& window, int x, int y) const { Server.Click(window.Geometry.topLeft() + QPoint(x, y)); }

  XServer Server;
  test::ScratchFolder Scratch;
  const std::string Photo = Scratch.Path("Harbour.png");
  const std::string Out = Scratch.Path("stamped");
  QProcess Program;
};

TEST_F(MainRoadTest, APhotoGoesThroughTheEditorAndTheOutputWindowIntoAWatermarkedFile) {
  const auto original = test::ReadBytes(Photo);
  WaitFor(Splash, "The splash window");
  const XWindow main = WaitFor(MainWindow, "The main window");
  ASSERT_TRUE(Server.WaitUntilGone(SizeIs(Splash), 20s));
  QThread::msleep(300);  // the list fills from the command line as the window shows

  Click(main, 722, 439);  // Next
  const XWindow editor = WaitFor(Editor, "The editor");
  QThread::msleep(500);
  Click(editor, 595, 160);  // the text panel's text
  Server.Press("ctrl+a");
  Server.Type("STAMPED");
  Click(editor, 654, 457);  // the panel's OK: the text becomes a layer
  QThread::msleep(300);
  Click(editor, 855, 533);  // Run

  const XWindow output = WaitFor(OutputWindow, "The output window");
  QThread::msleep(300);
  Click(output, 44, 97);  // "To Folder "
  Click(output, 250, 98);
  Server.Press("ctrl+a");
  Server.Type(QString::fromStdString(Out));
  Click(output, 230, 143);  // the format list, then "Windows Bitmap (*.bmp)" by keys
  for (const char* key : {"Home", "Down", "Down", "Return"}) Server.Press(key);
  QThread::msleep(200);
  Click(output, 399, 283);  // Run

  WaitFor(Message, "The end-of-run question", 60s);
  Server.Press("Escape");  // Cancel: the folder is not opened
  ASSERT_TRUE(Server.WaitUntilGone(SizeIs(OutputWindow)));
  ASSERT_TRUE(Server.WaitUntilGone(SizeIs(Editor)));
  WaitFor(MainWindow, "The main window after the run");

  const std::string written = Out + "/Harbour.bmp";
  ASSERT_TRUE(fs::exists(written)) << "in " << Out << ": "
                                   << (fs::exists(Out) ? "the folder holds something else" : "no folder");
  const Picture picture = ReadPhoto(written);
  ASSERT_EQ(picture.Width(), PhotoSize.width());
  ASSERT_EQ(picture.Height(), PhotoSize.height());
  EXPECT_TRUE(DarkPixelIn(picture.Colour, QRect(120, 200, 400, 80))) << "no watermark in the middle";
  EXPECT_TRUE(UntouchedIn(picture.Colour, QRect(0, 0, 640, 120))) << "the top band changed";
  EXPECT_TRUE(UntouchedIn(picture.Colour, QRect(0, 360, 640, 120))) << "the bottom band changed";
  EXPECT_EQ(test::ReadBytes(Photo), original) << "the original photo changed";
}

}  // namespace
}  // namespace stampora
