/*
 * Checks the string helpers that split a path into folder, file name and extension with either
 * slash or backslash, and that add a separator or replace an extension.
 */
#include "platform/paths/path_parts.h"

#include <gtest/gtest.h>

namespace stampora {
namespace {

struct PathCase {
  std::string Path;
  std::string FileName;
  std::string Folder;
  std::string Extension;
  std::string AsPng;
};

TEST(PathPartsTest, BothSeparatorsSplitAPathAndOnlyTheFileNameHasAnExtension) {
  // Only the part after the last separator is searched for a dot, so "/photos.old/readme" has no
  // extension. The extension comes lowered with its dot. WithExtension swaps only the last
  // extension, and adds one when there is none, even to an empty name.
  const PathCase cases[] = {
      {"/photos/Holiday.JPG", "Holiday.JPG", "/photos/", ".jpg", "/photos/Holiday.png"},
      {"C:\\photos\\a.Tiff", "a.Tiff", "C:\\photos\\", ".tiff", "C:\\photos\\a.png"},
      {"/photos.old/readme", "readme", "/photos.old/", "", "/photos.old/readme.png"},
      {"Example\\Love/heart.b.PNG", "heart.b.PNG", "Example\\Love/", ".png", "Example\\Love/heart.b.png"},
      {"noext", "noext", "", "", "noext.png"},
      {"/photos/", "", "/photos/", "", "/photos/.png"},
      {"", "", "", "", ".png"},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.Path);
    EXPECT_EQ(FileNameOf(c.Path), c.FileName);
    EXPECT_EQ(FolderOf(c.Path), c.Folder);
    EXPECT_EQ(LowerExtension(c.Path), c.Extension);
    EXPECT_EQ(WithExtension(c.Path, "png"), c.AsPng);
  }
}

TEST(PathPartsTest, AFolderGetsOneSeparatorAtItsEnd) {
  EXPECT_EQ(WithSeparator("/out"), "/out/");
  EXPECT_EQ(WithSeparator("/out/"), "/out/");
  EXPECT_EQ(WithSeparator("C:\\out\\"), "C:\\out\\");
  EXPECT_EQ(WithSeparator(""), "");
}

TEST(PathPartsTest, OnlyAsciiLettersAreLoweredInAnExtension) {
  // Bytes above 127 pass through untouched while J, P and G are lowered.
  EXPECT_EQ(LowerExtension("/photos/f\xC3\x89.J\xC3\x89PG"), ".j\xC3\x89pg");
}

}  // namespace
}  // namespace stampora
