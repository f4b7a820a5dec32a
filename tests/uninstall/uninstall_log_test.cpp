/*
 * Checks how UninstallLog::Read classifies a log file and splits it into lines. Each table case
 * writes its bytes into the sandbox's program folder, reads them back, and compares the status and
 * the lines. A log counts as Read only when its very first line matches exactly. A different case,
 * a trailing space or a leading blank line makes it Foreign, and Foreign logs give no lines. A
 * missing path or a folder gives Unreadable.
 */
#include "uninstall/uninstall_log.h"

#include <gtest/gtest.h>

#include "tests/uninstall/sandbox.h"

namespace stampora::uninstall {
namespace {

using test::Sandbox;

// One table row: the bytes to write, the status expected, and the lines expected, where the first
// line is kept and blank lines are dropped.
struct LogCase {
  const char* name;
  QByteArray content;
  UninstallLog::State state;
  QStringList lines;
};

TEST(UninstallLogTest, OnlyALogThatStartsExactlyWithItsFirstLineIsRead) {
  const LogCase cases[] = {
      {"plain", "Stampora Uninstall\n/a/b c\n/d/ü\n", UninstallLog::State::Read,
       {"Stampora Uninstall", "/a/b c", QString::fromUtf8("/d/ü")}},
      {"windows line ends, no last one", "Stampora Uninstall\r\n/a\r\n/b", UninstallLog::State::Read,
       {"Stampora Uninstall", "/a", "/b"}},
      {"blank lines dropped", "Stampora Uninstall\n\n/a\n\n", UninstallLog::State::Read, {"Stampora Uninstall", "/a"}},
      {"first line only", "Stampora Uninstall\n", UninstallLog::State::Read, {"Stampora Uninstall"}},
      {"other case", "stampora uninstall\n/a\n", UninstallLog::State::Foreign, {}},
      {"trailing space", "Stampora Uninstall \n/a\n", UninstallLog::State::Foreign, {}},
      {"another program's", "Other Uninstall\n/a\n", UninstallLog::State::Foreign, {}},
      {"empty", "", UninstallLog::State::Foreign, {}},
      {"blank first line", "\nStampora Uninstall\n/a\n", UninstallLog::State::Foreign, {}},
      {"blank first line, windows line ends", "\r\nStampora Uninstall\r\n/a\r\n", UninstallLog::State::Foreign, {}},
  };
  Sandbox sandbox;
  // Every case writes the same path in one sandbox, so each read sees that case's bytes.
  for (const LogCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = sandbox.InProgram("Uninstall.txt");
    Sandbox::Write(path, c.content);
    const UninstallLog log = UninstallLog::Read(path);
    EXPECT_EQ(log.Status(), c.state);
    EXPECT_EQ(log.Lines(), c.lines);
  }
}

TEST(UninstallLogTest, AMissingLogOrAFolderInItsPlaceIsUnreadable) {
  Sandbox sandbox;
  EXPECT_EQ(UninstallLog::Read(sandbox.InProgram("Uninstall.txt")).Status(), UninstallLog::State::Unreadable);
  EXPECT_EQ(UninstallLog::Read(sandbox.ProgramFolder()).Status(), UninstallLog::State::Unreadable);
}

}  // namespace
}  // namespace stampora::uninstall
