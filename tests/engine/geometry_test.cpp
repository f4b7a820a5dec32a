#include "engine/geometry.h"

#include <gtest/gtest.h>

namespace stampora {
namespace {

TEST(GeometryTest, PointDistance) { EXPECT_DOUBLE_EQ(PointDistance(0, 0, 3, 4), 5); }

TEST(GeometryTest, BearingIsMeasuredFromPlusYTowardPlusX) {
  struct Case {
    double cy, cx, py, px, degrees;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 45},      // zero-size box
      {10, 10, 0, 0, 45},    // v > 0, u > 0
      {0, 10, 10, 0, 135},   // v > 0, u < 0
      {0, 0, 10, 10, 225},   // v < 0, u < 0
      {10, 0, 0, 10, 315},   // v < 0, u > 0
      {10, 0, 0, 0, 0},      // straight down: v nudged positive
      {0, 10, 0, 0, 90},     // straight right: u nudged positive
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(BearingDegrees(c.cy, c.cx, c.py, c.px), c.degrees, 0.01) << c.cy << "," << c.cx;
  }
}

}  // namespace
}  // namespace stampora
