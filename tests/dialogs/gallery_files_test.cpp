/*
 * Checks the gallery's file rules without a window: which paths count as pictures, how a folder is
 * listed, where a thumbnail sits in its strip cell, which cell a press at an x position hits, and
 * what name a picture copied into the user's folder gets.
 */
#include "dialogs/gallery_files.h"

#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace stampora {
namespace {

// Matching ignores case, and the extension is read from the last part of the path only, so
// "folder.d/y" is rejected. A name without a dot, a trailing dot and a shortened "jp" are rejected
// too.
TEST(GalleryFilesTest, APictureIsAFileWhoseExtensionTheFilterAccepts) {
  const struct {
    const char* Name;
    bool Accepted;
  } cases[] = {
      {"a.jpg", true},   {"A.JPG", true},    {"b.jpeg", true}, {"c.tif", true},   {"d.targa", true},
      {"e.cr2", true},   {"f.mrw", true},    {"g.dcr", true},  {"h.png", true},   {"i.psd", true},
      {"j.iev", false},  {"k.jif", false},   {"l.rle", false}, {"m.xif", false},  {"n.dicom", false},
      {"o.pix", false},  {"p.pbm", false},   {"q.j2c", false}, {"r.sr2", false},  {"s.txt", false},
      {"noextension", false}, {"dot.", false}, {"x.jp", false}, {"folder.d/y", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsAcceptedPicture(std::string("/p/") + c.Name), c.Accepted) << c.Name;
}

TEST(GalleryFilesTest, AFolderListsItsPicturesInNameOrderAndNothingElse) {
  test::ScratchFolder folder;
  for (const char* name : {"b.jpg", "a.png", "notes.txt", "README"}) test::WriteBytes(folder.Path(name), {1, 2, 3});
  folder.MakeFolder("sub.jpg");
  // A named pipe with a picture extension must be left out, like the folder sub.jpg, so the
  // listing looks at the kind of file and not only at its name.
  ASSERT_EQ(::mkfifo(folder.Path("pipe.jpg").c_str(), 0600), 0);
  // b.jpg was written first yet comes second, so the result is sorted by name. A folder that does
  // not exist gives an empty list.
  EXPECT_EQ(ListGalleryPictures(folder.Path("")), (std::vector<std::string>{folder.Path("a.png"), folder.Path("b.jpg")}));
  EXPECT_TRUE(ListGalleryPictures(folder.Path("missing/")).empty());
}

// The expected places put boxes 66 pixels square. The first is at x 9 and y 4, and each next one
// is 73 further right. A picture is scaled up or down to fit its box and centred along the shorter
// side.
TEST(GalleryFilesTest, ThumbnailsAreFittedIntoTheirBoxOnTheStrip) {
  const struct {
    int Index, Width, Height;
    PixelArea Place;
  } cases[] = {
      {0, 400, 100, {9, 29, 75, 45}},   // 66 × 16.5: 16 high, 25 down
      {2, 100, 400, {9 + 146 + 25, 4, 9 + 146 + 41, 70}},
      {1, 66, 66, {82, 4, 148, 70}},
      {0, 10, 10, {9, 4, 75, 70}},      // enlarged to fill the box
      {0, 5000, 1, {9, 37, 75, 38}},    // never thinner than a pixel
  };
  for (const auto& c : cases) EXPECT_EQ(GalleryThumbnailPlace(c.Index, c.Width, c.Height), c.Place) << c.Width;
}

// The cases put the cell boundaries at x 93 and 239. They are 146 apart, or 73 a cell, so with
// three cells x 239 is past the last. With no cells every press misses.
TEST(GalleryFilesTest, APressSelectsTheCellItFallsInAndNothingPastTheLast) {
  const struct {
    int X, Count;
    std::optional<int> Cell;
  } cases[] = {{10, 3, 0}, {0, 3, 0}, {92, 3, 0}, {93, 3, 1}, {238, 3, 2}, {239, 3, std::nullopt}, {10, 0, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(GalleryCellAt(c.X, c.Count), c.Cell) << c.X;
}

// Given 2, the first name tried is 03, padded to two digits. A taken 03.png moves a PNG on to 04,
// while 03.jpg is still free, so the check is on the whole name with its extension.
TEST(GalleryFilesTest, AnAddedPictureTakesTheNextFreeNumberWithItsExtension) {
  test::ScratchFolder folder;
  const std::string user = folder.Path("");
  EXPECT_EQ(NextUserPicturePath(user, 2, "/home/a/logo.png"), user + "03.png");
  test::WriteBytes(folder.Path("03.png"), {1});
  EXPECT_EQ(NextUserPicturePath(user, 2, "/home/a/logo.png"), user + "04.png");
  EXPECT_EQ(NextUserPicturePath(user, 2, "/home/a/logo.jpg"), user + "03.jpg");
  EXPECT_EQ(NextUserPicturePath(user, 9, "/home/a/logo.png"), user + "10.png");
}

}  // namespace
}  // namespace stampora
