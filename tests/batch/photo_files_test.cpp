/*
 * Tests recognising and listing photo files, case-insensitive path comparison, the date text shown
 * for a photo, and the facts read from a camera JPEG.
 */
#include "batch/photo_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "batch/photo_facts.h"
#include "tests/support/scratch_folder.h"

namespace stampora {
namespace {

namespace fs = std::filesystem;

TEST(PhotoFilesTest, TheExtensionTestLooksForTheExtensionInTheFilterText) {
  // An extension passes if it appears inside the filter text, so partial ones like ".Cr" and ".jp"
  // pass. A name with no extension or ending in a dot fails.
  const std::pair<const char*, bool> cases[] = {
      {"a.jpg", true},   {"a.JPEG", true}, {"b.tiff", true}, {"c.Cr", true} /* inside .CRW: partial ones pass */,
      {"d.jp", true},    {"e.txt", false}, {"noext", false}, {"f.", false},
      {".hidden.png", true}, {"g.tar.gz", false},
  };
  for (const auto& [name, passes] : cases) EXPECT_EQ(PassesExtensionTest(name), passes) << name;
}

TEST(PhotoFilesTest, AFolderListsItsPhotosHiddenOnesIncludedSubFoldersNot) {
  test::ScratchFolder scratch;
  const fs::path folder = scratch.MakeFolder("photos");
  // A folder named like a photo, and the file inside it, must not be listed.
  fs::create_directories(folder / "sub.jpg");
  for (const char* name : {"b.jpg", "a.PNG", ".hidden.gif", "notes.txt"}) std::ofstream(folder / name) << "x";
  std::ofstream(folder / "sub.jpg" / "inner.jpg") << "x";
  const auto photos = ListPhotoFolder(folder.string());
  // notes.txt is filtered out, and the hidden file is kept.
  ASSERT_EQ(photos.size(), 3u);
  // Names come back sorted, with the leading dot before the letters.
  EXPECT_EQ(fs::path(photos[0]).filename(), ".hidden.gif");
  EXPECT_EQ(fs::path(photos[1]).filename(), "a.PNG");
  EXPECT_EQ(fs::path(photos[2]).filename(), "b.jpg");
  fs::remove_all(folder);
  // Listing a folder that no longer exists throws.
  EXPECT_THROW(ListPhotoFolder(folder.string()), std::runtime_error);
}

TEST(PhotoFilesTest, PathsDifferingOnlyInLetterCaseAreTheSamePhoto) {
  // Case may differ anywhere, in folder, name or extension; a different extension is a different
  // photo.
  EXPECT_TRUE(SamePhotoPath("/a/B.jpg", "/A/b.JPG"));
  EXPECT_FALSE(SamePhotoPath("/a/b.jpg", "/a/b.jpeg"));
}

TEST(PhotoFactsTest, TheListDateComesFromExifOrTheFile) {
  // The EXIF date's colons become dashes in the date part.
  EXPECT_EQ(PhotoDateText("2008:05:01 12:30:00", "/nowhere"), "2008-05-01 12:30:00");
  // An EXIF date that cannot be read gives the current time, which is a valid date of today's year.
  EXPECT_EQ(PhotoDateText("2008:13:45 99:00:00", "/nowhere").size(), 19u);
  test::ScratchFolder scratch;
  const std::string file = scratch.Path("photo.jpg");
  std::ofstream(file) << "x";
  // With no EXIF date the file's own time is used; only its shape is checked, 19 characters with a
  // dash after the year.
  const std::string fromFile = PhotoDateText("", file);
  EXPECT_EQ(fromFile.substr(4, 1), "-");
  EXPECT_EQ(fromFile.size(), 19u);
}

TEST(PhotoFactsTest, FactsOfACameraPhoto) {
  // Width and height are passed in and become SizeText.
  const PhotoFacts facts =
      ReadPhotoFacts("/usr/share/gocode/src/github.com/rwcarlsen/goexif/exif/sample1.jpg", 500, 375);
  EXPECT_EQ(facts.FileName, "sample1.jpg");
  EXPECT_EQ(facts.SizeText, "500 x 375");
  EXPECT_EQ(facts.Exif.Make, "NIKON CORPORATION");
  EXPECT_EQ(facts.Exif.DateTime.size(), 19u);
  EXPECT_EQ(facts.Exif.DateTime[4], '-');
}

}  // namespace
}  // namespace stampora
