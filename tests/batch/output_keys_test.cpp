/*
 * Tests reading and storing the batch output settings in an INI file in a scratch folder: the
 * defaults when no file exists, the JpegKeepBlocks round trip, and what unusual values read as.
 */
#include "batch/output_keys.h"

#include <gtest/gtest.h>

#include <QFile>

#include "tests/support/scratch_folder.h"

namespace stampora {
namespace {

class OutputKeysTest : public ::testing::Test {
 protected:
  // WriteOnly truncates, so the file holds exactly the given keys. A failed open ends only this
  // helper, not the test.
  void WriteFile(const QByteArray& text) {
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  test::ScratchFolder folder_;
  // Members are built in declaration order, so folder_ exists before path_ is taken from it, and
  // path_ before ini_ opens it.
  QString path_ = QString::fromStdString(folder_.Path("Setup.ini"));
  IniFile ini_{path_};
};

TEST_F(OutputKeysTest, WithoutASettingsFileTheOriginalFoldersAndJpegAreChosen) {
  OutputSettings output;
  // Non-default values, so the test shows that ReadOutputKeys replaces them when no file exists.
  output.Folder = FolderOption::ToFolder;
  output.FormatIndex = 7;
  ReadOutputKeys(ini_, output);
  EXPECT_EQ(output.Folder, FolderOption::OriginalFolders);
  EXPECT_EQ(output.OutputDir, "");
  EXPECT_EQ(output.FormatIndex, 1);
  EXPECT_FALSE(output.KeepJpegBlocks);
  EXPECT_EQ(ReadAnimationOption(ini_), GifColourReduction::AdaptivePalette);
}

TEST_F(OutputKeysTest, KeepingJpegBlocksIsRememberedBesideTheOtherOutputKeys) {
  OutputSettings output;
  output.KeepJpegBlocks = true;
  StoreOutputKeys(ini_, output);
  EXPECT_EQ(ini_.Read(SetupSection, "JpegKeepBlocks", ""), "1");
  OutputSettings read;
  ReadOutputKeys(ini_, read);
  EXPECT_TRUE(read.KeepJpegBlocks);
  // Only "1" reads as true; "0", "yes" and an empty value all read as false.
  for (const QByteArray value : {"0", "yes", ""}) {
    WriteFile("[Setup]\nJpegKeepBlocks=" + value + "\n");
    ReadOutputKeys(ini_, read);
    EXPECT_FALSE(read.KeepJpegBlocks) << value.toStdString();
  }
}

TEST_F(OutputKeysTest, StoredKeysComeBackAndOddValuesHaveTheirMeaning) {
  OutputSettings output;
  output.Folder = FolderOption::ToFolder;
  output.OutputDir = "/home/ann/out";
  output.FormatIndex = 5;
  StoreOutputKeys(ini_, output);
  OutputSettings read;
  ReadOutputKeys(ini_, read);
  EXPECT_EQ(read.Folder, FolderOption::ToFolder);
  EXPECT_EQ(read.OutputDir, "/home/ann/out");
  EXPECT_EQ(read.FormatIndex, 5);

  WriteFile("[Setup]\nOutputOption=2\nOutputFormat=twelve\nGifAniOption=2\n");
  ReadOutputKeys(ini_, read);
  EXPECT_EQ(read.Folder, FolderOption::ToFolder);  // anything but "0"
  // A format that is not a number reads as 1, and GifAniOption 2 selects colour jitter.
  EXPECT_EQ(read.FormatIndex, 1);
  EXPECT_EQ(ReadAnimationOption(ini_), GifColourReduction::ColorJitter);
  WriteFile("[Setup]\nOutputFormat=9\nGifAniOption=5\n");
  ReadOutputKeys(ini_, read);
  // Format 9 also reads as 1, and GifAniOption 5 falls back to the adaptive palette.
  EXPECT_EQ(read.FormatIndex, 1);
  EXPECT_EQ(ReadAnimationOption(ini_), GifColourReduction::AdaptivePalette);
}

}  // namespace
}  // namespace stampora
