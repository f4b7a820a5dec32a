/*
 * Checks the pure rules behind the image and text panels: a percent shown as a factor and its
 * colour, a typed factor turned back into a slider percent, a typed position cut to each panel's
 * range, where tiling and a single picture start, and the auto-fit reference. The cases are
 * tables, and each failure prints the input that caused it.
 */
#include "editor/panels/image_panel_rules.h"

#include <gtest/gtest.h>

#include "editor/panels/text_panel_rules.h"
#include "tests/support/qt_printing.h"

namespace stampora {
namespace {

TEST(ImagePanelRulesTest, TheFactorFieldsShowThePercentAsAFactorOrangeOnlyAtExactlyOne) {
  // The factor is the percent over 100 with trailing zeros dropped: 150 gives "1.5", 500 gives
  // "5".
  const std::pair<int, const char*> shown[] = {{100, "1"}, {150, "1.5"}, {250, "2.5"}, {1, "0.01"}, {500, "5"}};
  for (auto [percent, text] : shown) EXPECT_EQ(FactorText(percent), text) << percent;
  const QColor orange(255, 150, 0);
  // Orange is kept for the exact text "1"; "1.0" and "01" are black though they mean the same.
  const std::pair<const char*, QColor> colours[] = {
      {"1", orange}, {"1.5", Qt::black}, {"1.0", Qt::black}, {"01", Qt::black}, {"", Qt::black}, {"10", Qt::black}};
  for (auto [text, colour] : colours) EXPECT_EQ(FactorColour(text), colour) << text;
}

TEST(ImagePanelRulesTest, AFinishedFactorSetsItsSliderWithinItsRange) {
  // The percent is held from 1 to 500: "0" and "0.005" give 1, "9" gives 500; text that is not one
  // number gives 100, spaces are trimmed, and 0.125 gives 12, so 12.5 is not rounded up.
  const std::pair<const char*, int> cases[] = {{"2.5", 250}, {"1.5", 150}, {"1", 100},     {"0.005", 1},
                                               {"0", 1},     {"9", 500},   {"", 100},      {".", 100},
                                               {"1..2", 100}, {"0.125", 12}, {"0.135", 14}, {" 3 ", 300}};
  for (auto [text, percent] : cases) EXPECT_EQ(PercentFromFactor(text), percent) << text;
}

// Both panels read a typed position by one rule, each cut to its own range:
// the text from -50 to 150 %, the picture from -10 to 110 %.
TEST(PositionRulesTest, EachPanelCutsToItsRangeAndANonNumberGoesTo90) {
  struct Case {
    PositionEntry (*read)(const QString&);
    const char* typed;
    double fraction;
    const char* shown;
    bool message;
  };
  const auto text = ReadTextPosition;
  const auto image = ReadImagePosition;
  // The text range is -0.5 to 1.5 and the picture range -0.1 to 1.1; Shown is empty while a value
  // is in range, holds the cut value when it is not, and holds "90" for a non-number, which also
  // sets NotANumber.
  const Case cases[] = {
      {text, "87.5", 0.875, "", false},   {text, "200", 1.5, "150", false},  {text, "-60", -0.5, "-50", false},
      {text, "-20", -0.2, "", false},     {text, " 12.5625 ", 0.125625, "", false},
      {text, "abc", 0.9, "90", true},     {text, "", 0.9, "90", true},       {text, "-", 0.9, "90", true},
      {text, "150", 1.5, "", false},      {image, "87.5", 0.875, "", false}, {image, "200", 1.1, "110", false},
      {image, "-50", -0.1, "-10", false}, {image, "-10", -0.1, "", false},   {image, "110", 1.1, "", false},
      {image, "-5", -0.05, "", false},    {image, "abc", 0.9, "90", true},   {image, "", 0.9, "90", true},
      {image, "-", 0.9, "90", true},
  };
  for (const Case& c : cases) {
    const PositionEntry entry = c.read(c.typed);
    // The reader's function pointer tells which panel a failing case belongs to.
    const char* panel = c.read == text ? "text " : "image ";
    EXPECT_DOUBLE_EQ(entry.Fraction, c.fraction) << panel << c.typed;
    EXPECT_EQ(entry.Shown, QString(c.shown)) << panel << c.typed;
    EXPECT_EQ(entry.NotANumber, c.message) << panel << c.typed;
  }
  EXPECT_EQ(ImagePositionMessage, "That place can only be digit.");
}

TEST(ImagePanelRulesTest, TilingStartsAtMinus10AndASinglePictureAtTheCorner) {
  // A tiled picture starts at -0.1, shown as "-10"; a single one starts at 0.
  EXPECT_DOUBLE_EQ(PlacementCentre(true), -0.1);
  EXPECT_EQ(PositionText(PlacementCentre(true)), "-10");
  EXPECT_DOUBLE_EQ(PlacementCentre(false), 0);
  EXPECT_EQ(PositionText(PlacementCentre(false)), "0");
}

TEST(ImagePanelRulesTest, TheAutoFitReferenceComesFromThePictureAtItsPercentAndTheEditScale) {
  struct Case {
    const char* name;
    int pictureWidth, pictureHeight;
    double scaleX, scaleY;
    int widthPercent, heightPercent, workingWidth;
    double fitWidth, fitAspect;
  };
  // 200 wide at 150 % is 300 px, 300 / 800 = 0.375, and the aspect is 100 / 300; at half edit
  // scale 400 × 300 becomes 200 × 150; 5 × 5 at 50 % is 2.5, rounded to 2, so 2 / 10 with aspect
  // 1.
  const Case cases[] = {
      {"200 x 100 at 150 % on 800", 200, 100, 1, 1, 150, 100, 800, 300.0 / 800, 100.0 / 300},
      {"at its own size", 200, 100, 1, 1, 100, 100, 800, 200.0 / 800, 0.5},
      {"edited at half size", 400, 300, 0.5, 0.5, 100, 100, 800, 200.0 / 800, 150.0 / 200},
      {"halves round to even", 5, 5, 1, 1, 50, 50, 10, 2.0 / 10, 1},
  };
  for (const Case& c : cases) {
    const auto fit = ImageFitReference(c.pictureWidth, c.pictureHeight, c.scaleX, c.scaleY, c.widthPercent,
                                       c.heightPercent, c.workingWidth);
    ASSERT_TRUE(fit) << c.name;
    EXPECT_DOUBLE_EQ(fit->FitWidth, c.fitWidth) << c.name;
    EXPECT_DOUBLE_EQ(fit->FitAspect, c.fitAspect) << c.name;
  }
}

// Nothing to divide by: the reference stays as it was.
TEST(ImagePanelRulesTest, NoAutoFitReferenceWithoutAWidth) {
  EXPECT_FALSE(ImageFitReference(0, 100, 1, 1, 100, 100, 800));
  EXPECT_FALSE(ImageFitReference(0, 0, 1, 1, 100, 100, 800));
  // 1 px at 1 % is 0.01 px, which rounds to 0 and leaves nothing to divide by.
  EXPECT_FALSE(ImageFitReference(1, 100, 1, 1, 1, 100, 800));  // 0.01 pixel rounds to none
  // A working width of 0 also gives no reference.
  EXPECT_FALSE(ImageFitReference(200, 100, 1, 1, 100, 100, 0));
}

}  // namespace
}  // namespace stampora
