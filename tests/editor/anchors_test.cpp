/*
 * Checks where an anchored watermark's centre falls, as fractions of the picture, and the ranges
 * that positions are clamped to.
 */
#include "editor/anchors.h"

#include <gtest/gtest.h>

namespace stampora {
namespace {

TEST(AnchorsTest, AnAnchoredWatermarkTouchesItsEdgesWithExactHalves) {
  struct Case {
    Anchor Where;
    int Width, Height;
    Centre Expected;
  };
  // On an 800 by 600 picture, a 201 by 51 mark at the bottom left is centred at 100.5 and 600 -
  // 25.5 = 574.5. Halves are kept, not rounded.
  const Case cases[] = {
      {Anchor::Right, 200, 50, {700.0 / 800, 0.5}},
      {Anchor::BottomLeft, 201, 51, {100.5 / 800, 574.5 / 600}},
      {Anchor::TopRight, 200, 50, {700.0 / 800, 25.0 / 600}},
      {Anchor::Top, 200, 50, {0.5, 25.0 / 600}},
      {Anchor::Center, 200, 50, {0.5, 0.5}},
      {Anchor::TopLeft, 0, 0, {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnchoredCentre(c.Where, c.Width, c.Height, 800, 600), c.Expected) << static_cast<int>(c.Where);
  }
  EXPECT_EQ(AnchoredCentre(Anchor::Free, 200, 50, 800, 600), std::nullopt);
  // A free anchor, or a picture with no width, gives no centre.
  EXPECT_EQ(AnchoredCentre(Anchor::Right, 200, 50, 0, 600), std::nullopt);
}

TEST(AnchorsTest, PositionsStayWithinTheirRanges) {
  EXPECT_DOUBLE_EQ(ClampTextPosition(-0.7), -0.5);
  EXPECT_DOUBLE_EQ(ClampTextPosition(2), 1.5);
  EXPECT_DOUBLE_EQ(ClampTextPosition(0.3), 0.3);
  EXPECT_DOUBLE_EQ(ClampImagePosition(-0.2), -0.1);
  EXPECT_DOUBLE_EQ(ClampImagePosition(1.2), 1.1);
}

}  // namespace
}  // namespace stampora
