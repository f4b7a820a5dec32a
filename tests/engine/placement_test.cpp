/*
 * Checks PlaceWatermark, which draws a watermark through its mask onto a picture according to a
 * WatermarkPlacement and leaves in the colour surface the watermark it drew. Place builds a black
 * W × H picture and an all-white w × h watermark and mask, and passes copies as the untouched
 * sources. DrawnBounds then measures the box of non-black pixels, so each case can compare the
 * position and size drawn with the size of the colour surface.
 */
#include "engine/placement.h"

#include <gtest/gtest.h>

#include "tests/support/test_host.h"

namespace stampora {
namespace {

using test::CountNot;
using test::Filled;

// The bounding box of the pixels that differ from black.
struct Bounds {
  // Starts inverted, with 1 << 30 as the empty left and top, until a non-black pixel is found.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // right and bottom inclusive
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

Bounds DrawnBounds(const Surface& picture) {
  Bounds b;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      if (picture.PixelAt(x, y) != Black) {
        b.left = std::min(b.left, x), b.right = std::max(b.right, x);
        b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
      }
  return b;
}

struct Placed {
  Surface picture;
  Surface colour;  // what was drawn
};

Placed Place(int W, int H, int w, int h, WatermarkPlacement placement) {
  // colour and mask are changed in place, so separate copies are kept as the sources.
  Placed result{Surface(W, H), Filled(w, h, White)};
  Surface mask = Filled(w, h, White);
  const Surface source = result.colour, maskSource = mask;
  PlaceWatermark(result.picture, result.colour, mask, source, maskSource, placement);
  return result;
}

TEST(PlaceWatermarkTest, FitsWatermarksThatRunOverAnEdge) {
  struct Case {
    const char* what;
    int W, H, w, h;
    double cx, cy;
    int left, top, width, height;
  };
  // A watermark that runs over an edge is shrunk and keeps its shape. For example, 300 × 60 on a
  // picture 100 wide becomes 100 × 20 with top 40 − 10 = 30, and a centre of 0 on 1000 × 500
  // leaves 100 × 50 with top 250 − 25 = 225. The width never goes below 20, so a centre far
  // outside ends as 20 × 10 at the nearest edge.
  const Case cases[] = {
      {"inside, centred", 100, 50, 20, 10, 0.5, 0.5, 40, 20, 20, 10},
      {"far right: 20 × 10 on the right edge", 1000, 500, 200, 100, 2.0, 0.5, 980, 245, 20, 10},
      {"wider than the picture at the centre", 100, 80, 300, 60, 0.5, 0.5, 0, 30, 100, 20},
      {"would be narrower than 20", 100, 100, 40, 10, 1.05, 0.5, 80, 48, 20, 5},
      {"over the left edge", 1000, 500, 200, 100, 0.0, 0.5, 0, 225, 100, 50},
      {"over the top edge", 1000, 500, 200, 100, 0.5, 0.0, 450, 0, 100, 50},
      {"over the bottom edge", 1000, 500, 200, 100, 0.5, 1.0, 450, 450, 100, 50},
      {"far outside, hostile centre", 1000, 500, 200, 100, 1e300, -1e300, 980, 0, 20, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Placed placed = Place(c.W, c.H, c.w, c.h, {c.cx, c.cy});
    const Bounds b = DrawnBounds(placed.picture);
    EXPECT_EQ(b.left, c.left);
    EXPECT_EQ(b.top, c.top);
    EXPECT_EQ(b.Width(), c.width);
    EXPECT_EQ(b.Height(), c.height);
    EXPECT_EQ(placed.colour.Width(), c.width);
    EXPECT_EQ(placed.colour.Height(), c.height);
  }
}

TEST(PlaceWatermarkTest, TurnsAboutTheWatermarksOwnCentre) {
  // 40 × 10 at the centre of 100 × 100, turned 90°: 10 wide, 40 high, same centre.
  const Placed placed = Place(100, 100, 40, 10, {0.5, 0.5, false, 0, 90});
  const Bounds b = DrawnBounds(placed.picture);
  EXPECT_EQ(b.Width(), 10);
  EXPECT_EQ(b.Height(), 40);
  EXPECT_NEAR((b.left + b.right) / 2.0, 49.5, 1);
  EXPECT_NEAR((b.top + b.bottom) / 2.0, 49.5, 1);
  // Fast and full quality cover the same pixels.
  const Placed fast = Place(100, 100, 40, 10, {0.5, 0.5, false, 0, 90, 255, true});
  EXPECT_EQ(CountNot(fast.picture, Black), 400);
}

TEST(PlaceWatermarkTest, TilingCoversThePictureWhateverTheCentre) {
  for (int angle : {0, 45, 360}) {
    SCOPED_TRACE(angle);
    // Even with centres far outside the picture, every pixel ends up the same colour from the
    // tiles.
    const Placed placed = Place(60, 40, 7, 5, {3.0, -2.0, true, 0, angle});
    EXPECT_EQ(CountNot(placed.picture, MakeColour(254, 254, 254)), 0);
    EXPECT_EQ(placed.colour.Width(), 7);  // the tile itself; the square is never built
  }
}

TEST(PlaceWatermarkTest, TileGapsStayUncoveredAndTheGridIsCentred) {
  // Square side Round(sqrt(2) × 30) = 42, its corner at 15 − 21 = −6: tiles of
  // 4 with gap 2 start at −6, 0, 6, … so columns 4, 5, 10, 11 … stay black.
  const Placed placed = Place(30, 30, 4, 4, {0.5, 0.5, true, 2, 0});
  // Over the first 12 columns the pattern repeats every 6: four covered, then two black.
  for (int x = 0; x < 12; ++x) {
    const bool gap = x % 6 >= 4;
    EXPECT_EQ(placed.picture.PixelAt(x, 0) == Black, gap) << x;
  }
}

TEST(PlaceWatermarkTest, EmptyPicturesAndWatermarksAreLeftAlone) {
  // Empty pictures, and 1 × 1 pictures under a rotation or tiling, must not throw.
  EXPECT_NO_THROW(Place(0, 0, 10, 10, {}));
  EXPECT_NO_THROW(Place(1, 1, 10, 10, {0.5, 0.5, false, 0, 30}));
  EXPECT_NO_THROW(Place(1, 1, 10, 10, {0.5, 0.5, true, 0, 30}));
  const Placed nothing = Place(10, 10, 0, 0, {});
  // A watermark of size zero draws nothing.
  EXPECT_EQ(CountNot(nothing.picture, Black), 0);
}

}  // namespace
}  // namespace stampora
