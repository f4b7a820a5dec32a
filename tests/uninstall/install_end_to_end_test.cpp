// `cmake --install` of this build into a temporary prefix, then the installed
// uninstaller run on it: afterwards nothing of the installation is left.

#include <QDir>
#include <QDirIterator>
#include <QProcess>

#include <gtest/gtest.h>

#include "tests/uninstall/sandbox.h"

namespace stampora::uninstall {
namespace {

using test::EntryExists;
using test::HandedOverAndCleanedUp;
using test::Sandbox;
using test::WaitUntil;

// Each test gets a fresh Sandbox, so the prefix lies inside its temporary root and the XDG data
// and config variables point into it while cmake and the installed uninstaller run.
class InstallEndToEndTest : public testing::Test {
 protected:
  // The space and the non-ASCII letter in the prefix make every path the install hooks write into
  // the log, the menu entry and the key carry both.
  QString Prefix() const { return sandbox.Root() + "/prefix with space ü"; }
  QString ProgramFolder() const { return Prefix() + "/lib/stampora"; }

  // Installs the already built tree. Standard output is dropped and standard error is forwarded,
  // so a failing cmake shows its messages in the test output. An ASSERT here returns only from
  // this helper, not from the calling test.
  void Install() const {
    QProcess cmake;
    cmake.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    cmake.setStandardOutputFile(QProcess::nullDevice());
    cmake.start(CMAKE_PROGRAM, {"--install", STAMPORA_BUILD_DIR, "--prefix", Prefix()});
    ASSERT_TRUE(cmake.waitForFinished(120000));
    ASSERT_EQ(cmake.exitCode(), 0);
  }

  QStringList LogLines() const {
    // The log is read as UTF-8 and split on line ends. Removing empty strings drops the one after
    // the final newline, so every remaining line is the header or a path.
    QStringList lines = QString::fromUtf8(Sandbox::Read(ProgramFolder() + "/Uninstall.txt")).split('\n');
    lines.removeAll(QString());
    return lines;
  }

  QStringList FilesUnder(const QString& folder) const {
    QStringList files;
    // Only files are listed, not folders. Hidden and System widen the walk beyond plain visible
    // files, so entries such as the command links in bin are compared too.
    QDirIterator it(folder, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files.append(it.next());
    files.sort();
    return files;
  }

  Sandbox sandbox;
};

TEST_F(InstallEndToEndTest, TheLogListsEveryInstalledFileItselfLast) {
  Install();
  const QStringList lines = LogLines();
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines.first(), "Stampora Uninstall");
  // The log names itself as its last line, so the uninstaller can delete it after everything else
  // it lists.
  EXPECT_EQ(lines.last(), ProgramFolder() + "/Uninstall.txt");
  EXPECT_TRUE(lines.contains(ProgramFolder() + "/Uninstall"));
  EXPECT_TRUE(lines.contains(Prefix() + "/bin/stampora"));  // the commands' links go with the rest
  // Dropping the header and sorting makes the comparison ignore install order. Equality then means
  // no installed file is missing from the log and no logged file is missing from the prefix.
  QStringList listed = lines.mid(1);
  listed.sort();
  EXPECT_EQ(listed, FilesUnder(Prefix()));
}

TEST_F(InstallEndToEndTest, TheMenuEntryAndTheKeyPointIntoTheProgramFolder) {
  // A section from someone else is written first, to check that the install keeps it in front of
  // its own.
  Sandbox::Write(sandbox.KeyFile(), "[other]\nA=1\n");
  Install();
  // Installing twice must still leave exactly one "[stampora]" section, which the count check
  // below confirms.
  Install();  // a second install replaces its key instead of adding one
  const QString entry = QString::fromUtf8(Sandbox::Read(sandbox.GroupFolder() + "/uninstall.desktop"));
  EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n"));
  EXPECT_TRUE(entry.contains("\nName=Uninstall Stampora\n"));
  EXPECT_TRUE(entry.contains("\nExec=\"" + ProgramFolder() + "/Uninstall\"\n"));
  const QString key = QString::fromUtf8(Sandbox::Read(sandbox.KeyFile()));
  EXPECT_TRUE(key.startsWith("[other]\nA=1\n[stampora]\n"));
  EXPECT_EQ(key.count("[stampora]"), 1);
  EXPECT_TRUE(key.contains("\nUninstallString=" + ProgramFolder() + "/Uninstall\n"));
}

TEST_F(InstallEndToEndTest, TheInstalledUninstallerRemovesTheInstallationCompletely) {
  Install();
  // The listed paths are taken before uninstalling, because the uninstaller deletes the log
  // itself.
  const QStringList installed = LogLines().mid(1);
  // Two scripted answers: "Yes" for the confirmation box and "Ok" for the success notice.
  sandbox.Answer({"Yes", "Ok"});
  QProcess uninstall;
  uninstall.start(ProgramFolder() + "/Uninstall", {});
  // The started process ends after it hands its work over to "Utemp". The test therefore polls
  // until both boxes are recorded and "Utemp" and the clean-up script are gone.
  ASSERT_TRUE(uninstall.waitForFinished(60000));
  ASSERT_TRUE(WaitUntil([&] {
    return sandbox.ShownBoxes().size() == 2 && !EntryExists(ProgramFolder() + "/Utemp") &&
           !EntryExists(ProgramFolder() + "/autodelself.sh");
  })) << sandbox.ShownBoxes().join('\n').toStdString();
  EXPECT_EQ(sandbox.ShownBoxes().last(), "Tip\tStampora was successfully removed from your computer.\tOk");
  // Only files are checked here, so folders left empty under the prefix do not fail this test.
  EXPECT_EQ(FilesUnder(Prefix()), QStringList());
  EXPECT_FALSE(EntryExists(sandbox.GroupFolder()));
  EXPECT_FALSE(Sandbox::Read(sandbox.KeyFile()).contains("[stampora]"));
  for (const QString& file : installed) EXPECT_FALSE(EntryExists(file)) << file.toStdString();
}

}  // namespace
}  // namespace stampora::uninstall
