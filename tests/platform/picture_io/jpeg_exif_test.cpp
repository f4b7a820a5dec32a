// EXIF in written JPEGs, checked with exiv2.
#include <gtest/gtest.h>

#include <QImage>
#include <exiv2/exiv2.hpp>

#include "platform/picture_io/picture_reader.h"
#include "platform/picture_io/picture_writer.h"
#include "tests/platform/picture_io/picture_test_support.h"

namespace stampora {
namespace {

using test::ScratchFolder;

// What exiv2 reads back from a written file: all of its EXIF tags, and its embedded thumbnail
// decoded by Qt.
struct ExifView {
  Exiv2::ExifData Data;
  QImage Thumbnail;

  // Gives an empty string when the tag is absent, so an absent tag and an empty tag read the same.
  std::string Text(const char* key) const {
    const auto found = Data.findKey(Exiv2::ExifKey(key));
    return found == Data.end() ? "" : found->toString();
  }
};

ExifView ExifOf(const std::string& path) {
  auto image = Exiv2::ImageFactory::open(path);
  image->readMetadata();
  ExifView view{image->exifData(), {}};
  // With no thumbnail the copy is empty, loadFromData fails, and Thumbnail stays a null image of
  // width 0.
  const Exiv2::DataBuf thumbnail = Exiv2::ExifThumbC(view.Data).copy();
  view.Thumbnail.loadFromData(thumbnail.pData_, static_cast<int>(thumbnail.size_), "JPEG");
  return view;
}

// Only the EXIF request is set; every other write option keeps its default.
WriteOptions Jpeg(ExifRequest exif) {
  WriteOptions options;
  options.Exif = std::move(exif);
  return options;
}

TEST(JpegExifTest, TagsAreSetAndAThumbnail160WideIsMade) {
  ScratchFolder folder;
  const std::string path = folder.Path("out.jpg");
  // Here only the three tag fields of the request are filled; the first field, which names a
  // source photo in the later tests, is empty.
  WritePicture(path, test::TestPicture(400, 300), Jpeg({"", "Vek", "Zumo Photo Studio", "Zumo WaterMark"}));
  const ExifView exif = ExifOf(path);
  EXPECT_EQ(exif.Text("Exif.Image.Make"), "Vek");
  EXPECT_EQ(exif.Text("Exif.Image.Model"), "Zumo Photo Studio");
  EXPECT_EQ(exif.Text("Exif.Image.Software"), "Zumo WaterMark");
  // The thumbnail keeps the picture's 4:3 shape: 300 × 160 / 400 = 120.
  EXPECT_EQ(exif.Thumbnail.width(), 160);
  EXPECT_EQ(exif.Thumbnail.height(), 120);
  EXPECT_EQ(ReadPicture(path).Width(), 400);
}

TEST(JpegExifTest, NoRequestNoExif) {
  ScratchFolder folder;
  WritePicture(folder.Path("plain.jpg"), test::TestPicture(40, 30), WriteOptions{});
  // With no EXIF request at all, the file carries no EXIF tags.
  EXPECT_TRUE(ExifOf(folder.Path("plain.jpg")).Data.empty());
}

TEST(JpegExifTest, ACameraPhotosExifIsKept) {
  ScratchFolder folder;
  const std::string camera = GOEXIF_SAMPLES "/sample1.jpg";
  const Picture photo = ReadPicture(camera);
  const std::string path = folder.Path("stamped.jpg");
  // The camera photo is the only source, and the request adds no tags of its own.
  WritePicture(path, photo.Colour, Jpeg({camera, {}, {}, {}}));
  const ExifView exif = ExifOf(path);
  EXPECT_EQ(exif.Text("Exif.Image.Make"), ExifOf(camera).Text("Exif.Image.Make"));
  // Needed because, if both Make tags were missing, the equality check above would still pass on
  // two empty strings.
  EXPECT_FALSE(exif.Text("Exif.Image.Make").empty());
  EXPECT_EQ(exif.Thumbnail.width(), 160);
}

// A photo stored on its side is read upright and written upright, with
// orientation 1, so no viewer turns it a second time.
TEST(JpegExifTest, AnUprightCopyOfATurnedPhotoSaysOrientationOne) {
  ScratchFolder folder;
  const std::string camera = GOEXIF_SAMPLES "/samples/f6-exif.jpg";
  const Picture photo = ReadPicture(camera);
  const std::string path = folder.Path("upright.jpg");
  WritePicture(path, photo.Colour, Jpeg({camera, {}, {}, {}}));
  EXPECT_EQ(ExifOf(path).Text("Exif.Image.Orientation"), "1");
  const Picture again = ReadPicture(path);
  // 40 × 80 is the upright size that reading gives the camera file. Getting the same size back
  // shows that the written orientation 1 caused no second turn.
  EXPECT_EQ(again.Width(), 40);
  EXPECT_EQ(again.Height(), 80);
  // Allows for the loss of coding the JPEG a second time.
  EXPECT_LT(test::MeanDifference(again.Colour, photo.Colour), 3.0);
}

}  // namespace
}  // namespace stampora
