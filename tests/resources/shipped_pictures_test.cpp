// Every shipped picture read back by the program's own readers, as the
// gallery, the frame panel and the editor will read them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <numeric>

#include "platform/paths/path_parts.h"
#include "platform/picture_io/file_bytes.h"
#include "platform/picture_io/file_picture_source.h"
#include "platform/picture_io/picture_reader.h"
#include "tests/resources/shipped_folders.h"

namespace stampora {
namespace {

namespace fs = std::filesystem;
using test::DataFolder;
using test::FilesIn;

std::uint8_t AlphaAt(const Picture& picture, int x, int y) {
  return picture.Alpha[static_cast<std::size_t>(y) * picture.Width() + x];
}

double ShareOf(const Picture& picture, const std::function<bool(std::uint8_t)>& counts) {
  return static_cast<double>(std::count_if(picture.Alpha.begin(), picture.Alpha.end(), counts)) /
         picture.Alpha.size();
}

// The longer side of the box around the pixels at least half covered.
int InkSpan(const Picture& picture) {
  int left = picture.Width(), right = -1, top = picture.Height(), bottom = -1;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (AlphaAt(picture, x, y) < 128) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  return std::max(right - left + 1, bottom - top + 1);
}

TEST(GalleryPicturesTest, NineCategoriesOfEightToTwelvePicturesAndNoUserFolder) {
  for (const std::string& category : test::GalleryCategories) {
    const auto files = FilesIn(DataFolder + "Example/" + category);
    EXPECT_GE(files.size(), 8u) << category;
    EXPECT_LE(files.size(), 12u) << category;
  }
  // The user's own category is made when the user first adds a picture.
  EXPECT_FALSE(fs::exists(DataFolder + "Example/User"));
}

TEST(GalleryPicturesTest, EachIsAPngWithAlphaThatFillsItsThumbnail) {
  for (const std::string& category : test::GalleryCategories) {
    for (const std::string& path : FilesIn(DataFolder + "Example/" + category)) {
      SCOPED_TRACE(path);
      EXPECT_TRUE(test::PassesGalleryFilter(path));
      const Picture picture = ReadPicture(path);
      EXPECT_EQ(picture.Format, PictureFormat::Png);
      EXPECT_EQ(picture.BitsPerPixel, 32);
      ASSERT_TRUE(picture.HasAlpha());
      const int longer = std::max(picture.Width(), picture.Height());
      EXPECT_GE(longer, 200);
      EXPECT_LE(longer, 512);
      // Clear around the mark, so that it sits on any photo; a mark that
      // reaches across its picture, with enough ink to read in the gallery's
      // 66 × 66 box.
      EXPECT_EQ(AlphaAt(picture, 0, 0), 0);
      EXPECT_GT(ShareOf(picture, [](std::uint8_t a) { return a == 0; }), 0.01);
      EXPECT_GT(ShareOf(picture, [](std::uint8_t a) { return a >= 128; }), 0.03);
      EXPECT_GE(InkSpan(picture), 0.8 * longer);
      // Seen as a watermark: the colour on white and the alpha as the mask.
      EXPECT_TRUE(FilePictureSource().LoadWatermark(path));
    }
  }
}

TEST(FramePatternsTest, ADozenPhotoSizedRunLengthTargasWithAlphaClearInTheMiddle) {
  const auto files = FilesIn(DataFolder + "pattern");
  EXPECT_GE(files.size(), 10u);
  EXPECT_LE(files.size(), 14u);
  for (const std::string& path : files) {
    SCOPED_TRACE(path);
    EXPECT_EQ(LowerExtension(path), ".vek");
    // Image type 10: run-length true colour.
    EXPECT_EQ(ReadFileHead(path, 3).at(2), 10);
    const Picture picture = ReadPicture(path);
    EXPECT_EQ(picture.Format, PictureFormat::Tga);
    EXPECT_EQ(picture.BitsPerPixel, 32);
    ASSERT_TRUE(picture.HasAlpha());
    EXPECT_EQ(picture.Width(), 1600);
    EXPECT_EQ(picture.Height(), 1200);
    // The photo shows through the middle half; the frame covers some of the
    // outer tenth on every side.
    int coveredMiddle = 0;
    for (int y = 300; y < 900; y += 2)
      for (int x = 400; x < 1200; x += 2) coveredMiddle += AlphaAt(picture, x, y) > 0;
    EXPECT_EQ(coveredMiddle, 0);
    for (const auto& [x, y, dx, dy] : {std::array{0, 0, 1, 0}, std::array{0, 1080, 1, 0}, std::array{0, 0, 0, 1},
                                       std::array{1440, 0, 0, 1}}) {
      int covered = 0;
      for (int i = 0; i < (dx ? 1600 : 1200); ++i)
        for (int j = 0; j < (dx ? 120 : 160); ++j)
          covered += AlphaAt(picture, x + i * dx + j * dy, y + i * dy + j * dx) > 128;
      EXPECT_GT(covered, 0) << "the side at " << x << ", " << y;
    }
    // What the frame panel requires of a pattern.
    FilePictureSource source;
    const auto pattern = source.LoadPattern(path);
    ASSERT_TRUE(pattern) << source.LastError();
    EXPECT_EQ(pattern->Alpha.Width(), 1600);
  }
}

// How much two neighbouring columns (or rows) of the picture differ: the mean
// of the channels' absolute differences.
double ColumnStep(const Surface& picture, int a, int b) {
  long long sum = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint8_t* row = picture.Row(y);
    for (int c = 0; c < 3; ++c) sum += std::abs(row[3 * a + c] - row[3 * b + c]);
  }
  return static_cast<double>(sum) / (3.0 * picture.Height());
}

Surface Turned(const Surface& picture) {
  Surface turned(picture.Height(), picture.Width());
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) turned.SetPixel(y, x, picture.PixelAt(x, y));
  return turned;
}

