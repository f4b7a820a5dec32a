/*
 * Tests UninstallKey on the key file. Remove cuts only the section headed exactly "[stampora]",
 * from its header up to the next section header. Everything else is kept byte for byte, including
 * Windows line ends and a missing last line end. It returns true when the section is absent or the
 * file is missing, and creates no file. DefaultFile is "Uninstall.ini" in the XDG config home.
 */
#include "uninstall/uninstall_key.h"

#include <gtest/gtest.h>

#include "tests/uninstall/sandbox.h"

namespace stampora::uninstall {
namespace {

using test::EntryExists;
using test::Sandbox;

struct KeyCase {
  const char* name;
  QByteArray before;
  QByteArray after;
};

TEST(UninstallKeyTest, OnlyStamporasSectionGoes) {
  // In "between others" the blank line before the next section goes with the section, while the
  // blank line above it stays. In the third case the value "[2]" shows that brackets after "=" do
  // not start a section.
  const KeyCase cases[] = {
      {"between others", "[other]\nA=1\n\n[stampora]\nB=2\n\n[z]\nC=3;4\n", "[other]\nA=1\n\n[z]\nC=3;4\n"},
      {"alone", "[stampora]\nB=2\n", ""},
      {"first, without a last line end", "[stampora]\nB=[2]\n[z]\nC=3", "[z]\nC=3"},
      {"windows line ends", "[other]\r\nA=1\r\n[stampora]\r\nB=2\r\n", "[other]\r\nA=1\r\n"},
      {"absent", "[other]\nA=1\n", "[other]\nA=1\n"},
      {"similar names stay", "[stampora-batch]\nA=1\n[Stampora]\nB=2\n", "[stampora-batch]\nA=1\n[Stampora]\nB=2\n"},
  };
  // One sandbox serves every case, because each case rewrites the key file before removing.
  Sandbox sandbox;
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    Sandbox::Write(sandbox.KeyFile(), c.before);
    EXPECT_TRUE(UninstallKey::Remove(sandbox.KeyFile()));
    EXPECT_EQ(Sandbox::Read(sandbox.KeyFile()), c.after);
  }
}

TEST(UninstallKeyTest, AMissingFileIsNotCreated) {
  Sandbox sandbox;
  EXPECT_TRUE(UninstallKey::Remove(sandbox.KeyFile()));
  EXPECT_FALSE(EntryExists(sandbox.KeyFile()));
}

TEST(UninstallKeyTest, TheFileLivesInTheConfigFolder) {
  Sandbox sandbox;
  // The sandbox has set XDG_CONFIG_HOME, so the default file must be the sandbox's key file.
  EXPECT_EQ(UninstallKey::DefaultFile(), sandbox.KeyFile());
}

}  // namespace
}  // namespace stampora::uninstall
