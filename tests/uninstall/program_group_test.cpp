/*
 * Tests ProgramGroup, the "Stampora" folder under "applications" in the XDG data home, or under
 * "~/.local/share" when that variable is unset. Open finds the group and says whether it can be
 * reached. Delete removes the group's menu entries and then the folder, but only while nothing
 * else is left in it. A link entry is removed without touching its target. Other menu entries
 * stay, and a missing group is treated as already deleted.
 */
#include "uninstall/program_group.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "tests/uninstall/sandbox.h"

namespace stampora::uninstall {
namespace {

using test::EntryExists;
using test::Sandbox;

TEST(ProgramGroupTest, DeletingRemovesTheGroupsEntriesAndFolderOnly) {
  Sandbox sandbox;
  Sandbox::Write(sandbox.GroupFolder() + "/stampora.desktop", "[Desktop Entry]\n");
  Sandbox::Write(sandbox.GroupFolder() + "/uninstall.desktop", "[Desktop Entry]\n");
  const QString other = sandbox.DataHome() + "/applications/other.desktop";
  Sandbox::Write(other, "[Desktop Entry]\n");
  const ProgramGroup group = ProgramGroup::Open();
  // Reachable is checked before Delete, the order the uninstaller needs before it removes
  // anything.
  ASSERT_TRUE(group.Reachable());
  group.Delete();
  EXPECT_FALSE(EntryExists(sandbox.GroupFolder()));
  EXPECT_TRUE(EntryExists(other));
}

TEST(ProgramGroupTest, AnEntryThatIsALinkGoesButNotItsTarget) {
  Sandbox sandbox;
  const QString target = sandbox.Root() + "/user/mine.desktop";
  Sandbox::Write(target, "mine");
  QDir().mkpath(sandbox.GroupFolder());
  ASSERT_TRUE(QFile::link(target, sandbox.GroupFolder() + "/stampora.desktop"));
  ProgramGroup::Open().Delete();
  EXPECT_FALSE(EntryExists(sandbox.GroupFolder()));
  EXPECT_EQ(Sandbox::Read(target), "mine");
}

TEST(ProgramGroupTest, OtherFilesInTheGroupFolderStayWithTheirFolder) {
  Sandbox sandbox;
  Sandbox::Write(sandbox.GroupFolder() + "/stampora.desktop", "[Desktop Entry]\n");
  Sandbox::Write(sandbox.GroupFolder() + "/notes.txt", "the user's");
  ProgramGroup::Open().Delete();
  EXPECT_FALSE(EntryExists(sandbox.GroupFolder() + "/stampora.desktop"));
  EXPECT_EQ(Sandbox::Read(sandbox.GroupFolder() + "/notes.txt"), "the user's");
}

TEST(ProgramGroupTest, AGroupThatDoesNotExistIsAlreadyDeleted) {
  Sandbox sandbox;
  const ProgramGroup group = ProgramGroup::Open();
  EXPECT_TRUE(group.Reachable());
  group.Delete();
  // Deleting a group that does not exist must not even create the data home.
  EXPECT_FALSE(EntryExists(sandbox.DataHome()));
}

TEST(ProgramGroupTest, TheGroupIsUnreachableWithoutAPlainFolderForIt) {
  Sandbox sandbox;
  Sandbox::Write(sandbox.Root() + "/a file", "x");
  QDir().mkpath(sandbox.Root() + "/elsewhere");
  QDir().mkpath(sandbox.DataHome() + "/applications");
  // The group folder itself is made a symlink to a folder elsewhere.
  ASSERT_TRUE(QFile::link(sandbox.Root() + "/elsewhere", sandbox.GroupFolder()));
  struct Place {
    const char* name;
    QByteArray dataHome;
    QByteArray home;
  };
  // Four settings that each leave no plain folder for the group: no known folder, a relative data
  // home with no home folder, a data home that is a file, and a group folder that is a link.
  const Place places[] = {
      {"no folder known", "", ""},
      {"relative data folder, no home", "data", ""},
      {"data folder is a file", QFile::encodeName(sandbox.Root() + "/a file"), ""},
      {"group folder is a link", QFile::encodeName(sandbox.DataHome()), ""},
  };
  // HOME is saved and restored by hand. XDG_DATA_HOME is unset again when the sandbox ends.
  const QByteArray home = qgetenv("HOME");
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    qputenv("XDG_DATA_HOME", place.dataHome);
    qputenv("HOME", place.home);
    EXPECT_FALSE(ProgramGroup::Open().Reachable());
  }
  qputenv("HOME", home);
  // Opening through the linked group folder must leave the folder it points to in place.
  EXPECT_TRUE(EntryExists(sandbox.Root() + "/elsewhere"));
}

TEST(ProgramGroupTest, WithoutADataFolderTheHomeFolderServes) {
  Sandbox sandbox;
  const QByteArray home = qgetenv("HOME");
  // With XDG_DATA_HOME unset, the group is looked for under HOME/.local/share/applications.
  qunsetenv("XDG_DATA_HOME");
  qputenv("HOME", QFile::encodeName(sandbox.Root()));
  Sandbox::Write(sandbox.Root() + "/.local/share/applications/Stampora/stampora.desktop", "x");
  ProgramGroup::Open().Delete();
  qputenv("HOME", home);
  EXPECT_FALSE(EntryExists(sandbox.Root() + "/.local/share/applications/Stampora"));
}

}  // namespace
}  // namespace stampora::uninstall
