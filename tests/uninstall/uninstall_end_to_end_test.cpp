// The built uninstaller run for real in a temporary program folder: both
// phases, the hand-over to "Utemp" and the clean-up script.

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include "tests/uninstall/sandbox.h"

namespace stampora::uninstall {
namespace {

using test::EntryExists;
using test::HandedOverAndCleanedUp;
using test::Sandbox;
using test::WaitUntil;

// Ends with a tab, because each test appends the answer it expects.
const QString Confirmation =
    "Tip\tAre you sure you want to completely remove Stampora and all of it's components?\t";
const QString Success = "Tip\tStampora was successfully removed from your computer.\tOk";

// The program's output pipes close when it ends, while "Utemp" runs on.
int RunToEnd(const QString& program) {
  // Only the started process is waited for, at most 60 s. Its exit code says nothing about the
  // "Utemp" process it may have handed over to.
  QProcess process;
  process.start(program, {});
  EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
  return process.exitCode();
}

// An installation as the installer leaves it, with what lies around it.
class UninstallEndToEndTest : public testing::Test {
 protected:
  void SetUp() override {
    // Each installed file holds its own name as content.
    for (const QString& file : Installed) Sandbox::Write(sandbox.InProgram(file), file.toUtf8());
    // A file in the program folder that is not in the log, so it must survive the uninstall.
    Sandbox::Write(sandbox.InProgram("my own notes.txt"), "not installed");
    Sandbox::Write(UserPhoto(), "the user's photo");
    // A link inside the program folder that points at the user's photo outside it.
    ASSERT_TRUE(QFile::link(UserPhoto(), sandbox.InProgram("linked photo.jpg")));
    Sandbox::Write(sandbox.GroupFolder() + "/stampora.desktop", "[Desktop Entry]\n");
    Sandbox::Write(sandbox.GroupFolder() + "/uninstall.desktop", "[Desktop Entry]\n");
    Sandbox::Write(OtherMenuEntry(), "[Desktop Entry]\n");
    // The other section's UninstallString must survive removal of the "[stampora]" section.
    Sandbox::Write(sandbox.KeyFile(), "[other]\nUninstallString=/x\n[stampora]\nDisplayName=Stampora\n");
  }

  QString UserPhoto() const { return sandbox.Root() + "/Pictures/holiday ü.jpg"; }
  QString OtherMenuEntry() const { return sandbox.DataHome() + "/applications/other.desktop"; }

  // The log lists the installed files, a folder, a link, a file that is gone
  // already, the uninstaller and the log itself.
  QStringList ListedPaths() const {
    QStringList paths;
    for (const QString& file : Installed) paths.append(sandbox.InProgram(file));
    // "Example" is a folder, which stays, "linked photo.jpg" is a link, "gone.bmp" is never
    // written, and the log comes last.
    paths << sandbox.InProgram("Example") << sandbox.InProgram("linked photo.jpg") << sandbox.InProgram("gone.bmp")
          << sandbox.InProgram("Uninstall") << sandbox.InProgram("Uninstall.txt");
    return paths;
  }

  void ExpectNothingRemoved() const {
    for (const QString& file : Installed) EXPECT_TRUE(EntryExists(sandbox.InProgram(file))) << file.toStdString();
    EXPECT_TRUE(EntryExists(sandbox.InProgram("linked photo.jpg")));
    EXPECT_TRUE(EntryExists(sandbox.GroupFolder() + "/stampora.desktop"));
    EXPECT_TRUE(Sandbox::Read(sandbox.KeyFile()).contains("[stampora]"));
    ExpectTheUsersFilesKept();
  }

  void ExpectTheUsersFilesKept() const {
    EXPECT_EQ(Sandbox::Read(sandbox.InProgram("my own notes.txt")), "not installed");
    EXPECT_EQ(Sandbox::Read(UserPhoto()), "the user's photo");
    EXPECT_TRUE(EntryExists(OtherMenuEntry()));
  }

