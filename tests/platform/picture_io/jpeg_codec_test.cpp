/*
 * Tests the JPEG encoder and decoder. Files written here must read in ImageMagick with their
 * colour space and ICC profile, and ImageMagick's files must read here with their profile and
 * estimated quality. Further tests cover quality estimated from the tables, decoding at one to
 * eight eighths of full size, the scale chosen for thumbnails, and the bits per pixel reported for
 * a one-component grey file made directly with libjpeg.
 */
#include "platform/picture_io/jpeg_codec.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <jpeglib.h>

#include "platform/picture_io/picture_error.h"
#include "platform/picture_io/picture_reader.h"
#include "tests/platform/picture_io/picture_test_support.h"

namespace stampora {
namespace {

using test::ScratchFolder;

// The colour space a JPEG stores its data in, as libjpeg reads the header.
J_COLOR_SPACE StoredColourSpace(const std::vector<std::uint8_t>& jpeg) {
  // Only the header is parsed, so jpeg_color_space gives the stored space before any output
  // conversion is set up. Errors go to libjpeg's standard error manager.
  jpeg_decompress_struct info{};
  jpeg_error_mgr error{};
  info.err = jpeg_std_error(&error);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, jpeg.data(), jpeg.size());
  jpeg_read_header(&info, TRUE);
  const J_COLOR_SPACE space = info.jpeg_color_space;
  jpeg_destroy_decompress(&info);
  return space;
}

TEST(JpegCodecTest, WhatWeEncodeImageMagickReads) {
  const Surface picture = test::TestPicture(160, 96);
  for (bool rgb : {false, true}) {
    // The second option selects RGB storage instead of YCbCr, which StoredColourSpace then
    // confirms.
    const auto jpeg = EncodeJpeg(picture, {92, rgb, {}, {}});
    EXPECT_EQ(StoredColourSpace(jpeg), rgb ? JCS_RGB : JCS_YCbCr);
    const Picture read = test::ReadWithMagick(jpeg, "JPEG");
    EXPECT_LT(test::MeanDifference(read.Colour, picture), 5.0) << rgb;
  }
}

TEST(JpegCodecTest, WhatImageMagickEncodesWeRead) {
  ScratchFolder folder;
  const Surface picture = test::TestPicture(120, 80);
  const auto icc = test::RgbIccProfile();
  test::WriteBytes(folder.Path("magick.jpg"), test::JpegWithMagick(picture, 90, icc));
  const Picture read = ReadPicture(folder.Path("magick.jpg"));
  EXPECT_EQ(read.Format, PictureFormat::Jpeg);
  EXPECT_EQ(read.BitsPerPixel, 24);
  EXPECT_LT(test::MeanDifference(read.Colour, picture), 3.0);
  EXPECT_EQ(read.IccProfile, icc);
  ASSERT_TRUE(read.JpegQuality);
  // The quality estimated from the file's tables must be within 1 of the 90 asked for.
  EXPECT_NEAR(*read.JpegQuality, 90, 1);
}

TEST(JpegCodecTest, TheProfileWeWriteImageMagickFinds) {
  const auto icc = test::RgbIccProfile();
  const Picture read = test::ReadWithMagick(EncodeJpeg(test::TestPicture(32, 32), {80, false, icc, {}}), "JPEG");
  EXPECT_EQ(read.IccProfile, icc);
}

TEST(JpegCodecTest, QualityIsEstimatedFromTheTables) {
  ScratchFolder folder;
  for (int quality : {5, 10, 25, 50, 75, 90, 95, 100}) {
    test::WriteBytes(folder.Path("q.jpg"), EncodeJpeg(test::TestPicture(16, 16), {quality, false, {}, {}}));
    // value_or(0) turns a missing estimate into a failure, since every quality tried is at least
    // 5. The same file name is rewritten on each pass.
    EXPECT_NEAR(ReadPicture(folder.Path("q.jpg")).JpegQuality.value_or(0), quality, 1) << quality;
  }
}

TEST(JpegCodecTest, ScaledDecodingGivesEighthsOfTheSize) {
  ScratchFolder folder;
  const std::string path = folder.Path("big.jpg");
  test::WriteBytes(path, EncodeJpeg(test::TestPicture(800, 600), {85, false, {}, {}}));
  // 800 × 600 in eighths: 1 gives 100 × 75, 3 gives 300 × 225, and 8 gives the full size.
  for (int eighths : {1, 2, 3, 8}) {
    const Picture picture = DecodeJpegFile(path, eighths);
    EXPECT_EQ(picture.Width(), 100 * eighths) << eighths;
    EXPECT_EQ(picture.Height(), 75 * eighths) << eighths;
  }
}

TEST(JpegCodecTest, ThumbnailScaleIsTheSmallestThatCoversTheFittedSize) {
  struct Case {
    int Width, Height, Eighths;
  };
  const Case cases[] = {
      {6000, 4000, 1},  // 750 × 500 covers 64 × 43
      {512, 384, 1},    // 64 × 48 exactly
      {513, 385, 1},    // 65 × 49 (rounded up)
      {400, 300, 2},    // 1/8 would give 50 × 38, less than 64 × 48
      {100, 75, 6},     // 75 × 57 covers 64 × 48
      {64, 48, 8},
      {30, 20, 8},      // never enlarged
      {4000, 100, 1},   // fitted to 64 × 2
  };
  // The fitted size is the picture shrunk into 64 × 48 keeping its shape. The expected answer is
  // the smallest n whose n/8 decode is at least that size.
  for (const Case& c : cases) EXPECT_EQ(EighthsToCover(c.Width, c.Height, 64, 48), c.Eighths) << c.Width << "x" << c.Height;
}

TEST(JpegCodecTest, AThumbnailReportsTheFullSize) {
  ScratchFolder folder;
  const std::string path = folder.Path("photo.jpg");
  test::WriteBytes(path, EncodeJpeg(test::TestPicture(1024, 768), {85, false, {}, {}}));
  // 1024 × 768 at 1/8 is 128 × 96, which already covers 64 × 48. The thumbnail is therefore the
  // scaled decode, not shrunk further to 64 × 48, and the full size is reported beside it.
  const Thumbnail thumbnail = ReadThumbnail(path, 64, 48);
  EXPECT_EQ(thumbnail.FullWidth, 1024);
  EXPECT_EQ(thumbnail.FullHeight, 768);
  EXPECT_EQ(thumbnail.Picture.Width(), 128);
  EXPECT_EQ(thumbnail.Picture.Height(), 96);
}

TEST(JpegCodecTest, GreyJpegsAreEightBit) {
  ScratchFolder folder;
  const std::string path = folder.Path("grey.jpg");
  std::vector<std::uint8_t> jpeg;
  {
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = 8;
    info.image_height = 8;
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    // Every sample is 77, so each pixel should read back near 77 in every channel; only red is
    // checked.
    std::vector<JSAMPLE> row(8, 77);
    for (int y = 0; y < 8; ++y) {
      JSAMPROW rows[1] = {row.data()};
      jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg.assign(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
  }
  test::WriteBytes(path, jpeg);
  const Picture picture = ReadPicture(path);
  EXPECT_EQ(picture.BitsPerPixel, 8);
  EXPECT_NEAR(RedOf(picture.Colour.PixelAt(3, 3)), 77, 1);
  // The header read must report the same 8 bits without decoding the picture.
  EXPECT_EQ(ReadPictureHeader(path).BitsPerPixel, 8);
}

}  // namespace
}  // namespace stampora
