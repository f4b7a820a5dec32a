/*
 * Tests IniFile against Setup.ini in a temporary folder. It covers reading with fallbacks and
 * Windows-like parse rules, and writing that creates folders, changes only the affected lines and
 * keeps line endings. It also covers refusing sections, keys or values that would break the
 * format, and failures that leave file and folder as they were. Put replaces the file before each
 * case, so cases in one loop never see each other's output.
 */
#include "platform/ini/ini_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/ini/ini_error.h"

namespace stampora {
namespace {

class IniFileTest : public testing::Test {
 protected:
  QString PathOf(const QString& name) const { return Folder.filePath(name); }
  QString SetupPath() const { return PathOf("Setup.ini"); }

  // ASSERT_TRUE here only returns from Put; the calling test goes on and fails later on the wrong
  // content.
  void Put(const QByteArray& content) const {
    QFile file(SetupPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  // A missing or unreadable file reads as "<missing>", which no expected content equals.
  QByteArray Contents() const {
    QFile file(SetupPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  // Deleted with its contents when the fixture is destroyed, so each test starts from an empty
  // folder.
  QTemporaryDir Folder;
};

TEST_F(IniFileTest, MissingFileSectionOrKeyGiveTheFallback) {
  // The first read happens before the file exists, and the same IniFile then sees content written
  // afterwards, so it does not keep what it read.
  const IniFile ini(SetupPath());
  EXPECT_EQ(ini.Read(SetupSection, "DisplayTextSize", "12"), "12");
  Put("[Other]\nDisplayTextSize=30\n[Setup]\nGifAniOption=2\n");
  EXPECT_EQ(ini.Read(SetupSection, "DisplayTextSize", "12"), "12");
  EXPECT_EQ(ini.Read("Missing", "GifAniOption", "0"), "0");
  EXPECT_EQ(ini.Read(SetupSection, "GifAniOption", "0"), "2");
}

TEST_F(IniFileTest, ReadsLikeWindowsDoes) {
  struct Case {
    QByteArray Content;
    QString Expected;
  };
  // A key before any section header belongs to no section, and a broken header such as "[Setup"
  // starts none, so both give the fallback.
  const Case cases[] = {
      {"[Setup]\nDirectory=/home/u/My Photos\n", "/home/u/My Photos"},
      {"[setup]\ndirectory=/a\n", "/a"},                           // names ignore letter case
      {"  [ Setup ]  \r\n  Directory  =  /a b  \r\n", "/a b"},      // whitespace and CRLF
      {"[Setup]\nDirectory=/first\nDirectory=/second\n", "/first"},  // the first one counts
      {"[Setup]\n;Directory=/comment\nDirectory=/real\n", "/real"},
      {"[Setup]\nDirectory=a=b;c\n", "a=b;c"},
      {"[Setup]\nDirectory=\n", ""},
      {"Directory=/outside\n[Setup]\n", "<none>"},
      {"[Setup]\nDirectory=/Bilder/Über\n", "/Bilder/Über"},
      {"\x01\xff garbage\n[Setup\nDirectory", "<none>"},
  };
  const IniFile ini(SetupPath());
  for (const Case& c : cases) {
    Put(c.Content);
    EXPECT_EQ(ini.Read(SetupSection, "Directory", "<none>"), c.Expected) << c.Content.toStdString();
  }
}

TEST_F(IniFileTest, WritingCreatesTheFolderAndFile) {
  const IniFile ini(PathOf("config/Stampora/Setup.ini"));
  ini.Write(SetupSection, {{"DisplayTextSize", "12"}, {"GifAniOption", "0"}});
  QFile file(ini.Path());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "[Setup]\nDisplayTextSize=12\nGifAniOption=0\n");
}

// Values with separators, brackets, comment characters, non-ASCII text and the empty string come
// back unchanged, each write replacing the one before.
TEST_F(IniFileTest, ValuesComeBackAsTheyWereWritten) {
  const IniFile ini(SetupPath());
  for (const QString value : {"/home/u/My Photos", "C:\\Photos\\", "a=b;c#d", "[x]", "Über 日本", ""}) {
    ini.Write(SetupSection, "OutputDir", value);
    EXPECT_EQ(ini.Read(SetupSection, "OutputDir", "<none>"), value);
  }
}

TEST_F(IniFileTest, WritingChangesOnlyItsOwnLines) {
  struct Case {
    QByteArray Before;
    QByteArray After;
  };
  // The second case shows that matching ignores case: the first section, [SETUP], is updated and
  // its key takes the caller's spelling.
  const Case cases[] = {
      // the key is replaced where it stands, in the first section of that name
      {"[Setup]\nlogo=/l.png\nGifAniOption=1\nOutputDir=/o\n", "[Setup]\nlogo=/l.png\nGifAniOption=2\nOutputDir=/o\n"},
      {"[SETUP]\ngifanioption=1\n[Setup]\nGifAniOption=1\n", "[SETUP]\nGifAniOption=2\n[Setup]\nGifAniOption=1\n"},
      // a new key goes to the end of its section, before the blank line
      {"[Setup]\nlogo=/l.png\n\n[Window]\nGifAniOption=1\n", "[Setup]\nlogo=/l.png\nGifAniOption=2\n\n[Window]\nGifAniOption=1\n"},
      // a missing section is added at the end
      {"; made by hand\n[Window]\nLeft=3", "; made by hand\n[Window]\nLeft=3\n\n[Setup]\nGifAniOption=2\n"},
      // CRLF files stay CRLF; bytes that are not text stay as they were
      {"[Setup]\r\nX=\xff\xfe\r\n", "[Setup]\r\nX=\xff\xfe\r\nGifAniOption=2\r\n"},
  };
  const IniFile ini(SetupPath());
  for (const Case& c : cases) {
    Put(c.Before);
    ini.Write(SetupSection, "GifAniOption", "2");
    EXPECT_EQ(Contents(), c.After) << c.Before.toStdString();
  }
}

TEST_F(IniFileTest, WhatCannotBeStoredIsRefusedAndTheFileKept) {
  struct Case {
    QString Section;
    QString Key;
    QString Value;
  };
  // Each case passes a valid pair first, yet the file must stay byte for byte, so the whole write
  // is checked before anything is stored. Line breaks in values, '=', brackets or emptiness in
  // keys, and ']' in section names are refused.
  const Case cases[] = {
      {SetupSection, "Directory", "/a\nGifAniOption=9"},
      {SetupSection, "Directory", "/a\r"},
      {SetupSection, "Dir=ectory", "/a"},
      {SetupSection, "", "/a"},
      {SetupSection, "[Other]", "/a"},
      {"Set]up", "Directory", "/a"},
  };
  const QByteArray before = "[Setup]\nDirectory=/old\n";
  Put(before);
  const IniFile ini(SetupPath());
  for (const Case& c : cases) {
    EXPECT_THROW(ini.Write(c.Section, {{"GifAniOption", "1"}, {c.Key, c.Value}}), IniError) << c.Key.toStdString();
    EXPECT_EQ(Contents(), before);
  }
}

TEST_F(IniFileTest, AFileThatCannotBeReadIsNotWrittenOver) {
  // A folder in the file's place makes reading fail. Reading falls back quietly, but writing must
  // refuse rather than replace what it could not read.
  ASSERT_TRUE(QDir(Folder.path()).mkdir("Setup.ini"));  // stands for a file that cannot be opened
  const IniFile ini(SetupPath());
  EXPECT_EQ(ini.Read(SetupSection, "GifAniOption", "0"), "0");
  try {
    ini.Write(SetupSection, "GifAniOption", "1");
    FAIL() << "no error";
  } catch (const IniError& error) {
    EXPECT_NE(std::string(error.what()).find("left unchanged"), std::string::npos) << error.what();
  }
  EXPECT_TRUE(QFileInfo(SetupPath()).isDir());
}

TEST_F(IniFileTest, AFailedWriteIsReportedAndLeavesNoTemporaryFiles) {
  Put("blocks the folder");
  // Setup.ini is a plain file, so nothing can be created beneath it and the write must throw.
  const IniFile blocked(PathOf("Setup.ini/Setup.ini"));
  EXPECT_THROW(blocked.Write(SetupSection, "GifAniOption", "1"), IniError);

  const IniFile ini(SetupPath());
  ini.Write(SetupSection, "GifAniOption", "1");
  // Hidden is included so that a leftover temporary file with a leading dot would be listed too.
  EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Setup.ini"});
}

}  // namespace
}  // namespace stampora
