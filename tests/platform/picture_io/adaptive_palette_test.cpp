/*
 * Tests QuantizeAdaptive, which reduces a Surface to an IndexedPicture of at most the given number
 * of colours. It can dither, and it can be given colours that must be kept. ToSurface turns a
 * result back into pixels, so exactness and error can be measured against the source.
 */
#include "platform/picture_io/adaptive_palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/picture_io/colour_reduction.h"
#include "platform/picture_io/picture_error.h"
#include "tests/platform/picture_io/picture_test_support.h"
#include "tests/support/test_host.h"

namespace stampora {
namespace {

std::set<Colour> ColoursOf(const Surface& picture) {
  std::set<Colour> colours;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) colours.insert(picture.PixelAt(x, y));
  return colours;
}

TEST(AdaptivePaletteTest, APictureOfFewColoursKeepsThemExactly) {
  // A watermark's flat colours on a small picture: 3 colours, and 200.
  Surface few = test::Filled(40, 30, MakeColour(200, 30, 60));
  // Rows 3 and 4 become white and a near-black, so the picture holds exactly 3 colours.
  for (int x = 0; x < 40; ++x) few.SetPixel(x, 3, White), few.SetPixel(x, 4, MakeColour(1, 2, 3));
  Surface many(20, 10);
  // Pixel i sits at column i % 20, row i / 20; its red is i, so all 200 colours differ and the
  // whole 20 by 10 picture is filled.
  for (int i = 0; i < 200; ++i) many.SetPixel(i % 20, i / 20, MakeColour(i, 255 - i, (i * 37) % 256));
  for (const Surface& picture : {few, many}) {
    for (bool dither : {false, true}) {
      const IndexedPicture reduced = QuantizeAdaptive(picture, 256, dither);
      EXPECT_TRUE(IsValid(reduced));
      EXPECT_EQ(ToSurface(reduced), picture) << ColoursOf(picture).size() << " colours, dither " << dither;
    }
  }
}

TEST(AdaptivePaletteTest, PaletteSizeAndDithering) {
  const Surface photo = test::TestPicture(96, 64);
  // Palette limits from 2 up to 256 colours; the plain and dithered results must share one palette
  // and differ in their indices.
  for (int colours : {2, 16, 255, 256}) {
    const IndexedPicture plain = QuantizeAdaptive(photo, colours, false);
    const IndexedPicture dithered = QuantizeAdaptive(photo, colours, true);
    EXPECT_LE(plain.Palette.size(), static_cast<std::size_t>(colours));
    EXPECT_EQ(plain.Palette, dithered.Palette) << "dithering changes the remapping, not the palette";
    EXPECT_NE(plain.Indices, dithered.Indices) << colours;
    EXPECT_TRUE(IsValid(plain) && IsValid(dithered));
    EXPECT_EQ(plain.Width, 96);
    EXPECT_EQ(plain.Height, 64);
  }
  // Dithering spends the 16 colours on a finer mix of them: closer on average
  // over a block than the nearest colours are.
  const auto blockError = [&](const IndexedPicture& reduced) {
    const Surface back = ToSurface(reduced);
    double error = 0;
    for (int y = 0; y + 4 <= 64; y += 4)
      for (int x = 0; x + 4 <= 96; x += 4)
        for (int c = 0; c < 3; ++c) {
          int sum = 0;
          for (int dy = 0; dy < 4; ++dy)
            for (int dx = 0; dx < 4; ++dx) sum += back.Row(y + dy)[(x + dx) * 3 + c] - photo.Row(y + dy)[(x + dx) * 3 + c];
          error += std::abs(sum) / 16.0;
        }
    return error;
  };
  EXPECT_LT(blockError(QuantizeAdaptive(photo, 16, true)), blockError(QuantizeAdaptive(photo, 16, false)));
}

TEST(AdaptivePaletteTest, KeptColoursAreInThePaletteExactly) {
  const std::vector<Colour> system = WindowsSystemPalette();
  // All 20 system colours must appear among at most 256 entries.
  const IndexedPicture reduced = QuantizeAdaptive(test::TestPicture(96, 64), 256, false, system);
  ASSERT_LE(reduced.Palette.size(), 256u);
  for (Colour colour : system)
    EXPECT_NE(std::find(reduced.Palette.begin(), reduced.Palette.end(), colour), reduced.Palette.end()) << std::hex << colour;
  // Sixteen entries cannot hold 20 kept colours, so the request is refused.
  EXPECT_THROW(QuantizeAdaptive(test::TestPicture(8, 8), 16, false, system), PictureError);
}

}  // namespace
}  // namespace stampora
