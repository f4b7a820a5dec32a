/*
 * Tests Surface, stored as BGR rows padded to a multiple of four bytes, which start black, copy
 * deeply and are empty once moved from, together with the helpers that draw from one surface into
 * another: SmoothResize, NearestResize, CopySurfaceRect and TileWithGap. Ramp gives each pixel its
 * own position as colour, so a test can tell which source pixel landed where.
 */
#include "engine/surface.h"

#include <gtest/gtest.h>

#include "tests/support/test_host.h"

namespace stampora {
namespace {

using test::Filled;

// A picture whose pixel (x, y) has blue x, green y, red 7.
Surface Ramp(int width, int height) {
  // MakeColour takes red, green and blue, so red is 7, green y and blue x.
  Surface s(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) s.SetPixel(x, y, MakeColour(7, y, x));
  return s;
}

TEST(SurfaceTest, RowsAreBgrPaddedToFourBytesAndStartBlack) {
  for (int width : {1, 2, 3, 4, 5}) {
    Surface s(width, 2);
    // The padding is width % 4 bytes: widths 1, 2, 3 and 5 give strides 4, 8, 12 and 16.
    EXPECT_EQ(s.Stride(), width * 3 + width % 4);
    EXPECT_EQ(s.Stride() % 4, 0);
    EXPECT_EQ(test::CountNot(s, Black), 0);
  }
  Surface s(2, 2);
  s.SetPixel(1, 1, MakeColour(10, 20, 30));
  const std::uint8_t* p = s.Row(1) + 3;
  EXPECT_EQ(p[0], 30);  // blue first
  EXPECT_EQ(p[1], 20);
  EXPECT_EQ(p[2], 10);
}

TEST(SurfaceTest, NegativeOrZeroSizesGiveAnEmptySurfaceAndHugeOnesAreRefused) {
  EXPECT_TRUE(Surface(0, 10).Empty());
  EXPECT_TRUE(Surface(-5, 10).Empty());
  // Ten billion pixels must throw SurfaceTooLarge instead of being allocated.
  EXPECT_THROW(Surface(100000, 100000), SurfaceTooLarge);
}

TEST(SurfaceTest, CopiesAreDeepAndMovedFromSurfacesAreEmpty) {
  Surface large = Ramp(8, 6), small = Ramp(3, 2);
  Surface copy = large;
  copy.SetPixel(0, 0, White);
  EXPECT_NE(large.PixelAt(0, 0), White);
  // Assigning into a larger or a smaller surface must take over the source's size and stride.
  copy = small;  // into memory that was larger
  EXPECT_EQ(copy, small);
  EXPECT_EQ(copy.Stride(), small.Stride());
  copy = large;  // and larger again
  EXPECT_EQ(copy, large);
  Surface moved = std::move(copy);
  EXPECT_EQ(moved, large);
  EXPECT_TRUE(copy.Empty());  // NOLINT: checking the moved-from state on purpose
  EXPECT_EQ(copy.Width(), 0);
}

TEST(SmoothResizeTest, SamplesAtJTimesSourceWidthMinusOneOverDestinationWidth) {
  Surface source(3, 1);
  source.SetPixel(0, 0, MakeColour(0, 0, 0));
  source.SetPixel(1, 0, MakeColour(100, 0, 0));
  source.SetPixel(2, 0, MakeColour(200, 0, 0));
  Surface destination(4, 1);
  // Sampling position j·(3 − 1)/4 lands between two source pixels and interpolates them linearly:
  // 0.5 gives 50.
  SmoothResize(source, destination);
  // x = 0, 0.5, 1, 1.5
  EXPECT_EQ(RedOf(destination.PixelAt(0, 0)), 0);
  EXPECT_EQ(RedOf(destination.PixelAt(1, 0)), 50);
  EXPECT_EQ(RedOf(destination.PixelAt(2, 0)), 100);
  EXPECT_EQ(RedOf(destination.PixelAt(3, 0)), 150);
}

TEST(SmoothResizeTest, EdgeSizes) {
  const Surface ramp = Ramp(5, 4);
  Surface same(5, 4);
  SmoothResize(ramp, same);
  EXPECT_EQ(same, ramp);

  Surface empty;
  SmoothResize(ramp, empty);
  EXPECT_TRUE(empty.Empty());

  Surface column = Ramp(1, 4), wide(3, 8);
  SmoothResize(column, wide);  // one pixel wide: nearest neighbour
  EXPECT_EQ(wide.PixelAt(2, 7), column.PixelAt(0, 3));
  EXPECT_EQ(wide.PixelAt(0, 1), column.PixelAt(0, 0));

  Surface row = Ramp(4, 1), tall(8, 3);
  SmoothResize(row, tall);  // one pixel high never reads below the source
  EXPECT_EQ(tall.PixelAt(0, 2), row.PixelAt(0, 0));

  // A 1 × 1 destination samples only position 0, the source's top-left pixel.
  Surface tiny(1, 1);
  SmoothResize(ramp, tiny);
  EXPECT_EQ(tiny.PixelAt(0, 0), ramp.PixelAt(0, 0));
}

TEST(NearestResizeTest, PicksSourcePixels) {
  const Surface ramp = Ramp(2, 2);
  Surface big(4, 4);
  // Enlarging 2 × 2 to 4 × 4, each source pixel covers a 2 × 2 block.
  NearestResize(ramp, big);
  EXPECT_EQ(big.PixelAt(1, 1), ramp.PixelAt(0, 0));
  EXPECT_EQ(big.PixelAt(2, 3), ramp.PixelAt(1, 1));
}

TEST(CopySurfaceRectTest, CutsTheRectangleToBothSurfaces) {
  // Destination position and size, then source position.
  struct Case {
    int x, y, w, h, sx, sy;
    int firstX, firstY;  // the top-left destination pixel that is written
    int copied;          // pixels written in a black 4 × 4 destination from a white 4 × 3 source
  };
  // For example, a 3 × 3 rectangle at −1, −1 keeps its 2 × 2 part inside, 4 pixels; a source start
  // of −1 keeps one column of 2 rows, written at destination x 1.
  const Case cases[] = {
      {0, 0, 2, 2, 1, 1, 0, 0, 4},     // inside
      {3, 3, 5, 5, 0, 0, 3, 3, 1},     // cut by the destination
      {0, 0, 9, 9, 3, 2, 0, 0, 1},     // cut by the source
      {-1, -1, 3, 3, 0, 0, 0, 0, 4},   // negative destination position
      {0, 0, 2, 2, -1, 0, 1, 0, 2},    // negative source position
      {5, 0, 2, 2, 0, 0, 0, 0, 0},     // entirely outside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h << " from " << c.sx << "," << c.sy);
    const Surface source = Filled(4, 3, White);
    Surface destination(4, 4);
    CopySurfaceRect(source, destination, c.x, c.y, c.w, c.h, c.sx, c.sy);
    EXPECT_EQ(test::CountNot(destination, Black), c.copied);
    if (c.copied > 0) {
      EXPECT_EQ(destination.PixelAt(c.firstX, c.firstY), White);
    }
  }
}

TEST(CopySurfaceRectTest, CopiesThePixelsOfTheRectangle) {
  const Surface ramp = Ramp(6, 5);
  Surface destination(3, 3);
  // A 2 × 2 rectangle at destination 1, 1 taken from source 3, 2; pixel 0, 0 lies outside it and
  // stays black.
  CopySurfaceRect(ramp, destination, 1, 1, 2, 2, 3, 2);
  EXPECT_EQ(destination.PixelAt(1, 1), ramp.PixelAt(3, 2));
  EXPECT_EQ(destination.PixelAt(2, 2), ramp.PixelAt(4, 3));
  EXPECT_EQ(destination.PixelAt(0, 0), Black);
}

TEST(TileWithGapTest, RepeatsFromTheTopLeftCornerAndKeepsTheGaps) {
  const Surface tile = Ramp(3, 2);
  Surface seamless(7, 5);
  // Without a gap the tile repeats seamlessly, so pixel x, y comes from x % 3, y % 2.
  TileWithGap(tile, seamless, 0);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) ASSERT_EQ(seamless.PixelAt(x, y), tile.PixelAt(x % 3, y % 2));

