/*
 * Tests how ProgramFolders chooses where settings and user files go. When the program's own folder
 * can take a new file, Setup.ini and user files both live there. When it cannot, Setup.ini goes in
 * the given config folder and user files go in the given data folder. Every folder path the tests
 * check ends in a slash, and the last test runs against the test executable itself.
 */
#include "platform/paths/program_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace stampora {
namespace {

TEST(ProgramFoldersTest, AWritableProgramFolderHoldsTheSettings) {
  QTemporaryDir app;
  // The folder comes from QTemporaryDir, so it exists and is writable, and the two user folders
  // passed here must be ignored.
  const ProgramFolders folders(app.path(), "/config/Stampora", "/data/Stampora");
  EXPECT_EQ(folders.AppDir(), app.path() + '/');
  EXPECT_EQ(folders.SettingsFile(), app.path() + "/Setup.ini");
  EXPECT_EQ(folders.UserFilesDir(), app.path() + '/');
  EXPECT_EQ(QDir(app.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});  // the probe is gone
}

TEST(ProgramFoldersTest, OtherwiseTheUsersFoldersDo) {
  QTemporaryDir scratch;
  // Neither can take a new file, not even for root.
  for (const QString& appDir : {scratch.filePath("not-there"), QString("/proc")}) {
    // The config folder is given without a trailing slash and the data folder with one; the
    // expectations show a slash added before Setup.ini and the data folder kept as given.
    const ProgramFolders folders(appDir, "/home/u/.config/Stampora", "/home/u/.local/share/Stampora/");
    EXPECT_EQ(folders.AppDir(), appDir + '/');
    EXPECT_EQ(folders.SettingsFile(), "/home/u/.config/Stampora/Setup.ini") << appDir.toStdString();
    EXPECT_EQ(folders.UserFilesDir(), "/home/u/.local/share/Stampora/");
  }
}

TEST(ProgramFoldersTest, TheRunningProgramsFolderIsItsExecutables) {
  // ForThisProgram uses the folder of the running executable, so the test binary's own file name
  // must be found in AppDir.
  const ProgramFolders folders = ProgramFolders::ForThisProgram();
  EXPECT_TRUE(QFileInfo::exists(folders.AppDir() + QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
  EXPECT_TRUE(folders.SettingsFile().endsWith("/Setup.ini"));
}

}  // namespace
}  // namespace stampora
