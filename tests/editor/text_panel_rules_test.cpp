/*
 * Checks the text panel's conversions between opacity percent and 0–255 alpha, and the text shown
 * for a position held as a fraction of the photo.
 */
#include "editor/panels/text_panel_rules.h"

#include <gtest/gtest.h>

#include "tests/support/qt_printing.h"

namespace stampora {
namespace {

// Alpha is percent × 2.55, with halves rounded to even: 50 gives 127.5, which becomes 128, and 30
// gives 76.5, which becomes 76. The way back rounds too, so 127 (49.8%) shows as 50.
TEST(TextPanelRulesTest, OpacityInPercentRoundsHalvesToEven) {
  const std::pair<int, int> cases[] = {{0, 0}, {10, 26}, {30, 76}, {50, 128}, {70, 178}, {90, 230}, {100, 255}};
  for (auto [percent, opacity] : cases) {
    EXPECT_EQ(OpacityFromPercent(percent), opacity) << percent;
    EXPECT_EQ(PercentFromOpacity(opacity), percent) << opacity;
  }
  EXPECT_EQ(PercentFromOpacity(127), 50);
}

// The text is fraction × 100 with no trailing zeros, kept up to ten decimals (1/3 gives
// "33.3333333333"), and a negative value keeps its sign.
TEST(TextPanelRulesTest, APositionIsShownAsPercentWithoutCuttingItToTwoDecimals) {
  const std::pair<double, const char*> cases[] = {{0.875, "87.5"},        {100.5 / 800, "12.5625"},
                                                  {574.5 / 600, "95.75"}, {1.0 / 3, "33.3333333333"},
                                                  {-0.5, "-50"},          {0.1, "10"}};
  for (auto [fraction, shown] : cases) EXPECT_EQ(PositionText(fraction), shown) << fraction;
}

}  // namespace
}  // namespace stampora
