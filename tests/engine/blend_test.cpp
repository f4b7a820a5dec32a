/*
 * Checks the blending primitives. WeightedDelta scales a channel difference by an 8-bit weight,
 * and BlendThroughMask uses it to lay a colour surface over a picture through a per-channel mask
 * at an offset. BlurPass and SoftenSurface blur a surface in place. Most cases use one-pixel
 * surfaces so that each expected value can be worked out by hand.
 */
#include "engine/blend.h"

#include <gtest/gtest.h>

#include "tests/support/test_host.h"

namespace stampora {
namespace {

using test::Filled;

TEST(BlendTableTest, WeightedDeltaRoundsTowardMinusInfinity) {
  struct Case {
    int m, d, expected;
  };
  // The cases fit floor(m × d / 256). For example, 255 × 255 / 256 = 254.0 gives 254, while −65025
  // / 256 = −254.004 floors to −255 and −300 / 256 = −1.17 floors to −2.
  for (const Case& c : {Case{255, 255, 254}, Case{255, -255, -255}, Case{128, 1, 0}, Case{128, -1, -1},
                        Case{0, 200, 0}, Case{100, -3, -2}, Case{256 - 1, 1, 0}}) {
    EXPECT_EQ(WeightedDelta(c.m, c.d), c.expected) << c.m << " × " << c.d;
  }
}

TEST(BlendThroughMaskTest, OpacitySubtractsFromTheMask) {
  struct Case {
    int mask, opacity, expected;  // white over black
  };
  // The weight is the mask less 255 − opacity, stopping at zero. Mask 255 at opacity 128 weighs
  // 128, and 128 × 255 / 256 = 127.5 gives 127.
  const Case cases[] = {
      {255, 255, 254},  // never quite reaches the source
      {255, 0, 0},      // opacity 0 changes nothing
      {128, 127, 0},    // mask at or below 255 − a gives nothing
      {128, 128, 0},    // weight 1: floor(255 / 256)
      {255, 128, 127},  // weight 128
      {0, 255, 0},
  };
  for (const Case& c : cases) {
    Surface picture(1, 1);
    BlendThroughMask(Filled(1, 1, White), Filled(1, 1, MakeColour(c.mask, c.mask, c.mask)), picture, c.opacity, 0, 0);
    EXPECT_EQ(RedOf(picture.PixelAt(0, 0)), c.expected) << "mask " << c.mask << " opacity " << c.opacity;
  }
}

TEST(BlendThroughMaskTest, EachChannelTakesItsWeightFromTheMasksOwnChannel) {
  Surface picture(1, 1);
  // Only the mask's red channel is set, so only red moves; 254 is WeightedDelta(255, 255).
  BlendThroughMask(Filled(1, 1, White), Filled(1, 1, MakeColour(255, 0, 0)), picture, 255, 0, 0);
  EXPECT_EQ(picture.PixelAt(0, 0), MakeColour(254, 0, 0));
}

TEST(BlendThroughMaskTest, OnlyThePartInsideThePictureIsDrawn) {
  const Surface colour = Filled(3, 3, White), mask = Filled(3, 3, White);
  struct Case {
    int x, y, changed;
  };
  for (const Case& c : {Case{0, 0, 9}, Case{-2, -1, 2}, Case{4, 4, 1}, Case{5, 0, 0}, Case{0, 5, 0},
                        Case{-3, 0, 0}, Case{0, -3, 0}, Case{-100000, 100000, 0}}) {
    Surface picture(5, 5);
    // The position is passed row first, then column. At x = −2, y = −1 the 3 × 3 colour overlaps
    // one column and two rows of the picture, so 2 pixels change.
    BlendThroughMask(colour, mask, picture, 255, c.y, c.x);
    EXPECT_EQ(test::CountNot(picture, Black), c.changed) << c.x << "," << c.y;
  }
}

TEST(BlurPassTest, RadiusZeroLeavesTheSurfaceAlone) {
  Surface s(4, 3);
  s.SetPixel(1, 1, MakeColour(200, 100, 50));
  const Surface before = s;
  // A pass of radius zero changes nothing, and SoftenSurface with a count of zero or below does
  // nothing either.
  BlurPass(s, 0);
  EXPECT_EQ(s, before);
  SoftenSurface(s, 0);
  SoftenSurface(s, -4);
  EXPECT_EQ(s, before);
}

TEST(BlurPassTest, AveragesTheFourCornersReadingRowsAlreadyReplaced) {
  // A single white pixel at (1, 0) of a 3 × 2 picture, radius 1.
  Surface s(3, 2);
  s.SetPixel(1, 0, White);
  BlurPass(s, 1);
  // (0,0): corners (1,1) (1,0) (0,1) (0,0) → (0 + 255 + 0 + 0) >> 2 = 63.
  EXPECT_EQ(RedOf(s.PixelAt(0, 0)), 63);
  // (1,0) reads (2,1) (2,0) (0,1) (0,0) where (0,0) is already 63 → 15.
  EXPECT_EQ(RedOf(s.PixelAt(1, 0)), 15);
  // (2,0) reads (2,1) (2,0) (1,1) (1,0)=15 → 3.
  EXPECT_EQ(RedOf(s.PixelAt(2, 0)), 3);
}

TEST(BlurPassTest, SoftenRunsPassesFromNDownToOne) {
  Surface a(9, 9), b(9, 9);
  a.SetPixel(4, 4, White);
  b.SetPixel(4, 4, White);
  SoftenSurface(a, 3);
  // SoftenSurface(a, 3) must equal these three passes, taken in this order from radius 3 down to
  // 1.
  BlurPass(b, 3);
  BlurPass(b, 2);
  BlurPass(b, 1);
  EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace stampora
