/*
 * Checks the crop panel's editing rules as plain functions on a 4000 × 3000 photo, with one table
 * of cases per rule. PercentEdgeTyped and PixelEdgeTyped take a rectangle, the edge typed and the
 * value, and return the whole rectangle after clamping. When a ratio is given, PixelEdgeTyped also
 * moves the linked edge. CropRatio gives the ratio that constrained typing uses, OpeningPixelEdges
 * and ResetCrop give the rectangles the panel starts from, and CropSizeText gives the text shown
 * under the fields. The PrintTo overloads here also serve crop_panel_test.cpp.
 */
#include "editor/panels/crop_rules.h"

#include <gtest/gtest.h>

#include "tests/support/qt_printing.h"

namespace stampora {

// gtest finds these overloads by argument-dependent lookup because they sit in the types'
// namespace. Without them, failures would print raw bytes.
void PrintTo(const PixelEdges& e, std::ostream* out) {
  *out << "{" << e.Left << ", " << e.Top << ", " << e.Right << ", " << e.Bottom << "}";
}
void PrintTo(const CropFrame& e, std::ostream* out) {
  *out << "{" << e.Left << ", " << e.Top << ", " << e.Right << ", " << e.Bottom << "}";
}

namespace {

constexpr QSize Photo(4000, 3000);

struct PercentCase {
  CropEdge Edge;
  double Typed;
  CropFrame Expected;
};

// A percentage is held above 0 by SmallestPercent and at most 100. It is stopped where it would
// pass the opposite edge, which it may meet but not cross.
TEST(CropRules, APercentageStopsAtTheOppositeEdgeAt100AndAbove0) {
  const CropFrame start{20, 20, 80, 80};
  const PercentCase cases[] = {
      {CropEdge::Left, 0, {SmallestPercent, 20, 80, 80}},
      {CropEdge::Left, -5, {SmallestPercent, 20, 80, 80}},
      {CropEdge::Left, 90, {80, 20, 80, 80}},
      {CropEdge::Left, 12.5, {12.5, 20, 80, 80}},
      {CropEdge::Top, 85, {20, 80, 80, 80}},
      {CropEdge::Top, 0, {20, SmallestPercent, 80, 80}},
      {CropEdge::Right, 150, {20, 20, 100, 80}},
      {CropEdge::Right, 10, {20, 20, 20, 80}},
      {CropEdge::Bottom, 100, {20, 20, 80, 100}},
      {CropEdge::Bottom, 5, {20, 20, 80, 20}},
  };
  // Streaming Typed names the failing row.
  for (const auto& c : cases) EXPECT_EQ(PercentEdgeTyped(start, c.Edge, c.Typed), c.Expected) << c.Typed;
  // Left against a right edge at 0 still keeps above 0.
  EXPECT_EQ(PercentEdgeTyped({20, 20, 0, 80}, CropEdge::Left, 5), (CropFrame{SmallestPercent, 20, 0, 80}));
}

struct PixelCase {
  PixelEdges Start;
  CropEdge Edge;
  int Typed;
  // Empty means the proportion is not constrained. A value is the height/width ratio that sets the
  // linked edge.
  std::optional<double> Ratio;
  PixelEdges Expected;
};

TEST(CropRules, APixelEdgeStopsAtThePhotoAndTheOppositeEdgeAndDrawsItsLinkedEdge) {
  const PixelEdges r{400, 300, 800, 600};  // 400 × 300, ratio 0.75
  // The linked edge is set from the new size, not from the step taken. For example, Left 100 makes
  // the width 700, so the height is 700 × 0.75 = 525 and Top becomes 600 − 525 = 75.
  const PixelCase cases[] = {
      {r, CropEdge::Left, 900, {}, {800, 300, 800, 600}},
      {r, CropEdge::Top, 700, {}, {400, 600, 800, 600}},
      {r, CropEdge::Right, 5000, {}, {400, 300, 4000, 600}},
      {r, CropEdge::Right, 300, {}, {400, 300, 400, 600}},
      {r, CropEdge::Bottom, 3500, {}, {400, 300, 800, 3000}},
      {r, CropEdge::Bottom, 100, {}, {400, 300, 800, 300}},
      {r, CropEdge::Right, 3500, {}, {400, 300, 3500, 600}},
      // Constrained: Right up by 100, Bottom up by 75; and the other three.
      {r, CropEdge::Right, 900, 0.75, {400, 300, 900, 675}},
      {r, CropEdge::Bottom, 750, 0.75, {400, 300, 1000, 750}},
      {r, CropEdge::Left, 0, 0.75, {0, 0, 800, 600}},
      {r, CropEdge::Top, 0, 0.75, {0, 0, 800, 600}},
      {r, CropEdge::Left, 100, 0.75, {100, 75, 800, 600}},
      // The linked edge stays one pixel inside the photo, or at 0.
      {r, CropEdge::Right, 3999, 0.75, {400, 300, 3999, 2999}},
      {{2000, 1000, 2100, 1100}, CropEdge::Bottom, 3000, 1.0, {2000, 1000, 3999, 3000}},
      {{1000, 2900, 3000, 3000}, CropEdge::Left, 0, 0.5, {0, 1500, 3000, 3000}},
      // A ratio from a rectangle with no height or width links nothing.
      {{400, 600, 800, 600}, CropEdge::Right, 900, 0.0, {400, 600, 900, 600}},
      {{400, 300, 800, 600}, CropEdge::Top, 100, 0.0, {400, 100, 800, 600}},
      {{400, 300, 400, 600}, CropEdge::Bottom, 700, -0.0, {400, 300, 400, 700}},
  };
  // Right 3999 at ratio 0.75 gives width 3599 and height 2699.25, which would put Bottom at
  // 2999.25; it is held at 2999. Bottom 3000 at ratio 1 would put Right at 4000, so it gets 3999.
  // Left 0 at ratio 0.5 gives width 3000 and height 1500, so Top is 1500.
  for (const auto& c : cases) {
    EXPECT_EQ(PixelEdgeTyped(c.Start, c.Edge, c.Typed, Photo, c.Ratio), c.Expected)
        << static_cast<int>(c.Edge) << " " << c.Typed;
  }
}

// The ratio is height over width. A rectangle with no width gives 0 instead of dividing by zero,
// and one with no height gives 0 as well.
TEST(CropRules, TheRatioIsHeightOverWidthOrTheWidthWithoutOne) {
  EXPECT_DOUBLE_EQ(CropRatio({400, 300, 800, 600}), 0.75);
  EXPECT_DOUBLE_EQ(CropRatio({400, 300, 400, 600}), 0);
  EXPECT_DOUBLE_EQ(CropRatio({0, 0, 10, 0}), 0);
}

// Unset edges, all zero, take 20 % and 80 % of each side: 800, 600, 3200, 2400. An edge past the
// photo takes its own default, so Right 5000 becomes 3200 and Top 3100 becomes 600. In the last
// case Right 0 becomes 3200, and Left 3500 then meets it.
TEST(CropRules, OpeningBringsUnsetOrOutsideEdgesInsideThePhoto) {
  const struct {
    PixelEdges Start, Expected;
  } cases[] = {
      {{0, 0, 0, 0}, {800, 600, 3200, 2400}},
      {{400, 300, 3600, 2700}, {400, 300, 3600, 2700}},
      {{400, 300, 5000, 2700}, {400, 300, 3200, 2700}},
      {{400, 3100, 3600, 2700}, {400, 600, 3600, 2700}},
      // An edge beyond the opposite one, once both are inside, meets it.
      {{3500, 300, 0, 2700}, {3200, 300, 3200, 2700}},
  };
  for (const auto& c : cases) EXPECT_EQ(OpeningPixelEdges(c.Start, Photo), c.Expected);
}

// Whatever the settings hold, reset gives the 10–90 percent frame, percent mode and no constrained
// proportion. The pixel edges land at the tenths of the given size; on a 5 × 3 photo they come out
// as 0, 0, 4, 3.
TEST(CropRules, ResetSetsAllFourEdgesTogetherWhateverTheyHeld) {
  CropSettings odd;
  odd.PercentMode = false;
  odd.ConstrainProportion = true;
  odd.LeftPx = 3900, odd.TopPx = 2900, odd.RightPx = 80, odd.BottomPx = 60;
  odd.LeftPercent = 95, odd.RightPercent = 5;
  const struct {
    QSize Full;
    PixelEdges Expected;
  } cases[] = {
      {Photo, {400, 300, 3600, 2700}},
      // Beyond the 10000 pixels a fixed field maximum would have cut.
      {{12000, 9000}, {1200, 900, 10800, 8100}},
      {{5, 3}, {0, 0, 4, 3}},
  };
  for (const auto& c : cases) {
    const CropSettings reset = ResetCrop(odd, c.Full);
    EXPECT_EQ(PixelEdgesOf(reset), c.Expected);
    EXPECT_EQ(PercentEdgesOf(reset), (CropFrame{10, 10, 90, 90}));
    EXPECT_TRUE(reset.PercentMode);
    EXPECT_FALSE(reset.ConstrainProportion);
  }
}

// At most three decimals are shown, with trailing zeros dropped: 2/3 shows as 0.667 and 2/2 as 1.
// A constrained ratio is shown instead of the measured one, so 100 × 100 reads 1:0.5. With no
// width, only the size is given.
TEST(CropRules, TheSizeTextGivesTheProportionWithUpToThreeDecimals) {
  const struct {
    PixelEdges Edges;
    std::optional<double> Constrained;
    const char* Expected;
  } cases[] = {
      {{400, 300, 800, 600}, {}, "[Size:400*300]   Proportion 1:0.75"},
      {{0, 0, 3, 2}, {}, "[Size:3*2]   Proportion 1:0.667"},
      {{0, 0, 2, 2}, {}, "[Size:2*2]   Proportion 1:1"},
      {{0, 0, 1000, 1}, {}, "[Size:1000*1]   Proportion 1:0.001"},
      {{0, 0, 100, 100}, 0.5, "[Size:100*100]   Proportion 1:0.5"},
      {{400, 300, 400, 600}, {}, "[Size:0*300]"},
  };
  for (const auto& c : cases) EXPECT_EQ(CropSizeText(c.Edges, c.Constrained), QString(c.Expected));
}

}  // namespace
}  // namespace stampora
