/*
 * Checks the rounded window region's extent and corner cuts, and the integer arithmetic of
 * centring a size inside a rectangle.
 */
#include "widgets/window_shape.h"

#include <gtest/gtest.h>

namespace stampora {
namespace {

TEST(WindowShapeTest, TheRegionRunsFromOneOneToTheSizeWithRoundCorners) {
  const QRegion region = RoundedWindowRegion({350, 200});
  struct Case {
    QPoint Point;
    bool Inside;
  };
  // Points just inside and just outside each edge; the four points one pixel in from each corner
  // fall in the cut, while (5, 5) and (345, 195) are inside the rounding.
  const Case cases[] = {
      {{175, 100}, true}, {{175, 1}, true},   {{1, 100}, true},   {{349, 100}, true}, {{175, 199}, true},
      {{175, 0}, false},  {{0, 100}, false},  {{350, 100}, false}, {{175, 200}, false},
      {{1, 1}, false},    {{349, 1}, false},  {{1, 199}, false},  {{349, 199}, false},  // cut corners
      {{5, 5}, true},     {{345, 195}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(region.contains(c.Point), c.Inside) << c.Point.x() << ',' << c.Point.y();
}

TEST(WindowShapeTest, CentringUsesIntegerHalves) {
  struct Case {
    QRect Around;
    QSize Size;
    QPoint Expected;
  };
  // The expected values fit left + width/2 − size/2, with each half truncated on its own. For
  // example, 0 + 960 − 215 = 745, where halving the difference would give 744, and 7 + 0 − 1 = 6
  // for the third case.
  const Case cases[] = {
      {{10, 20, 832, 505}, {350, 200}, {251, 172}},
      {{0, 0, 1920, 1080}, {431, 267}, {745, 407}},
      {{-100, 7, 101, 1}, {3, 3}, {-51, 6}},
  };
  for (const Case& c : cases) EXPECT_EQ(CentredPosition(c.Around, c.Size), c.Expected);
}

}  // namespace
}  // namespace stampora
