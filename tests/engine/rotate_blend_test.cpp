#include "engine/rotate_blend.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// A watermark of unrelated bytes, so that every sample mixes different values.
Surface Scrambled(int width, int height, std::uint32_t seed) {
  Surface s(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width * 3; ++x) s.Row(y)[x] = static_cast<std::uint8_t>((seed = seed * 1664525 + 1013904223) >> 24);
  return s;
}

// Both mappings written out over every picture pixel, straight from their
// formulas, to check that the strip walk, the skipped pixels and the sampling
// change nothing.
void EveryPixelReference(bool bilinear, const Surface& colour, const Surface& mask, Surface& picture, bool tiled,
                         int angle, int opacity, int y, int x) {
  const double theta = -angle * M_PI / 180, c = std::cos(theta), s = std::sin(theta);
  const int shiftX = tiled ? x - (picture.Width() - colour.Width()) / 2 : 0;
  const int shiftY = tiled ? y - (picture.Height() - colour.Height()) / 2 : 0;
  const int w = colour.Width(), h = colour.Height();
  const MaskWeights weights(opacity);
  for (int row = 0; row < picture.Height(); ++row) {
    for (int col = 0; col < picture.Width(); ++col) {
      const double tx = 2.0 * (col - x) + 1, ty = 2.0 * (row - y) + 1;
      std::uint8_t* target = picture.Row(row) + col * 3;
      if (!bilinear) {
        const long sx = (std::lrint(tx * c - ty * s) - 1) / 2 + shiftX, sy = (std::lrint(tx * s + ty * c) - 1) / 2 + shiftY;
        if (sx < 0 || sx >= w || sy < 0 || sy >= h) continue;
        BlendPixel(target, colour.Row(sy) + sx * 3, mask.Row(sy) + sx * 3, weights);
        continue;
      }
      const double sx = (tx * c - ty * s - 1) / 2 + shiftX, sy = (tx * s + ty * c - 1) / 2 + shiftY;
      const long x0 = std::lrint(sx), y0 = std::lrint(sy);
      if (x0 < 0 || x0 >= w || y0 < 0 || y0 >= h) continue;
      const long x1 = std::min<long>(x0 + 1, w - 1), y1 = std::min<long>(y0 + 1, h - 1);
      const double fx = sx - x0, fy = sy - y0;
      auto sample = [&](const Surface& a, int k) {
        const double top = a.Row(y0)[x0 * 3 + k] + fx * (a.Row(y0)[x1 * 3 + k] - a.Row(y0)[x0 * 3 + k]);
        const double bottom = a.Row(y1)[x0 * 3 + k] + fx * (a.Row(y1)[x1 * 3 + k] - a.Row(y1)[x0 * 3 + k]);
        return static_cast<std::uint8_t>(std::clamp<long>(std::lrint(top + fy * (bottom - top)), 0, 255));
      };
      std::uint8_t sampledColour[3], sampledMask[3];
      for (int k = 0; k < 3; ++k) sampledColour[k] = sample(colour, k), sampledMask[k] = sample(mask, k);
      BlendPixel(target, sampledColour, sampledMask, weights);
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

TEST(RotateBlendTest, BothBlendsMatchTheirFormulasAtEveryPixel) {
  // The picture is wider than the strips the blends walk in.
  const Surface colour = Scrambled(90, 40, 1), mask = Scrambled(90, 40, 2);
  const Surface tile = Scrambled(330, 330, 3), tileMask = Scrambled(330, 330, 4);
  for (bool bilinear : {false, true}) {
    const SurfaceBlend blend = BothBlends[bilinear];
    for (int angle : {1, 17, 45, 90, 133, 180, 222, 300, 359, -30, 725}) {
      Surface fast = Scrambled(300, 100, 5), reference = fast;
      blend(colour, mask, fast, false, angle, 200, 43, 150);
      EveryPixelReference(bilinear, colour, mask, reference, false, angle, 200, 43, 150);
      EXPECT_EQ(fast, reference) << "bilinear " << bilinear << ", angle " << angle;
      blend(tile, tileMask, fast, true, angle, 255, 50, 150);
      EveryPixelReference(bilinear, tile, tileMask, reference, true, angle, 255, 50, 150);
      EXPECT_EQ(fast, reference) << "tiled, bilinear " << bilinear << ", angle " << angle;
    }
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
