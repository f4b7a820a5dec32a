#include "editor/panels/text_panel_rules.h"

#include <gtest/gtest.h>

#include "tests/support/qt_printing.h"

namespace stampora {
namespace {

TEST(TextPanelRulesTest, OpacityInPercentRoundsHalvesToEven) {
  const std::pair<int, int> cases[] = {{0, 0}, {10, 26}, {30, 76}, {50, 128}, {70, 178}, {90, 230}, {100, 255}};
  for (auto [percent, opacity] : cases) {
    EXPECT_EQ(OpacityFromPercent(percent), opacity) << percent;
    EXPECT_EQ(PercentFromOpacity(opacity), percent) << opacity;
  }
  EXPECT_EQ(PercentFromOpacity(127), 50);
}

TEST(TextPanelRulesTest, PositionsAreCutToTheirRangeAndANonNumberGoesTo90) {
  struct Case {
    const char* typed;
    double fraction;
    const char* shown;
    bool message;
  };
  const Case cases[] = {
      {"87.5", 0.875, "", false},   {"200", 1.5, "150", false},  {"-60", -0.5, "-50", false},
      {"-20", -0.2, "", false},     {" 12.5625 ", 0.125625, "", false}, {"abc", 0.9, "90", true},
      {"", 0.9, "90", true},        {"-", 0.9, "90", true},       {"150", 1.5, "", false},
  };
  for (const Case& c : cases) {
    const PositionEntry entry = ReadTextPosition(c.typed);
    EXPECT_DOUBLE_EQ(entry.Fraction, c.fraction) << c.typed;
    EXPECT_EQ(entry.Shown, QString(c.shown)) << c.typed;
    EXPECT_EQ(entry.NotANumber, c.message) << c.typed;
  }
}

TEST(TextPanelRulesTest, APositionIsShownAsPercentWithoutCuttingItToTwoDecimals) {
  const std::pair<double, const char*> cases[] = {{0.875, "87.5"},        {100.5 / 800, "12.5625"},
                                                  {574.5 / 600, "95.75"}, {1.0 / 3, "33.3333333333"},
                                                  {-0.5, "-50"},          {0.1, "10"}};
  for (auto [fraction, shown] : cases) EXPECT_EQ(PositionText(fraction), shown) << fraction;
}

}  // namespace
}  // namespace stampora
