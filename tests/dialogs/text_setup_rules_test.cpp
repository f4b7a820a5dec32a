/*
 * Checks the pure rules under the text settings dialog: reading the size shortcut, capping and
 * linking width and height, and finding a font in the list.
 */
#include "dialogs/text_setup_rules.h"

#include <gtest/gtest.h>

#include "tests/support/qt_printing.h"

namespace stampora {
namespace {

TEST(TextSetupRulesTest, TheSizeShortcutSetsWidthAndTwiceTheHeight) {
  struct Case {
    const char* typed;
    FontSize size;
    const char* shown;
  };
  // Text that is not a number gives 18 by 36, and spaces around a number are ignored. Shown is
  // filled only when the typed text must be rewritten, as when 5000 is capped to 1000.
  const Case cases[] = {{"36", {36, 72}, ""},        {"5000", {1000, 2000}, "1000"}, {"1000", {1000, 2000}, ""},
                        {"abc", {18, 36}, ""},       {"", {18, 36}, ""},             {" 12 ", {12, 24}, ""}};
  for (const Case& c : cases) {
    const SizeShortcut shortcut = ReadSizeShortcut(c.typed);
    EXPECT_EQ(shortcut.Size, c.size) << c.typed;
    EXPECT_EQ(shortcut.Shown, QString(c.shown)) << c.typed;
  }
}

TEST(TextSetupRulesTest, WidthAndHeightAreCappedAndFollowEachOtherOnlyWithLockRatio) {
  struct Case {
    bool width;
    int value;
    bool locked;
    FontSize after;
  };
  const FontSize before{12, 24};
  // Width is capped at 1000 and height at 2000. With the lock on, the other side follows at twice
  // or half, so a height of 91 gives a width of 45, and a height of 2500 gives 2000 and 1000.
  const Case cases[] = {{false, 2500, false, {12, 2000}}, {true, 1500, false, {1000, 24}},
                        {true, 40, true, {40, 80}},      {false, 91, true, {45, 91}},
                        {false, 2500, true, {1000, 2000}}, {true, 30, false, {30, 24}}};
  for (const Case& c : cases) {
    const FontSize after = c.width ? WithWidth(before, c.value, c.locked) : WithHeight(before, c.value, c.locked);
    EXPECT_EQ(after, c.after) << c.width << " " << c.value << " " << c.locked;
  }
}

TEST(TextSetupRulesTest, AFontIsFoundByItsNameAndItsIndexIsOnlyAFallback) {
  const QStringList families{"DejaVu Sans", "Liberation Sans", "Liberation Serif"};
  struct Case {
    const char* name;
    int index;
    int expected;
  };
  // A found name wins over the index. Arial, in either case, finds the fourth argument's family at
  // 1, whatever the index. An unknown name keeps its index only while that lies within the list,
  // and gets -1 otherwise.
  const Case cases[] = {{"Liberation Serif", 0, 2}, {"Arial", 0, 1}, {"arial", 2, 1},
                        {"Gone Sans", 2, 2},        {"Gone Sans", 7, -1}, {"Gone Sans", -1, -1}};
  for (const Case& c : cases)
    EXPECT_EQ(FontListIndex(families, c.name, c.index, "Liberation Sans"), c.expected) << c.name << " " << c.index;
}

}  // namespace
}  // namespace stampora
