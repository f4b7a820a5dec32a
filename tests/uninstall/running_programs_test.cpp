/*
 * Tests IsStamporaRunning with real processes. A copy of /bin/sleep started under a chosen path
 * shows up through /proc/<pid>/exe. Only a process running exactly "stampora" or "stampora-batch"
 * from the given folder counts. A differently cased name, a name with a suffix or another folder
 * does not count. A running program whose file was deleted still counts.
 */
#include "uninstall/running_programs.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include "tests/uninstall/sandbox.h"

namespace stampora::uninstall {
namespace {

using test::Sandbox;
using test::WaitUntil;

// A real process whose executable is a copy of sleep under the given path.
class NamedProcess {
 public:
  explicit NamedProcess(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QFile::copy carries over the file's permissions, so the copy can still be run.
    EXPECT_TRUE(QFile::copy("/bin/sleep", path));
    Process.start(path, {"60"});
    EXPECT_TRUE(Process.waitForStarted());
    // Until exec is done, /proc still shows the test program.
    EXPECT_TRUE(WaitUntil([&] { return QFile::symLinkTarget(ProcFolder() + "/exe") == path; }));
  }
  ~NamedProcess() {
    Process.kill();
    Process.waitForFinished();
  }
  void Stop() {
    Process.kill();
    Process.waitForFinished();
  }

 private:
  // The "exe" link in /proc names the file the process was started from.
  QString ProcFolder() const { return QString("/proc/%1").arg(Process.processId()); }
  QProcess Process;
};

TEST(RunningProgramsTest, StamporasProgramsInTheProgramFolderCount) {
  const struct {
    const char* name;
    bool counts;
  } cases[] = {{"stampora", true}, {"stampora-batch", true}, {"Stampora", false}, {"stampora2", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Sandbox sandbox;
    EXPECT_FALSE(IsStamporaRunning(sandbox.ProgramFolder()));
    NamedProcess process(sandbox.InProgram(c.name));
    EXPECT_EQ(IsStamporaRunning(sandbox.ProgramFolder()), c.counts);
    process.Stop();
    EXPECT_FALSE(IsStamporaRunning(sandbox.ProgramFolder()));
  }
}

TEST(RunningProgramsTest, AStamporaOfAnotherFolderDoesNotCount) {
  Sandbox sandbox;
  NamedProcess other(sandbox.Root() + "/other installation/stampora");
  EXPECT_FALSE(IsStamporaRunning(sandbox.ProgramFolder()));
  EXPECT_TRUE(IsStamporaRunning(sandbox.Root() + "/other installation"));
}

TEST(RunningProgramsTest, AStamporaWhoseFileWasRemovedStillCounts) {
  Sandbox sandbox;
  NamedProcess process(sandbox.InProgram("stampora"));
  // For a running program whose file was removed, the /proc "exe" link still names the old path,
  // with a deleted marker on Linux.
  ASSERT_TRUE(QFile::remove(sandbox.InProgram("stampora")));
  EXPECT_TRUE(IsStamporaRunning(sandbox.ProgramFolder()));
}

}  // namespace
}  // namespace stampora::uninstall
