/*
 * Tests JpegBlocks, which works on a JPEG's stored coefficient blocks. It is built from the file's
 * bytes, ReadBlocks loads the blocks, DecodeArea and EncodeArea turn MCU-aligned areas into pixels
 * and back, and Encode writes the photo with an EXIF payload given by the caller. Coefficients are
 * read before and after with a test helper and changed blocks are counted per area: a redrawn area
 * may change, while every block outside it must stay as it was. This is checked across four
 * samplings and across progressive, arithmetic and restart coding. Further tests cover the small
 * picture, the kept ICC profile and the files refused with a reason.
 */
#include "platform/picture_io/jpeg_blocks.h"

#include <gtest/gtest.h>

#include "platform/picture_io/jpeg_codec.h"
#include "platform/picture_io/picture_error.h"
#include "tests/platform/picture_io/jpeg_fixtures.h"
#include "tests/platform/picture_io/picture_test_support.h"

namespace stampora {
namespace {

using test::JpegCoefficients;
using test::JpegMaking;

// Names a JpegMaking so that SCOPED_TRACE can say which sampling a failure came from.
struct Sampling {
  const char* Name;
  JpegMaking Making;
};

// s420 keeps JpegMaking's defaults and is labelled 4:2:0. 4:4:4 and 4:2:2 set the luma factors
// explicitly, and grey has a single component.
std::vector<Sampling> Samplings() {
  JpegMaking s444, s422, s420, grey;
  s444.LumaH = s444.LumaV = 1;
  s422.LumaH = 2, s422.LumaV = 1;
  grey.Grey = true;
  return {{"4:4:4", s444}, {"4:2:2", s422}, {"4:2:0", s420}, {"grey", grey}};
}

// Sizes that are no multiple of any MCU, so that the last MCUs are partial.
constexpr int PhotoWidth = 203, PhotoHeight = 141;

// DecodeJpegFile takes a path, so the bytes go through a scratch file whose folder lives only as
// long as this call. The result is the full decode that the area tests compare against.
Surface Decoded(const std::vector<std::uint8_t>& jpeg) {
  test::ScratchFolder folder;
  test::WriteBytes(folder.Path("photo.jpg"), jpeg);
  return DecodeJpegFile(folder.Path("photo.jpg")).Colour;
}

// The area rounded out to whole MCUs, cut at the picture's edge.
PixelArea McuArea(PixelArea area, const JpegBlocks& blocks) {
  // Left and Top round down, and Right and Bottom round up, to MCU multiples. With 16 × 16 MCUs,
  // {13, 21, 61, 45} becomes {0, 16, 64, 48}, and {170, 120, 203, 141} becomes {160, 112, 203,
  // 141}, since 208 and 144 are cut back to the photo's edge.
  area.Left = area.Left / blocks.McuWidth() * blocks.McuWidth();
  area.Top = area.Top / blocks.McuHeight() * blocks.McuHeight();
  area.Right = std::min(blocks.Width(), (area.Right + blocks.McuWidth() - 1) / blocks.McuWidth() * blocks.McuWidth());
  area.Bottom =
      std::min(blocks.Height(), (area.Bottom + blocks.McuHeight() - 1) / blocks.McuHeight() * blocks.McuHeight());
  return area;
}

// Half-open test: Right and Bottom are the first column and row outside the area.
bool Inside(const PixelArea& area, int x, int y) {
  return x >= area.Left && x < area.Right && y >= area.Top && y < area.Bottom;
}

// Counts the blocks that differ, inside and outside the areas (in pixels of
// the photo; a block belongs to the area its first pixel lies in).
struct BlockChanges {
  // Inside counts the blocks whose first pixel falls in any area, and Outside counts the rest. A
  // block counts once for each component it differs in.
  int Inside = 0, Outside = 0;
};
BlockChanges ChangedBlocks(const JpegCoefficients& before, const JpegCoefficients& after,
                           const std::vector<PixelArea>& areas) {
  BlockChanges changes;
  for (std::size_t c = 0; c < before.Components.size(); ++c) {
    const auto& a = before.Components[c];
    const auto& b = after.Components[c];
    // A block's size in photo pixels grows for subsampled components: with MaxH 2, a chroma H of 1
    // spans 16 pixels across and an H of 2 spans 8.
    const int blockWidth = 8 * before.MaxH / a.H, blockHeight = 8 * before.MaxV / a.V;
    for (int row = 0; row < a.HeightInBlocks; ++row) {
      for (int column = 0; column < a.WidthInBlocks; ++column) {
        // Blocks are compared whole, at the same column and row in after, whose geometry is
        // expected to match.
        if (a.Block(column, row) == b.Block(column, row)) continue;
        const bool inside = std::any_of(areas.begin(), areas.end(), [&](const PixelArea& area) {
          return Inside(area, column * blockWidth, row * blockHeight);
        });
        ++(inside ? changes.Inside : changes.Outside);
      }
    }
  }
  return changes;
}

// Two watermarks: one across MCU edges inside the photo, one running off its
// bottom-right corner; without colour, so that grey photos show them too.
void Draw(Surface& picture) {
  // The light rectangle spans x 13–60 and y 21–44, the pixels of the first area before McuArea
  // widens it. The dark one runs from (170, 120) to the photo's edges.
  for (int y = 21; y < 45; ++y)
    for (int x = 13; x < 61; ++x) picture.SetPixel(x, y, MakeColour(250, 250, 250));
  for (int y = 120; y < PhotoHeight; ++y)
    for (int x = 170; x < PhotoWidth; ++x) picture.SetPixel(x, y, MakeColour(20, 20, 20));
}

TEST(JpegBlocksTest, KeepsEveryBlockOutsideTheAreasAndRedrawsThoseInside) {
  for (const Sampling& sampling : Samplings()) {
    SCOPED_TRACE(sampling.Name);
    const std::vector<std::uint8_t> source =
        test::MakeJpeg(test::TestPicture(PhotoWidth, PhotoHeight), sampling.Making);
    JpegBlocks blocks(source);
    blocks.ReadBlocks();
    const std::vector<PixelArea> areas = {McuArea({13, 21, 61, 45}, blocks),
                                          McuArea({170, 120, PhotoWidth, PhotoHeight}, blocks)};
    Surface picture(PhotoWidth, PhotoHeight);
    // Only the areas are decoded into a blank picture; the rest keeps whatever Surface's
    // constructor put there.
    for (const PixelArea& area : areas) blocks.DecodeArea(area, picture);
    const Surface whole = Decoded(source);
    // expected is the blank picture with the areas pasted in from the full decode. Equality shows
    // both that the areas match the full decode and that DecodeArea wrote nothing outside them.
    Surface expected = picture;
    for (const PixelArea& area : areas) {
      CopySurfaceRect(whole, expected, area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top, area.Left,
                      area.Top);
    }
    EXPECT_EQ(picture, expected) << "the areas decode as in the whole photo";

    Draw(picture);
    for (const PixelArea& area : areas) blocks.EncodeArea(area, picture);
    // The EXIF payload is empty here; profile and EXIF handling are tested separately below.
    const std::vector<std::uint8_t> output = blocks.Encode({});
    const JpegCoefficients before = test::ReadCoefficients(source), after = test::ReadCoefficients(output);
    const BlockChanges changes = ChangedBlocks(before, after, areas);
    // Zero outside means that every block of every component not starting in an area keeps all its
    // coefficients through the rewrite.
    EXPECT_EQ(changes.Outside, 0);
    EXPECT_GT(changes.Inside, 0);
    ASSERT_EQ(after.Components.size(), before.Components.size());
    for (std::size_t c = 0; c < before.Components.size(); ++c) {
      EXPECT_EQ(after.Components[c].Quantiser, before.Components[c].Quantiser);
      EXPECT_EQ(after.Components[c].H, before.Components[c].H);
      EXPECT_EQ(after.Components[c].V, before.Components[c].V);
    }
    EXPECT_EQ(after.ColourSpace, before.ColourSpace);

    // Inside, the drawing shows, as closely as the photo's own tables allow.
    const Surface written = Decoded(output);
    Surface drawnWhole = whole;
    Draw(drawnWhole);
    Surface writtenAreas(PhotoWidth, PhotoHeight), drawnAreas(PhotoWidth, PhotoHeight);
    for (const PixelArea& area : areas) {
      const int w = area.Right - area.Left, h = area.Bottom - area.Top;
      CopySurfaceRect(written, writtenAreas, area.Left, area.Top, w, h, area.Left, area.Top);
      CopySurfaceRect(drawnWhole, drawnAreas, area.Left, area.Top, w, h, area.Left, area.Top);
    }
    // The areas are compared on otherwise blank surfaces, so unchanged pixels outside do not
    // dilute the mean; the whole-picture check then covers the rest as well.
    EXPECT_LT(test::MeanDifference(writtenAreas, drawnAreas), 2.0);
    EXPECT_LT(test::MeanDifference(written, drawnWhole), 2.0);
  }
}

TEST(JpegBlocksTest, ProgressiveArithmeticAndRestartPhotosKeepTheirCodingAndBlocks) {
  JpegMaking progressive, arithmetic, restarts;
  progressive.Progressive = true;
  arithmetic.Arithmetic = true;
  restarts.RestartInterval = 2;
  // Each making turns on one coding option. The output must keep that option, and keep its blocks
  // outside the area unchanged.
  for (const JpegMaking& making : {progressive, arithmetic, restarts}) {
    const std::vector<std::uint8_t> source = test::MakeJpeg(test::TestPicture(PhotoWidth, PhotoHeight), making);
    JpegBlocks blocks(source);
    blocks.ReadBlocks();
    const PixelArea area = McuArea({40, 40, 90, 70}, blocks);
    Surface picture(PhotoWidth, PhotoHeight);
    blocks.DecodeArea(area, picture);
    Draw(picture);
    blocks.EncodeArea(area, picture);
    const std::vector<std::uint8_t> output = blocks.Encode({});
    const JpegCoefficients before = test::ReadCoefficients(source), after = test::ReadCoefficients(output);
    EXPECT_EQ(after.Progressive, making.Progressive);
    EXPECT_EQ(after.Arithmetic, making.Arithmetic);
    // Only the restart making asks for an interval of 2; for the other two makings, their own
    // RestartInterval value must come back.
    EXPECT_EQ(after.RestartInterval, making.RestartInterval);
    const BlockChanges changes = ChangedBlocks(before, after, {area});
    EXPECT_EQ(changes.Outside, 0);
    EXPECT_GT(changes.Inside, 0);
  }
}

TEST(JpegBlocksTest, KeepsTheProfileAndWritesTheExifFirstInPlaceOfJfif) {
  JpegMaking making;
  making.Icc = test::RgbIccProfile();
  making.Exif = test::ExifWithOrientation(6);
  const std::vector<std::uint8_t> source = test::MakeJpeg(test::TestPicture(64, 48), making);
  JpegBlocks blocks(source);
  // The orientation is known right after construction, before ReadBlocks.
  EXPECT_EQ(blocks.Orientation(), 6);
  blocks.ReadBlocks();
  const std::vector<std::uint8_t> exif = test::ExifWithOrientation(1);
  // Encode replaces the source's EXIF, which has orientation 6, with the given payload.
  const std::vector<std::uint8_t> output = blocks.Encode(exif);
  // Start of image, then the APP1 segment with our payload.
  ASSERT_GT(output.size(), 6 + exif.size());
  EXPECT_EQ(output[2], 0xFF);
  EXPECT_EQ(output[3], 0xE1);
  EXPECT_TRUE(std::equal(exif.begin(), exif.end(), output.begin() + 6));
  test::ScratchFolder folder;
  test::WriteBytes(folder.Path("out.jpg"), output);
  // The ICC profile survives the rewrite byte for byte.
  EXPECT_EQ(DecodeJpegFile(folder.Path("out.jpg")).IccProfile, making.Icc);
  EXPECT_EQ(JpegBlocks(output).Orientation(), 1);
}

// Each 8 × 8 block's mean colour as one pixel.
Surface BlockMeans(const Surface& picture) {
  // Integer division drops any last partial block, so 640 × 400 gives 80 × 50 means. Each channel
  // is summed over 64 pixels and rounded by adding 32 before dividing.
  Surface means(picture.Width() / 8, picture.Height() / 8);
  for (int y = 0; y < means.Height(); ++y) {
    for (int x = 0; x < means.Width(); ++x) {
      int sum[3] = {};
      for (int dy = 0; dy < 8; ++dy)
        for (int dx = 0; dx < 8; ++dx)
          for (int k = 0; k < 3; ++k) sum[k] += picture.Row(y * 8 + dy)[(x * 8 + dx) * 3 + k];
      for (int k = 0; k < 3; ++k) means.Row(y)[x * 3 + k] = static_cast<std::uint8_t>((sum[k] + 32) / 64);
    }
  }
  return means;
}

// Gradients only: chroma sampled down twice over is then still close to the
// block means.
Surface Smooth(int width, int height) {
  // Red rises with x and green with y, while blue stays between 64 and 190, so no channel clips.
  Surface picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.SetPixel(x, y, MakeColour(x * 255 / width, y * 255 / height, (x + y) * 127 / (width + height) + 64));
  return picture;
}

TEST(JpegBlocksTest, TheSmallPictureIsThePhotoAtAnEighthOrWholeWhenSmall) {
  for (const Sampling& sampling : Samplings()) {
    SCOPED_TRACE(sampling.Name);
    const std::vector<std::uint8_t> source = test::MakeJpeg(Smooth(640, 400), sampling.Making);
    JpegBlocks blocks(source);
    blocks.ReadBlocks();
    // With 40, the result is compared with the 80 × 50 block means of the full decode; with 80, it
    // must equal the full decode exactly.
    const Surface small = blocks.SmallPicture(40);
    const Surface whole = Decoded(source);
    EXPECT_LT(test::MeanDifference(small, BlockMeans(whole)), 2.0);
    EXPECT_EQ(blocks.SmallPicture(80), whole);
  }
}

TEST(JpegBlocksTest, PhotosWhoseBlocksCannotBeKeptSayWhy) {
  const Surface picture = test::TestPicture(64, 48);
  JpegMaking cmyk;
  cmyk.Cmyk = true;
  const std::vector<std::uint8_t> plain = test::MakeJpeg(picture, {});
  const std::vector<std::uint8_t> large = test::MakeJpeg(test::TestPicture(400, 300), {});
  // Keeps the first two thirds of a 400 × 300 photo's bytes, so the file stops partway through.
  const std::vector<std::uint8_t> truncated(large.begin(), large.begin() + static_cast<long>(large.size() * 2 / 3));
  const struct {
    const char* Name;
    std::vector<std::uint8_t> Bytes;
    const char* Says;
  } refused[] = {
      {"CMYK", test::MakeJpeg(picture, cmyk), "CMYK"},
      {"12-bit", test::WithPrecision(plain, 12), "precision 12"},
      {"PNG", {0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13}, "damaged or of a kind"},
  };
  // These three files must be refused by the constructor itself, each with its reason in the
  // message.
  for (const auto& file : refused) {
    try {
      JpegBlocks blocks(file.Bytes);
      ADD_FAILURE() << file.Name << " was taken";
    } catch (const PictureError& error) {
      EXPECT_NE(std::string(error.what()).find(file.Says), std::string::npos) << file.Name << ": " << error.what();
    }
  }
  // The cut photo is built outside the try block: the constructor must accept it, and only
  // ReadBlocks, which reads the data, may fail.
  JpegBlocks cut(truncated);
  try {
    cut.ReadBlocks();
    ADD_FAILURE() << "a photo cut in half was read";
  } catch (const PictureError& error) {
    EXPECT_NE(std::string(error.what()).find("damaged"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace stampora
