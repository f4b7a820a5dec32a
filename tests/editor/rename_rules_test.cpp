/*
 * Checks the pure rename helpers: reading a typed counter start in numeric or letter style,
 * stepping it with the arrows, reading the step field, building a reset pattern from a file name,
 * and giving each row its new name from RenameSettings. Each table case is checked on its own, and
 * the typed text goes into the failure message so a broken case is easy to find.
 */
#include "editor/panels/rename_rules.h"

#include <gtest/gtest.h>

#include "tests/support/qt_printing.h"

namespace stampora {
namespace {

// Short aliases keep the case tables on one line each.
constexpr auto Numeric = CounterStyle::Numeric;
constexpr auto Letters = CounterStyle::Letters;

// Letters count from A as 0 in base 26, so "b" is 1 and "BA" is 1×26+0 = 26; lower case is shown
// in capitals. A number keeps its typed zeros in the shown text ("007" is 7 but shows "007").
// Refused input, including empty text and a minus sign, falls back to 0, shown as "0" or "A", with
// the style's own refusal message.
TEST(RenameRules, ATypedBeginningPointIsANumberOrLettersOrRefused) {
  const struct {
    const char* Typed;
    CounterStyle Style;
    long long Value;
    const char* Shown;
    // An empty optional means the input was accepted.
    std::optional<QString> Refusal;
  } cases[] = {
      {"5", Numeric, 5, "5", {}},          {"007", Numeric, 7, "007", {}},
      {"abc", Numeric, 0, "0", InvalidDigit}, {"-1", Numeric, 0, "0", InvalidDigit},
      {"", Numeric, 0, "0", InvalidDigit}, {"b", Letters, 1, "B", {}},
      {"BA", Letters, 26, "BA", {}},        {"B1", Letters, 0, "A", InvalidAlphabet},
      {"-B", Letters, 0, "A", InvalidAlphabet}, {"", Letters, 0, "A", InvalidAlphabet},
  };
  for (const auto& c : cases) {
    const CounterStartEntry entry = CounterStartTyped(c.Typed, c.Style);
    EXPECT_EQ(entry.Value, c.Value) << c.Typed;
    EXPECT_EQ(entry.Text, c.Shown) << c.Typed;
    EXPECT_EQ(entry.Refusal, c.Refusal) << c.Typed;
  }
}

// A step that would go below 0 keeps 0 and refuses with the style's message. Letters carry over in
// both directions: 25+1 gives 26 "BA", and 26−1 gives 25 "Z".
TEST(RenameRules, TheArrowsStepTheStartAndRefuseGoingBelow0) {
  const struct {
    long long Start;
    int Step;
    CounterStyle Style;
    long long Value;
    const char* Shown;
    std::optional<QString> Refusal;
  } cases[] = {
      {0, -1, Numeric, 0, "0", InvalidDigit}, {0, -1, Letters, 0, "A", InvalidAlphabet},
      {5, 1, Numeric, 6, "6", {}},            {25, 1, Letters, 26, "BA", {}},
      {26, -1, Letters, 25, "Z", {}},
  };
  for (const auto& c : cases) {
    const CounterStartEntry entry = CounterStartStepped(c.Start, c.Step, c.Style);
    EXPECT_EQ(entry.Value, c.Value);
    EXPECT_EQ(entry.Text, c.Shown);
    EXPECT_EQ(entry.Refusal, c.Refusal);
  }
}

// A step that is not a number, or is empty, falls back to 1. The reset pattern drops only the last
// extension ("a.b.jpg" gives "a.b###") and keeps a name without one whole.
TEST(RenameRules, StepResetPatternAndNewNamesByRow) {
  EXPECT_EQ(CounterStepOf("3"), 3);
  EXPECT_EQ(CounterStepOf("x"), 1);
  EXPECT_EQ(CounterStepOf(""), 1);
  EXPECT_EQ(ResetNamePattern("beach.jpg"), "beach###");
  EXPECT_EQ(ResetNamePattern("a.b.jpg"), "a.b###");
  EXPECT_EQ(ResetNamePattern("README"), "README###");

  RenameSettings holiday;
  holiday.NamePattern = "holiday_###";
  holiday.CounterStart = 5;
  holiday.CounterStep = 2;
  holiday.CaseChange = static_cast<int>(CaseRule::AllToCapital);
  // Row n takes start + n×step, so row 0 gets 5 and row 1 gets 7, padded to the three #; the case
  // rule also capitalises the extension taken from each source file.
  EXPECT_EQ(NewNameAt("beach.jpg", 0, holiday), "HOLIDAY_005.JPG");
  EXPECT_EQ(NewNameAt("sea.png", 1, holiday), "HOLIDAY_007.PNG");
  RenameSettings letters;
  letters.Style = Letters;
  letters.NamePattern = "#";
  letters.CounterStart = 25;
  const char* expected[] = {"Z.jpg", "BA.jpg", "BB.jpg"};
  // With one # and the default step, rows count 25, 26, 27, which show as Z, BA, BB; the default
  // case rule leaves ".jpg" as it is.
  for (int row = 0; row < 3; ++row) EXPECT_EQ(NewNameAt("x.jpg", row, letters), expected[row]);
}

}  // namespace
}  // namespace stampora
