// The install hooks on a project of their own, which ships only a data folder
// and so needs no compiler: what the hooks install is what the log lists.

#include <QDirIterator>
#include <QProcess>

#include <gtest/gtest.h>

#include "tests/uninstall/sandbox.h"

namespace stampora::uninstall {
namespace {

using test::EntryExists;
using test::Sandbox;

// Each test configures a throwaway project that declares no languages, so cmake needs no compiler.
// Its only install content is the data folder handed to the hooks.
class InstallHooksTest : public testing::Test {
 protected:
  void SetUp() override {
    // The hooks file is included by its absolute path in the real source tree. The project version
    // 2.5 is what the key's DisplayVersion must show.
    Sandbox::Write(Source() + "/CMakeLists.txt",
                   "cmake_minimum_required(VERSION 3.25)\n"
                   "project(Hooks VERSION 2.5 LANGUAGES NONE)\n"
                   "include(\"" STAMPORA_SOURCE_DIR "/cmake/StamporaInstall.cmake\")\n"
                   "stampora_install_data(\"${CMAKE_SOURCE_DIR}/Example\")\n");
    // The data file names carry a non-ASCII letter, spaces, an ampersand and an apostrophe, to
    // test how the hooks quote paths.
    for (const QString& file : DataFiles) Sandbox::Write(Source() + '/' + file, "data");
    ASSERT_EQ(Run({"-S", Source(), "-B", Build()}, {}), 0);
  }

  QString Source() const { return sandbox.Root() + "/source"; }
  QString Build() const { return sandbox.Root() + "/build"; }
  QString Prefix() const { return sandbox.Root() + "/prefix ü"; }
  QString ProgramFolder() const { return Prefix() + "/lib/stampora"; }

  // DESTDIR is always set. An empty value adds nothing in front of the install paths, so that case
  // is a plain install.
  static int Run(const QStringList& arguments, const QByteArray& destdir) {
    QProcess cmake;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DESTDIR", QString::fromUtf8(destdir));
    cmake.setProcessEnvironment(environment);
    cmake.setStandardOutputFile(QProcess::nullDevice());
    cmake.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    cmake.start(CMAKE_PROGRAM, arguments);
    // EXPECT instead of ASSERT, because an ASSERT cannot be used in a function that returns a
    // value. After a timeout the exit code is still returned.
    EXPECT_TRUE(cmake.waitForFinished(120000));
    return cmake.exitCode();
  }

  int Install(const QByteArray& destdir = {}) const { return Run({"--install", Build(), "--prefix", Prefix()}, destdir); }

  QStringList LogLines(const QString& log) const {
    QStringList lines = QString::fromUtf8(Sandbox::Read(log)).split('\n');
    lines.removeAll(QString());
    return lines;
  }

  // The header, then the data paths, then the log itself. The header is sorted together with the
  // paths here, exactly as the tests sort every read line but the last, so both lists put it in
  // the same place.
  QStringList ExpectedLog() const {
    QStringList lines = {"Stampora Uninstall"};
    for (const QString& file : DataFiles) lines.append(ProgramFolder() + '/' + file);
    lines.sort();
    lines.append(ProgramFolder() + "/Uninstall.txt");
    return lines;
  }

  const QStringList DataFiles = {"Example/Animals/cat ü.png", "Example/Frames & more/a'b.bmp"};
  Sandbox sandbox;
};

TEST_F(InstallHooksTest, DataFoldersLandInTheProgramFolderAndInTheLog) {
  ASSERT_EQ(Install(), 0);
  for (const QString& file : DataFiles) EXPECT_EQ(Sandbox::Read(ProgramFolder() + '/' + file), "data");
  QStringList lines = LogLines(ProgramFolder() + "/Uninstall.txt");
  // Two data files plus the header and the log's own line gives four lines.
  ASSERT_EQ(lines.size(), DataFiles.size() + 2);
  std::sort(lines.begin(), lines.end() - 1);
  EXPECT_EQ(lines, ExpectedLog());
  EXPECT_TRUE(Sandbox::Read(sandbox.KeyFile()).contains("\nDisplayVersion=2.5\n"));
}

TEST_F(InstallHooksTest, AStagedInstallListsTheFinalPathsAndLeavesTheUserAlone) {
  // The stage name holds a space, brackets and a plus sign, characters that pattern matching in
  // the hooks would treat specially.
  const QString stage = sandbox.Root() + "/stage [1]+";
  ASSERT_EQ(Install(QFile::encodeName(stage)), 0);
  // The files land under the stage followed by the prefix, but the log inside must list the final
  // paths without the stage.
  QStringList lines = LogLines(stage + ProgramFolder() + "/Uninstall.txt");
  ASSERT_EQ(lines.size(), DataFiles.size() + 2);
  std::sort(lines.begin(), lines.end() - 1);
  EXPECT_EQ(lines, ExpectedLog());
  // A staged install must not touch the real prefix, the key file or the data home that holds the
  // menu entry.
  EXPECT_FALSE(EntryExists(Prefix()));
  EXPECT_FALSE(EntryExists(sandbox.KeyFile()));
  EXPECT_FALSE(EntryExists(sandbox.DataHome()));
}

TEST_F(InstallHooksTest, AFileNameTheLogCannotHoldStopsTheInstallWithoutALog) {
  // A semicolon in a name: CMake uses it to separate list items. The install must fail and leave
  // neither the log nor the key behind.
  Sandbox::Write(Source() + "/Example/a;b.png", "data");
  EXPECT_NE(Install(), 0);
  EXPECT_FALSE(EntryExists(ProgramFolder() + "/Uninstall.txt"));
  EXPECT_FALSE(EntryExists(sandbox.KeyFile()));
}

}  // namespace
}  // namespace stampora::uninstall
