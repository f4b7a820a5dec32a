/*
 * Tests PhotoList alone, without the main window: adding a photo file builds an entry with name,
 * type, size, date, EXIF record and framed thumbnail; undecodable or missing files are refused;
 * paths are found and removed ignoring letter case; sorting orders by pixel count or by bytes;
 * refreshing rereads a photo while keeping its date. Each test makes its photos in a PhotoFolder.
 */
#include "photolist/photo_list.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>

#include "platform/picture_io/atomic_file.h"
#include "platform/picture_io/cursor_file.h"
#include "platform/picture_io/magick_codec.h"
#include "tests/photolist/photo_fixtures.h"
#include "tests/support/scratch_folder.h"

namespace stampora {
namespace {

using test::PhotoFolder;

QColor PixelOf(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

// File names in list order, for comparing sort results.
std::vector<std::string> Names(const PhotoList& photos) {
  std::vector<std::string> names;
  for (int i = 0; i < photos.PhotoCount(); ++i) names.push_back(photos[i].FileName);
  return names;
}

TEST(PhotoListTest, AnEntryHoldsWhatTheListShowsOfThePhoto) {
  PhotoFolder folder;
  const std::string path = folder.Write("Beach.png", 120, 90);
  // Taken two seconds early, with the upper bound two seconds late, giving slack on both sides of
  // the file's creation time.
  const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
  PhotoList photos;
  ASSERT_TRUE(photos.AddPhotoFile(path, "Beach.png"));
  ASSERT_EQ(photos.PhotoCount(), 1);
  const PhotoEntry& entry = photos[0];
  EXPECT_EQ(entry.FileName, "Beach.png");
  EXPECT_EQ(entry.TypeText, "PNG");
  EXPECT_EQ(entry.SizeText, "120 x 90");
  EXPECT_EQ(entry.FilePath, path);
  // Without an EXIF date the file's creation time counts, here just now.
  const QDateTime date = QDateTime::fromString(QString::fromStdString(entry.DateText), "yyyy-MM-dd hh:mm:ss");
  ASSERT_TRUE(date.isValid()) << entry.DateText;
  EXPECT_GE(date, before);
  EXPECT_LE(date, QDateTime::currentDateTime().addSecs(2));
  // Without EXIF, the record's date is the same text the entry shows.
  EXPECT_EQ(entry.ExifRecord.DateTime, entry.DateText);
  EXPECT_EQ(entry.ExifRecord.PixelXDimension, 120);
}

// exiv2 knows no size for these; the record takes the one the reader found.
TEST(PhotoListTest, TheExifRecordHasThePixelSizeOfEveryPhoto) {
  PhotoFolder folder;
  folder.Write("scan.pcx", 31, 17);
  folder.Write("icon.ico", 24, 20);
  const Surface coded = test::Coded(23, 11);
  // Encodes the same 23 × 11 coded picture uncompressed in the given format, with optional alpha.
  auto encoded = [&](PictureFormat format, const std::vector<std::uint8_t>& alpha = {}) {
    return MagickEncode(coded, alpha, {format, MagickCompression::None, 90, {}});
  };
  // One fully opaque alpha value per pixel, 23 × 11 = 253.
  const std::vector<std::uint8_t> opaque(23 * 11, 255);
  // The icon is made a cursor with hot spot (1, 2).
  WriteFileAtomically(folder.Path("cursor.cur"), IconAsCursor(encoded(PictureFormat::Ico, opaque), {1, 2}));
  WriteFileAtomically(folder.Path("phone.wbmp"), encoded(PictureFormat::Wbmp));
  WriteFileAtomically(folder.Path("pixmap.pxm"), encoded(PictureFormat::Pnm));
  // An EXIF segment that is not TIFF inside stops exiv2 before the frame
  // header; the picture itself reads.
  const std::string jpeg = folder.Write("damaged.jpg", 48, 32);
  std::vector<std::uint8_t> bytes = test::ReadBytes(jpeg);
  const std::uint8_t segment[] = {0xFF, 0xE1, 0,   16,  'E', 'x',  'i',  'f',  0,
                                  0,    'I',  'I', '*', 0,   0xFF, 0xFF, 0xFF, 0x7F};
  // Offset 2 places the segment straight after the start-of-image marker, ahead of every other
  // segment.
  bytes.insert(bytes.begin() + 2, std::begin(segment), std::end(segment));
  test::WriteBytes(jpeg, bytes);

  const std::pair<const char*, QSize> photos[] = {{"scan.pcx", {31, 17}}, {"icon.ico", {24, 20}},
                                                  {"cursor.cur", {23, 11}}, {"phone.wbmp", {23, 11}},
                                                  {"pixmap.pxm", {23, 11}}, {"damaged.jpg", {48, 32}}};
  PhotoList list;
  for (const auto& [name, size] : photos) {
    ASSERT_TRUE(list.AddPhotoFile(folder.Path(name), name)) << name;
    const TMyExif& record = list[list.PhotoCount() - 1].ExifRecord;
    // Each record must carry the size the reader found, even where exiv2 gives none.
    EXPECT_EQ(QSize(record.PixelXDimension, record.PixelYDimension), size) << name;
  }
}

TEST(PhotoListTest, TheThumbnailIsThePhotoInADarkFrameWithALightOuterEdge) {
  PhotoFolder folder;
  PhotoList photos;
  ASSERT_TRUE(photos.AddPhotoFile(folder.Write("wide.bmp", 200, 50), "wide.bmp"));
  const QImage& thumbnail = photos[0].Thumbnail;
  // The thumbnail is 66 × 50: dark frame at columns 0 and 64 and rows 0 and 48, light outer edge
  // at column 65 and row 49.
  ASSERT_EQ(thumbnail.size(), QSize(66, 50));
  const QColor dark(100, 100, 100), light(180, 180, 180);
  EXPECT_EQ(PixelOf(thumbnail, 0, 20), dark);
  EXPECT_EQ(PixelOf(thumbnail, 64, 20), dark);
  EXPECT_EQ(PixelOf(thumbnail, 30, 0), dark);
  EXPECT_EQ(PixelOf(thumbnail, 30, 48), dark);
  EXPECT_EQ(PixelOf(thumbnail, 65, 20), light);
  EXPECT_EQ(PixelOf(thumbnail, 30, 49), light);
  // 200 × 50 fitted into 64 × 48 is 64 × 16, centred on black.
  EXPECT_EQ(PixelOf(thumbnail, 30, 5), QColor(Qt::black));
  // Coded has no black pixel, so a non-black centre shows the picture is there, while row 5 lies
  // in the black band above the 16-row strip.
  EXPECT_NE(PixelOf(thumbnail, 30, 24), QColor(Qt::black));
}

TEST(PhotoListTest, ACameraPhotoTakesItsExifDateAndAFolderScanItsLighterEdge) {
  PhotoList photos;
  // FolderScanOutline makes the outer edge a lighter 210 grey.
  ASSERT_TRUE(photos.AddPhotoFile(test::CameraPhoto, "sample1.jpg", FolderScanOutline));
  const PhotoEntry& entry = photos[0];
  // The EXIF date is shown with dashes in its date part.
  EXPECT_EQ(entry.DateText, "2005-07-02 10:38:28");
  EXPECT_EQ(entry.ExifRecord.DateTime, "2005-07-02 10:38:28");
  EXPECT_EQ(entry.ExifRecord.Make, "NIKON CORPORATION");
  EXPECT_EQ(entry.TypeText, "JPG");
  EXPECT_EQ(PixelOf(entry.Thumbnail, 65, 20), QColor(210, 210, 210));
}

// Each format, written by its extension, joins the list and reports "24 x 16".
TEST(PhotoListTest, PhotosOfEveryFormatStamporaWritesJoinTheList) {
  PhotoFolder folder;
  PhotoList photos;
  for (const char* name : {"a.bmp", "a.jpg", "a.png", "a.gif", "a.tif", "a.tga", "a.pcx", "a.ico"}) {
    ASSERT_TRUE(photos.AddPhotoFile(folder.Write(name, 24, 16), name)) << name;
    EXPECT_EQ(photos[photos.PhotoCount() - 1].SizeText, "24 x 16") << name;
  }
}

TEST(PhotoListTest, FilesThatCannotBeDecodedAddNothing) {
  PhotoFolder folder;
  // Text under a picture extension, an empty file, a bare PNG signature and a GIF header with
  // nothing after it.
  const std::pair<const char*, std::string> files[] = {
      {"notes.jp", "not a picture"},
      {"empty.jpg", ""},
      {"cut.png", std::string("\x89PNG\r\n\x1a\n", 8)},
      {"letter.gif", "GIF89a but nothing more"},
  };
  PhotoList photos;
  for (const auto& [name, content] : files)
    EXPECT_FALSE(photos.AddPhotoFile(folder.WriteText(name, content), name)) << name;
  // A path never written is refused too, and no entry is left behind.
  EXPECT_FALSE(photos.AddPhotoFile(folder.Path("gone.jpg"), "gone.jpg"));
  EXPECT_EQ(photos.PhotoCount(), 0);
}

TEST(PhotoListTest, PathsAreFoundAndRemovedWhateverTheirLetterCase) {
  PhotoFolder folder;
  PhotoList photos;
  ASSERT_TRUE(photos.AddPhotoFile(folder.Write("One.png", 8, 8), "One.png"));
  ASSERT_TRUE(photos.AddPhotoFile(folder.Write("Two.png", 8, 8), "Two.png"));
  const std::string upper = QString::fromStdString(folder.Path("two.PNG")).toUpper().toStdString();
  // Find matches the whole path whatever its case, giving index 1; a shorter prefix of it is not
  // found.
  EXPECT_EQ(photos.Find(upper), 1);
  EXPECT_FALSE(photos.Find(folder.Path("Two.pn")).has_value());
  EXPECT_TRUE(photos.RemovePath(upper));
  EXPECT_EQ(Names(photos), std::vector<std::string>{"One.png"});
  // A second removal finds nothing and returns false.
  EXPECT_FALSE(photos.RemovePath(upper));
}

TEST(PhotoListTest, SortingBySizeComparesPixelCountsBothWays) {
  PhotoFolder folder;
  PhotoList photos;
  const std::pair<const char*, QSize> sizes[] = {
      {"square.png", {200, 200}}, {"strip.png", {1000, 10}}, {"tiny.png", {5, 5}}, {"big.png", {300, 300}}};
  for (const auto& [name, size] : sizes)
    ASSERT_TRUE(photos.AddPhotoFile(folder.Write(name, size.width(), size.height()), name));

  photos.Sort(SortColumn::Size, true);
  // Pixel counts are 25, 10 000, 40 000 and 90 000, so strip.png, though the widest, sorts before
  // square.png.
  EXPECT_EQ(Names(photos), (std::vector<std::string>{"tiny.png", "strip.png", "square.png", "big.png"}));
  photos.Sort(SortColumn::Size, false);
  EXPECT_EQ(Names(photos), (std::vector<std::string>{"big.png", "square.png", "strip.png", "tiny.png"}));
}

TEST(PhotoListTest, TextColumnsSortByteByByte) {
  PhotoFolder folder;
  PhotoList photos;
  for (const char* name : {"b.png", "a.bmp", "B.png", "A.tga"})
    ASSERT_TRUE(photos.AddPhotoFile(folder.Write(name, 4, 4), name));
  ASSERT_TRUE(photos.AddPhotoFile(test::CameraPhoto, "sample1.jpg"));

  photos.Sort(SortColumn::FileName, true);
  // Uppercase letters come before lowercase in byte order, so A and B precede a and b.
  EXPECT_EQ(Names(photos), (std::vector<std::string>{"A.tga", "B.png", "a.bmp", "b.png", "sample1.jpg"}));
  // Descending by type gives TGA, PNG, PNG, JPG, BMP.
  photos.Sort(SortColumn::Type, false);
  EXPECT_EQ(photos[0].TypeText, "TGA");
  EXPECT_EQ(photos[3].TypeText, "JPG");
  EXPECT_EQ(photos[4].TypeText, "BMP");
  // The camera photo is the only one from 2005.
  photos.Sort(SortColumn::DateTime, true);
  EXPECT_EQ(photos[0].FileName, "sample1.jpg");
  photos.Sort(SortColumn::DateTime, false);
  EXPECT_EQ(photos[4].FileName, "sample1.jpg");
}

TEST(PhotoListTest, RefreshingAnEntryReadsItsPhotoAgainButKeepsItsDate) {
  PhotoFolder folder;
  PhotoList photos;
  const std::string path = folder.Write("grows.png", 40, 30);
  ASSERT_TRUE(photos.AddPhotoFile(path, "grows.png"));
  const std::string date = photos[0].DateText;
  // The same name is rewritten with its sides swapped while the entry still holds the old values.
  folder.Write("grows.png", 30, 40);
  EXPECT_TRUE(photos.RefreshEntry(0));
  EXPECT_EQ(photos[0].SizeText, "30 x 40");
  EXPECT_EQ(photos[0].ExifRecord.PixelXDimension, 30);
  EXPECT_EQ(photos[0].DateText, date);

  folder.WriteText("grows.png", "broken now");
  // A file that no longer decodes makes the refresh fail and leaves the entry as it was.
  EXPECT_FALSE(photos.RefreshEntry(0));
  EXPECT_EQ(photos[0].SizeText, "30 x 40");
}

}  // namespace
}  // namespace stampora