  Surface gapped = Filled(9, 7, MakeColour(1, 2, 3));
  // A gap of 2 makes the period 3 + 2 by 2 + 2; pixel 7, 5 is offset 2, 1 in the second tile,
  // while column 3 and row 2 fall into gaps.
  TileWithGap(tile, gapped, 2);  // period 5 × 4
  EXPECT_EQ(gapped.PixelAt(0, 0), tile.PixelAt(0, 0));
  EXPECT_EQ(gapped.PixelAt(5, 4), tile.PixelAt(0, 0));
  EXPECT_EQ(gapped.PixelAt(7, 5), tile.PixelAt(2, 1));
  EXPECT_EQ(gapped.PixelAt(3, 0), MakeColour(1, 2, 3));  // gap column keeps what was there
  EXPECT_EQ(gapped.PixelAt(0, 2), MakeColour(1, 2, 3));
}

TEST(TileWithGapTest, NegativeGapsOverlapWithoutLoopingForever) {
  const Surface tile = Ramp(3, 3);
  Surface destination(10, 10);
  // The gap is larger than the tile; the test needs the call to return and the last pixel to hold
  // the tile's first pixel.
  TileWithGap(tile, destination, -50);
  EXPECT_EQ(destination.PixelAt(9, 9), tile.PixelAt(0, 0));
}

}  // namespace
}  // namespace stampora
