// Camera RAW files, developed through LibRaw. A small linear DNG (the RAW
// form every developer reads) is written here with libtiff, so no camera file
// is needed.
#include <tiffio.h>

#include <gtest/gtest.h>

#include <vector>

#include "platform/picture_io/picture_error.h"
#include "platform/picture_io/picture_reader.h"
#include "tests/platform/picture_io/picture_test_support.h"

namespace stampora {
namespace {

// Left half bright red, right half blue, in 16-bit linear sensor values.
void WriteLinearDng(const std::string& path, int width, int height, int orientation = 1) {
  TIFF* file = TIFFOpen(path.c_str(), "w");
  ASSERT_NE(file, nullptr);
  static const unsigned char version[4] = {1, 4, 0, 0};
  TIFFSetField(file, TIFFTAG_SUBFILETYPE, 0);
  TIFFSetField(file, TIFFTAG_IMAGEWIDTH, width);
  TIFFSetField(file, TIFFTAG_IMAGELENGTH, height);
  TIFFSetField(file, TIFFTAG_BITSPERSAMPLE, 16);
  TIFFSetField(file, TIFFTAG_SAMPLESPERPIXEL, 3);
  TIFFSetField(file, TIFFTAG_PHOTOMETRIC, 34892);  // linear raw
  TIFFSetField(file, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(file, TIFFTAG_ORIENTATION, orientation);
  TIFFSetField(file, TIFFTAG_MAKE, "Stampora");
  TIFFSetField(file, TIFFTAG_MODEL, "Test");
  TIFFSetField(file, TIFFTAG_DNGVERSION, version);
  TIFFSetField(file, TIFFTAG_UNIQUECAMERAMODEL, "Stampora Test");
  std::vector<std::uint16_t> row(static_cast<std::size_t>(width) * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool left = x < width / 2;
      row[x * 3] = left ? 60000 : 2000;
      row[x * 3 + 1] = 2000;
      row[x * 3 + 2] = left ? 2000 : 30000;
    }
    TIFFWriteScanline(file, row.data(), y, 0);
  }
  TIFFClose(file);
}

TEST(RawReaderTest, ACameraRawFileIsDevelopedIntoAColourPhoto) {
  test::ScratchFolder folder;
  const std::string path = folder.Path("IMG_0001.RAW");
  WriteLinearDng(path, 64, 48);
  EXPECT_EQ(IdentifyPictureFile(path), PictureFormat::CameraRaw);
  const Picture photo = ReadPhoto(path);
  ASSERT_EQ(photo.Width(), 64);
  ASSERT_EQ(photo.Height(), 48);
  // Developed with a colour matrix, the halves keep their hues, not their values.
  const Colour left = photo.Colour.PixelAt(10, 24), right = photo.Colour.PixelAt(54, 24);
  EXPECT_GT(RedOf(left), BlueOf(left) + 100);
  EXPECT_GT(BlueOf(right), BlueOf(left) + 50);
  EXPECT_LT(RedOf(right), RedOf(left));

  const PictureHeader header = ReadPictureHeader(path);
  EXPECT_EQ(header.Width, 64);
  EXPECT_EQ(header.Height, 48);
  const Thumbnail thumbnail = ReadThumbnail(path, 64, 48);
  EXPECT_EQ(thumbnail.FullWidth, 64);  // the photo's own size, not the half-size development's
  EXPECT_LE(thumbnail.Picture.Width(), 64);
}

TEST(RawReaderTest, AnUprightCameraComesOutUpright) {
  test::ScratchFolder folder;
  const std::string path = folder.Path("portrait.dng");
  WriteLinearDng(path, 64, 48, 6);  // held turned 90 degrees
  const Picture photo = ReadPhoto(path);
  EXPECT_EQ(photo.Width(), 48);
  EXPECT_EQ(photo.Height(), 64);
  EXPECT_EQ(ReadPictureHeader(path).Width, 48);
}

TEST(RawReaderTest, AFileThatIsNoCameraRawSaysSo) {
  test::ScratchFolder folder;
  const std::string path = folder.Path("fake.crw");
  test::WriteBytes(path, {'I', 'I', '*', 0, 8, 0, 0, 0, 0, 0});
  try {
    ReadPhoto(path);
    ADD_FAILURE() << "read";
  } catch (const PictureError& error) {
    EXPECT_NE(std::string(error.what()).find("fake.crw"), std::string::npos);
    EXPECT_NE(std::string(error.what()).find("camera RAW"), std::string::npos);
  }
}

}  // namespace
}  // namespace stampora
