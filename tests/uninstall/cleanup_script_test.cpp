/*
 * Runs WriteAndStartCleanupScript against a sandbox program folder. It then polls until the
 * started script has removed the temporary program Utemp and then itself, autodelself.sh. Further
 * tests check that the script leaves a same-named file outside the folder alone, does not write
 * through a link at its own path, and is reported as failed for a folder that does not exist.
 */
#include "uninstall/cleanup_script.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "tests/uninstall/sandbox.h"

namespace stampora::uninstall {
namespace {

using test::EntryExists;
using test::Sandbox;
using test::WaitUntil;

TEST(CleanupScriptTest, RemovesTheTemporaryProgramThenItselfWhateverTheCurrentFolder) {
  Sandbox sandbox;
  Sandbox::Write(sandbox.InProgram("Utemp"), "program");
  Sandbox::Write(sandbox.Root() + "/Utemp", "another folder's");
  const QString previous = QDir::currentPath();
  // The sandbox root holds another Utemp, so a script that used the current folder would delete
  // that one instead.
  QDir::setCurrent(sandbox.Root());
  const bool started = WriteAndStartCleanupScript(sandbox.ProgramFolder());
  // Restores the current folder before asserting, so a failed start does not leave the process
  // inside the sandbox.
  QDir::setCurrent(previous);
  ASSERT_TRUE(started);
  EXPECT_TRUE(WaitUntil([&] {
    return !EntryExists(sandbox.InProgram("Utemp")) && !EntryExists(sandbox.InProgram("autodelself.sh"));
  }));
  EXPECT_EQ(Sandbox::Read(sandbox.Root() + "/Utemp"), "another folder's");
  // QDir::System also lists broken links, so the folder must be fully empty.
  EXPECT_EQ(QDir(sandbox.ProgramFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
            QStringList());
}

TEST(CleanupScriptTest, ALinkInTheScriptsPlaceIsReplacedNotWrittenThrough) {
  Sandbox sandbox;
  const QString target = sandbox.Root() + "/user/notes.txt";
  Sandbox::Write(target, "the user's");
  // A link now stands where the script is written.
  ASSERT_TRUE(QFile::link(target, sandbox.InProgram("autodelself.sh")));
  ASSERT_TRUE(WriteAndStartCleanupScript(sandbox.ProgramFolder()));
  EXPECT_TRUE(WaitUntil([&] { return !EntryExists(sandbox.InProgram("autodelself.sh")); }));
  // The link's target keeps its contents, so the script replaced the link instead of writing
  // through it.
  EXPECT_EQ(Sandbox::Read(target), "the user's");
}

TEST(CleanupScriptTest, AnUnwritableFolderIsReported) {
  Sandbox sandbox;
  EXPECT_FALSE(WriteAndStartCleanupScript(sandbox.Root() + "/no such folder"));
}

}  // namespace
}  // namespace stampora::uninstall
