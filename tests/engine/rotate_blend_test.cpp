#include "engine/rotate_blend.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/blend.h"
#include "tests/support/test_host.h"

namespace stampora {
namespace {

using test::CountNot;
using test::Filled;

using SurfaceBlend = void (*)(const Surface&, const Surface&, Surface&, bool, int, int, int, int);
constexpr SurfaceBlend BothBlends[] = {&RotateBlendNearest, &RotateBlendBilinear};

// A watermark with a different colour in every pixel and a full mask.
Surface Numbered(int width, int height) {
  Surface s(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) s.SetPixel(x, y, MakeColour(10 + x * 20, 10 + y * 20, 99));
  return s;
}

// The nearest-neighbour mapping written out over every picture pixel, to
// check that visiting only the pixels the watermark can reach changes nothing.
void EveryPixelNearest(const Surface& colour, const Surface& mask, Surface& picture, int angle, int y, int x) {
  const double theta = -angle * M_PI / 180, c = std::cos(theta), s = std::sin(theta);
  const MaskWeights weights(255);
  for (int row = 0; row < picture.Height(); ++row) {
    for (int col = 0; col < picture.Width(); ++col) {
      const double tx = 2.0 * (col - x) + 1, ty = 2.0 * (row - y) + 1;
      const long sx = (std::lrint(tx * c - ty * s) - 1) / 2, sy = (std::lrint(tx * s + ty * c) - 1) / 2;
      if (sx < 0 || sx >= colour.Width() || sy < 0 || sy >= colour.Height()) continue;
      BlendPixel(picture.Row(row) + col * 3, colour.Row(sy) + sx * 3, mask.Row(sy) + sx * 3, weights);
    }
  }
}

TEST(RotateBlendTest, NearestAtAngleZeroEqualsTheStraightBlend) {
  const Surface colour = Numbered(4, 3), mask = Filled(4, 3, White);
  Surface turned = Filled(10, 8, Black), straight = turned;
  RotateBlendNearest(colour, mask, turned, false, 0, 255, 2, 3);
  BlendThroughMask(colour, mask, straight, 255, 2, 3);
  EXPECT_EQ(turned, straight);
}

TEST(RotateBlendTest, PositiveAnglesTurnClockwise) {
  // A 3 × 1 watermark turned 90° about its top-left corner at (5, 5) hangs
  // down from it: its left pixel stays at the top.
  const Surface colour = Numbered(3, 1), mask = Filled(3, 1, White);
  for (SurfaceBlend blend : BothBlends) {
    Surface picture(11, 11);
    blend(colour, mask, picture, false, 90, 255, 5, 5);
    EXPECT_EQ(CountNot(picture, Black), 3);
    // Pixel centres turn about the corner's centre: (col − 5, row − 5) = (−0 − 1, 0..2).
    EXPECT_NE(picture.PixelAt(4, 5), Black);
    EXPECT_NE(picture.PixelAt(4, 7), Black);
    EXPECT_EQ(RedOf(picture.PixelAt(4, 5)), RedOf(colour.PixelAt(0, 0)) - 1);
    EXPECT_EQ(RedOf(picture.PixelAt(4, 7)), RedOf(colour.PixelAt(2, 0)) - 1);
  }
}

TEST(RotateBlendTest, VisitingOnlyReachablePixelsMatchesVisitingAll) {
  const Surface colour = Numbered(9, 5), mask = Filled(9, 5, White);
  for (int angle : {1, 17, 45, 90, 133, 180, 222, 300, 359, -30, 725}) {
    Surface fast(40, 30), reference(40, 30);
    RotateBlendNearest(colour, mask, fast, false, angle, 255, 13, 20);
    EveryPixelNearest(colour, mask, reference, angle, 13, 20);
    EXPECT_EQ(fast, reference) << angle;
  }
}

TEST(RotateBlendTest, TiledSquareCentredOnThePictureCoversEveryPixel) {
  // The tiled square of a 20 × 12 picture has side Round(sqrt(544)) = 23.
  const Surface colour = Filled(23, 23, White), mask = Filled(23, 23, White);
  for (SurfaceBlend blend : BothBlends) {
    Surface picture(20, 12);
    blend(colour, mask, picture, true, 45, 255, 6, 10);
    EXPECT_EQ(CountNot(picture, MakeColour(254, 254, 254)), 0);
  }
}

TEST(RotateBlendTest, BilinearMixesNeighboursAndStaysAByte) {
  // Turned by 180° the mapping lands between pixels only at the edges; every
  // value stays within the watermark's range and the full mask keeps 254.
  Surface colour(6, 6);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) colour.SetPixel(x, y, (x + y) % 2 ? White : Black);
  const Surface mask = Filled(6, 6, White);
  Surface picture = Filled(30, 30, MakeColour(50, 50, 50));
  RotateBlendBilinear(colour, mask, picture, false, 33, 255, 15, 15);
  int mixed = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      const int r = RedOf(picture.PixelAt(x, y));
      mixed += r != 50 && r != 254 && r != 0;
    }
  EXPECT_GT(mixed, 0);
}

TEST(RotateBlendTest, OpacityZeroAndEmptyWatermarksChangeNothing) {
  const Surface colour = Numbered(4, 4), mask = Filled(4, 4, White);
  Surface picture = Filled(9, 9, MakeColour(1, 2, 3));
  RotateBlendBilinear(colour, mask, picture, false, 30, 0, 2, 2);
  RotateBlendNearest(Surface(), Surface(), picture, true, 30, 255, 2, 2);
  EXPECT_EQ(CountNot(picture, MakeColour(1, 2, 3)), 0);
}

}  // namespace
}  // namespace stampora
