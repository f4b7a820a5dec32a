/*
 * Checks RemoveListedFile one path at a time against real entries in a sandbox program folder,
 * reading both the Removal it returns and what is left on disk. Files and symlinks go, and a
 * link's target, file or folder, is left as it was. Folders stay and are reported as folders, even
 * when empty. Missing paths, including ones below a missing entry, count as already gone. A
 * relative path or a path that cannot be removed is reported as NotRemoved.
 */
#include "uninstall/listed_file.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "tests/uninstall/sandbox.h"

namespace stampora::uninstall {
namespace {

using test::EntryExists;
using test::Sandbox;

TEST(ListedFileTest, AFileIsRemoved) {
  Sandbox sandbox;
  const QString file = sandbox.InProgram("photo ü.png");
  Sandbox::Write(file, "picture");
  EXPECT_EQ(RemoveListedFile(file), Removal::Removed);
  EXPECT_FALSE(EntryExists(file));
}

TEST(ListedFileTest, ALinkIsRemovedAndItsTargetKeepsItsContent) {
  Sandbox sandbox;
  const QString target = sandbox.Root() + "/user/holiday.jpg";
  Sandbox::Write(target, "the user's photo");
  const QString link = sandbox.InProgram("link.jpg");
  // The link sits in the program folder and points outside it, so following it would destroy the
  // user's data.
  ASSERT_TRUE(QFile::link(target, link));
  EXPECT_EQ(RemoveListedFile(link), Removal::Removed);
  EXPECT_FALSE(EntryExists(link));
  EXPECT_EQ(Sandbox::Read(target), "the user's photo");
}

TEST(ListedFileTest, ALinkToAFolderIsRemovedAndTheFolderStays) {
  Sandbox sandbox;
  const QString folder = sandbox.Root() + "/user";
  Sandbox::Write(folder + "/kept.txt", "kept");
  const QString link = sandbox.InProgram("folder link");
  ASSERT_TRUE(QFile::link(folder, link));
  EXPECT_EQ(RemoveListedFile(link), Removal::Removed);
  EXPECT_FALSE(EntryExists(link));
  EXPECT_EQ(Sandbox::Read(folder + "/kept.txt"), "kept");
}

TEST(ListedFileTest, AMissingPathIsNotCreated) {
  Sandbox sandbox;
  const QString missing = sandbox.InProgram("gone.txt");
  EXPECT_EQ(RemoveListedFile(missing), Removal::AlreadyGone);
  EXPECT_FALSE(EntryExists(missing));
  // A path below a missing entry is also reported as already gone rather than as a failure.
  EXPECT_EQ(RemoveListedFile(sandbox.InProgram("gone.txt/below")), Removal::AlreadyGone);
}

TEST(ListedFileTest, FoldersStayEvenWhenEmpty) {
  Sandbox sandbox;
  const QString empty = sandbox.InProgram("Example");
  ASSERT_TRUE(QDir().mkpath(empty));
  EXPECT_EQ(RemoveListedFile(empty), Removal::Folder);
  EXPECT_TRUE(QFileInfo(empty).isDir());
}

TEST(ListedFileTest, RelativePathsAreNeverResolved) {
  Sandbox sandbox;
  Sandbox::Write(sandbox.InProgram("setup.ini"), "kept");
  const QString previous = QDir::currentPath();
  // The working folder is switched to the program folder, so a relative name would reach the file
  // if it were resolved. It is switched back before the check.
  QDir::setCurrent(sandbox.ProgramFolder());
  EXPECT_EQ(RemoveListedFile("setup.ini"), Removal::NotRemoved);
  QDir::setCurrent(previous);
  EXPECT_EQ(Sandbox::Read(sandbox.InProgram("setup.ini")), "kept");
}

TEST(ListedFileTest, APathThatCannotBeRemovedIsSaidSo) {
  Sandbox sandbox;
  // A 300-character name is longer than most Linux file systems allow for one name, so the removal
  // fails.
  EXPECT_EQ(RemoveListedFile(sandbox.InProgram(QString(300, 'x'))), Removal::NotRemoved);
}

}  // namespace
}  // namespace stampora::uninstall