// Where the last column meets the first when the texture repeats, the step
// is no larger than the steps between neighbours inside. The same for rows.
bool TilesWithoutASeam(const Surface& texture) {
  for (const Surface& picture : {texture, Turned(texture)}) {
    double largestInner = 0;
    for (int x = 0; x + 1 < picture.Width(); ++x) largestInner = std::max(largestInner, ColumnStep(picture, x, x + 1));
    if (ColumnStep(picture, picture.Width() - 1, 0) > largestInner) return false;
  }
  return true;
}

TEST(TexturesTest, TheSeamCheckFindsASeam) {
  // A smooth ramp from left to right: every inner step is small, the wrap a cliff.
  Surface ramp(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) ramp.SetPixel(x, y, MakeColour(x * 4, 100, 100));
  EXPECT_FALSE(TilesWithoutASeam(ramp));
  EXPECT_FALSE(TilesWithoutASeam(Turned(ramp)));
  Surface flat(64, 64);
  flat.Fill(MakeColour(10, 20, 30));
  EXPECT_TRUE(TilesWithoutASeam(flat));
}

TEST(TexturesTest, ADozenSquaresThatTileWithoutASeam) {
  const auto files = FilesIn(DataFolder + "Texture");
  EXPECT_GE(files.size(), 10u);
  EXPECT_LE(files.size(), 14u);
  for (const std::string& path : files) {
    SCOPED_TRACE(path);
    EXPECT_TRUE(test::PassesGalleryFilter(path));
    const Picture picture = ReadPicture(path);
    EXPECT_EQ(picture.Width(), picture.Height());
    EXPECT_GE(picture.Width(), 128);
    EXPECT_LE(picture.Width(), 256);
    EXPECT_TRUE(TilesWithoutASeam(picture.Colour));
    EXPECT_TRUE(FilePictureSource().LoadTexture(path));
  }
}

TEST(DefaultWatermarkTest, ReadsAsAPictureAndAMaskOfTheSameSize) {
  FilePictureSource source;
  const auto watermark = source.LoadWatermark(DataFolder + "Watermark.png");
  ASSERT_TRUE(watermark) << source.LastError();
  const Surface& mask = watermark->Mask;
  ASSERT_EQ(mask.Width(), watermark->Colour.Width());
  ASSERT_EQ(mask.Height(), watermark->Colour.Height());
  EXPECT_GE(std::max(mask.Width(), mask.Height()), 200);
  int clear = 0, solid = 0, whiteWhereClear = 0;
  for (int y = 0; y < mask.Height(); ++y) {
    for (int x = 0; x < mask.Width(); ++x) {
      const Colour m = mask.PixelAt(x, y);
      clear += m == Black;
      solid += RedOf(m) >= 200;
      whiteWhereClear += m == Black && watermark->Colour.PixelAt(x, y) == White;
    }
  }
  EXPECT_GT(solid, mask.Width() * mask.Height() / 20);
  EXPECT_GT(clear, mask.Width() * mask.Height() / 20);
  // Where the mask is clear the picture is the white it was flattened on.
  EXPECT_EQ(whiteWhereClear, clear);
}

}  // namespace
}  // namespace stampora