  const QStringList Installed = {"stampora", "stampora-batch", "Example/Animals/cat ü.png",
                                 "Example/Frames & more/a'b.bmp", "Texture/wood.jpg"};
  Sandbox sandbox;
};

TEST_F(UninstallEndToEndTest, TheTwoPhasesRemoveExactlyWhatIsListed) {
  sandbox.WriteLog(ListedPaths());
  sandbox.Answer({"Yes", "Ok"});
  // The first phase exits with 0 once it has handed over. Waiting for two boxes and for "Utemp"
  // and the clean-up script to vanish covers the second phase.
  EXPECT_EQ(RunToEnd(sandbox.AddUninstaller("Uninstall")), 0);
  ASSERT_TRUE(WaitUntil([&] { return HandedOverAndCleanedUp(sandbox, 2); })) << sandbox.ShownBoxes().join('\n').toStdString();
  EXPECT_EQ(sandbox.ShownBoxes(), QStringList({Confirmation + "Yes", Success}));
  for (const QString& path : ListedPaths()) {
    // The listed "Example" folder is skipped here, because folders are kept.
    if (!path.endsWith("/Example")) {
      EXPECT_FALSE(EntryExists(path)) << path.toStdString();
    }
  }
  // Folders under "Example" stay too, once the files in them are gone.
  EXPECT_TRUE(QFileInfo(sandbox.InProgram("Example/Animals")).isDir());
  EXPECT_FALSE(EntryExists(sandbox.GroupFolder()));
  // Only the other section is left, byte for byte.
  EXPECT_EQ(Sandbox::Read(sandbox.KeyFile()), "[other]\nUninstallString=/x\n");
  ExpectTheUsersFilesKept();
}

TEST_F(UninstallEndToEndTest, AnsweringNoRemovesNothingAndStartsNothing) {
  sandbox.WriteLog(ListedPaths());
  sandbox.Answer({"No"});
  EXPECT_EQ(RunToEnd(sandbox.AddUninstaller("Uninstall")), 0);
  EXPECT_EQ(sandbox.ShownBoxes(), QStringList({Confirmation + "No"}));
  // Answering "No" must not start the hand-over, so neither "Utemp" nor the script appears.
  EXPECT_FALSE(EntryExists(sandbox.InProgram("Utemp")));
  EXPECT_FALSE(EntryExists(sandbox.InProgram("autodelself.sh")));
  EXPECT_TRUE(EntryExists(sandbox.InProgram("Uninstall")));
  ExpectNothingRemoved();
}

TEST_F(UninstallEndToEndTest, ARunningStamporaStopsTheUninstall) {
  sandbox.WriteLog(ListedPaths());
  sandbox.Answer({"Yes", "Ok"});
  ASSERT_TRUE(QFile::remove(sandbox.InProgram("stampora")));
  // The listed "stampora" is replaced by a copy of sleep, so a real process runs from exactly that
  // path.
  ASSERT_TRUE(QFile::copy("/bin/sleep", sandbox.InProgram("stampora")));
  QProcess stampora;
  stampora.start(sandbox.InProgram("stampora"), {"60"});
  ASSERT_TRUE(stampora.waitForStarted());
  // Waits until exec is done, so /proc shows the new program rather than the test.
  ASSERT_TRUE(WaitUntil([&] {
    return QFile::symLinkTarget(QString("/proc/%1/exe").arg(stampora.processId())) == sandbox.InProgram("stampora");
  }));
  EXPECT_EQ(RunToEnd(sandbox.AddUninstaller("Uninstall")), 0);
  stampora.kill();
  stampora.waitForFinished();
  // Even when the uninstall stops, "Utemp" and the clean-up script must go away. Two boxes are
  // shown: the confirmation and the notice that the program is running.
  EXPECT_TRUE(WaitUntil([&] { return HandedOverAndCleanedUp(sandbox, 2); }));
  EXPECT_EQ(sandbox.ShownBoxes(),
            QStringList({Confirmation + "Yes", QString::fromUtf8("Tip\tStampora Runing，Can't Uninstall!\tOk")}));
  ExpectNothingRemoved();
}

// Starting the copy under the name "Utemp" runs the second phase directly. Each case below
// therefore shows exactly one box and no confirmation.
TEST_F(UninstallEndToEndTest, TheTemporaryProgramRefusesABadLog) {
  const struct {
    const char* name;
    std::optional<QByteArray> log;
    QString message;
  } cases[] = {
      {"wrong first line", "stampora uninstall\n" + QFile::encodeName(sandbox.InProgram("stampora")) + '\n',
       "Stampora Uninstall\tRemoved Error!\tOk"},
      {"empty", "", "Stampora Uninstall\tRemoved Error!\tOk"},
      {"missing", std::nullopt, "Stampora Uninstall\tRemoved Error!!\tOk"},
      {"first line only", "Stampora Uninstall\n", "Tip\tNothing to remove: \"Uninstall.txt\" lists no files.\tOk"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's record and log. The previous copy of "Utemp" is gone once the
    // wait below has passed, so the next copy can be made.
    QFile::remove(sandbox.AnswersFile() + ".shown");
    QFile::remove(sandbox.InProgram("Uninstall.txt"));
    if (c.log) Sandbox::Write(sandbox.InProgram("Uninstall.txt"), *c.log);
    EXPECT_EQ(RunToEnd(sandbox.AddUninstaller("Utemp")), 0);
    EXPECT_TRUE(WaitUntil([&] { return HandedOverAndCleanedUp(sandbox, 1); }));
    EXPECT_EQ(sandbox.ShownBoxes(), QStringList({c.message}));
    ExpectNothingRemoved();
  }
}

TEST_F(UninstallEndToEndTest, AnUnreachableProgramGroupStopsBeforeAnythingIsRemoved) {
  sandbox.WriteLog(ListedPaths());
  Sandbox::Write(sandbox.Root() + "/not a folder", "");
  qputenv("XDG_DATA_HOME", QFile::encodeName(sandbox.Root() + "/not a folder"));
  // With the data home set to a file, the program group cannot be reached. The program exits with
  // 1, leaves "Utemp" in place and writes no clean-up script.
  EXPECT_EQ(RunToEnd(sandbox.AddUninstaller("Utemp")), 1);
  EXPECT_EQ(sandbox.ShownBoxes(),
            QStringList({"Stampora Uninstall\tCan not delete program item,Uninstall not be complete.\tOk"}));
  EXPECT_TRUE(EntryExists(sandbox.InProgram("Utemp")));
  EXPECT_FALSE(EntryExists(sandbox.InProgram("autodelself.sh")));
  ExpectNothingRemoved();
}

TEST_F(UninstallEndToEndTest, FilesThatCannotBeRemovedAreReportedNotHidden) {
  const QString tooLong = sandbox.InProgram(QString(300, 'x'));
  const QString relative = "stampora-batch";
  // The log lists one removable file, one whose name is too long, and one relative path.
  sandbox.WriteLog({sandbox.InProgram("stampora"), tooLong, relative});
  EXPECT_EQ(RunToEnd(sandbox.AddUninstaller("Utemp")), 0);
  EXPECT_TRUE(WaitUntil([&] { return HandedOverAndCleanedUp(sandbox, 1); }));
  // Paths that could not be removed are joined into the message with line breaks, which are
  // recorded as escaped.
  EXPECT_EQ(sandbox.ShownBoxes(),
            QStringList({"Tip\tStampora was removed, but these files could not be deleted:\\n" + tooLong + "\\n" +
                         relative + "\tOk"}));
  EXPECT_FALSE(EntryExists(sandbox.InProgram("stampora")));
  // The relative name is not resolved, so the real "stampora-batch" stays.
  EXPECT_TRUE(EntryExists(sandbox.InProgram("stampora-batch")));
}

TEST_F(UninstallEndToEndTest, AnExistingTemporaryProgramIsStartedAsItIs) {
  sandbox.WriteLog(ListedPaths());
  sandbox.Answer({"Yes"});
  // A folder named "Utemp" cannot be run. The uninstaller tries to start it as it is and reports
  // the failure.
  ASSERT_TRUE(QDir().mkpath(sandbox.InProgram("Utemp")));  // cannot be started
  EXPECT_EQ(RunToEnd(sandbox.AddUninstaller("Uninstall")), 0);
  const QStringList shown = sandbox.ShownBoxes();
  // Two boxes: the confirmation answered "Yes", then the start error, which takes its escape
  // button Ok because no answers are left.
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[1], "Stampora Uninstall\tCan't start \"" + sandbox.InProgram("Utemp") + "\".\tOk");
  ExpectNothingRemoved();
}

}  // namespace
}  // namespace stampora::uninstall
