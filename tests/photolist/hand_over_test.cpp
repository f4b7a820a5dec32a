// A later start of the real program hands its photo to a main window in
// this process, which holds the first start's claim.

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "photolist/photo_preview.h"
#include "platform/instance/single_instance.h"
#include "tests/photolist/main_window_harness.h"

namespace stampora {
namespace {

// The claim is taken in this process before any second start, and its handler feeds each
// handed-over path straight to the harness's window, the same entry point the main window tests
// call directly.
class HandOverTest : public test::MainWindowHarness {
 protected:
  // Runtime is also given to the started program as XDG_RUNTIME_DIR, so both processes use one
  // temporary folder per test instead of the user's, and the user id in the name is what ties the
  // claim to this user.
  HandOverTest() : First(QDir(Runtime.path()).filePath(QString("Stampora-%1").arg(getuid()))) {
    EXPECT_TRUE(First.Claim());
    First.SetPathHandler([this](const QString& path) { Form->ActivatePathMessage(path); });
  }

  // Starts the program in its own runtime folder and runs this process's
  // events until it ends.
  int SecondStart(const QStringList& arguments) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", Runtime.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(STAMPORA_PROGRAM, arguments);
    EXPECT_TRUE(program.waitForStarted());
    // Waits in 10 ms slices for at most 6000 rounds, about a minute, and processes this process's
    // events between them, because the handed-over path reaches First's handler only through this
    // process's event loop.
    for (int waited = 0; !program.waitForFinished(10) && waited < 6000; ++waited) QCoreApplication::processEvents();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    return program.exitCode();
  }

  QTemporaryDir Runtime;
  SingleInstance First;
  test::PhotoFolder Folder;
};

TEST_F(HandOverTest, ASecondStartsPhotoJoinsTheListWhateverItsPathLength) {
  // Two folders of 150 characters each push the whole path past 255 characters, the case the test
  // name speaks of.
  const std::string deep = std::string(150, 'a') + "/" + std::string(150, 'b') + "/Holiday Photo.jpg";
  const QString photo = QString::fromStdString(Folder.Write(deep, 64, 48));
  ASSERT_GT(photo.size(), 255);
  EXPECT_EQ(SecondStart({photo}), 0);
  EXPECT_EQ(Names(), std::vector<std::string>{"Holiday Photo.jpg"});
  EXPECT_EQ(Form->Selection.Indices(), std::vector<int>{0});
  EXPECT_TRUE(Form->Image1->isVisibleTo(Form.get()));

  // Handing over a listed photo again, or starting with no arguments at all, must still end the
  // second start with 0, add nothing and raise no message.
  EXPECT_EQ(SecondStart({photo}), 0);  // already listed
  EXPECT_EQ(SecondStart({}), 0);
  EXPECT_EQ(Names().size(), 1u);
  EXPECT_TRUE(Messages.empty());
}

TEST_F(HandOverTest, AHandedOverFileThatIsNoPhotoAddsNothing) {
  // A text file named like a JPEG and a folder are both handed over and both refused quietly,
  // leaving the list and the preview empty.
  EXPECT_EQ(SecondStart({QString::fromStdString(Folder.WriteText("notes.jpg", "no picture"))}), 0);
  EXPECT_EQ(SecondStart({QString::fromStdString(Folder.Folder())}), 0);
  EXPECT_EQ(Form->Photos.PhotoCount(), 0);
  EXPECT_FALSE(Form->Image1->isVisibleTo(Form.get()));
}

}  // namespace
}  // namespace stampora
