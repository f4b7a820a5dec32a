/*
 * Checks the pure renaming helpers by their returned values alone: BuildNewNames turns file names
 * and RenameSettings into new names, CounterLetters and LettersValue convert between counters and
 * letter strings, RenameSettingsOf reads the settings off a rename layer, and UnusableFileName
 * rejects names unfit for the output folder.
 */
#include "batch/rename_names.h"

#include <gtest/gtest.h>

namespace stampora {
namespace {

using Names = std::vector<std::string>;

// Fills only the counter, case and name fields; the extension pattern keeps its default, which the
// cases show keeps each source extension.
RenameSettings Settings(std::string pattern, long long start = 0, long long step = 1,
                        CounterStyle style = CounterStyle::Numeric, int caseRule = 0) {
  RenameSettings s;
  s.Style = style;
  s.CounterStart = start;
  s.CounterStep = step;
  s.CaseChange = caseRule;
  s.NamePattern = std::move(pattern);
  return s;
}

TEST(RenameNamesTest, Examples) {
  struct Case {
    const char* what;
    Names files;
    RenameSettings settings;
    Names expected;
  };
  // Worked numbers: ### from 5 by 2 gives 005 and 007; ## from 7 by 116 gives 07 and 123, so a
  // counter longer than its #s is written whole; with letters A is the zero digit, so 25 is Z, 26
  // is BA and ### pads 1 to AAB. Step 0 gives duplicate names, which are returned as they are.
  const Case cases[] = {
      {"pattern, start 5, step 2, all to capital", {"beach.jpg", "sea.png"}, Settings("holiday_###", 5, 2, CounterStyle::Numeric, 5),
       {"HOLIDAY_005.JPG", "HOLIDAY_007.PNG"}},
      {"longer numbers are not cut", {"a.jpg", "b.jpg"}, Settings("##", 7, 116), {"07.jpg", "123.jpg"}},
      {"letters run on past Z", {"a", "b", "c"}, Settings("#", 25, 1, CounterStyle::Letters), {"Z", "BA", "BB"}},
      {"letters padded with A", {"a", "b"}, Settings("###", 1, 1, CounterStyle::Letters), {"AAB", "AAC"}},
      {"no # and no *: the same name", {"a.jpg", "b.png"}, Settings("photo"), {"photo.jpg", "photo.png"}},
      {"step 0", {"a.jpg", "b.jpg"}, Settings("x#", 3, 0), {"x3.jpg", "x3.jpg"}},
      {"no extension", {"README"}, Settings("*_#"), {"README_0"}},
      {"several dots", {"a.b.jpg"}, Settings("*"), {"a.b.jpg"}},
      {"extension to capital", {"x.jpg"}, Settings("*", 0, 1, CounterStyle::Numeric, 3), {"x.JPG"}},
      {"name to lowercase, only ASCII", {"ÉTÉ Photo.JPG"}, Settings("*", 0, 1, CounterStyle::Numeric, 2), {"ÉtÉ photo.JPG"}},
      {"all to lowercase", {"A.JPG"}, Settings("*-#", 0, 1, CounterStyle::Numeric, 6), {"a-0.jpg"}},
      {"an unknown case rule changes nothing", {"A.JPG"}, Settings("*", 0, 1, CounterStyle::Numeric, 9), {"A.JPG"}},
  };
  for (const Case& c : cases) EXPECT_EQ(BuildNewNames(c.files, c.settings), c.expected) << c.what;
}

// A # in the extension pattern takes the counter too, giving a.4; an empty pattern drops the dot
// along with the extension.
TEST(RenameNamesTest, TheExtensionPatternTakesTheCounterToo) {
  RenameSettings s = Settings("*");
  s.ExtensionPattern = "#";
  s.CounterStart = 4;
  EXPECT_EQ(BuildNewNames({"a.jpg"}, s), Names{"a.4"});
  s.ExtensionPattern = "";
  EXPECT_EQ(BuildNewNames({"a.jpg"}, s), Names{"a"});
}

TEST(RenameNamesTest, LetterCountersReadAndWriteInBase26) {
  // A is zero, so 26 is 1×26+0, written BA, and 676 is 1×26², written BAA.
  const std::pair<long long, const char*> cases[] = {{0, "A"}, {25, "Z"}, {26, "BA"}, {27, "BB"}, {676, "BAA"}};
  for (const auto& [value, letters] : cases) {
    EXPECT_EQ(CounterLetters(value), letters);
    EXPECT_EQ(LettersValue(letters), value);
  }
  // Leading A's are zero padding, so AZ reads as 0×26+25; lowercase letters or digits give no
  // value, and -1 is written as a minus sign before the letter for 1.
  EXPECT_EQ(LettersValue("AZ"), 25);
  EXPECT_EQ(LettersValue("a"), std::nullopt);
  EXPECT_EQ(LettersValue("B1"), std::nullopt);
  EXPECT_EQ(CounterLetters(-1), "-B");
}

TEST(RenameNamesTest, SettingsComeFromTheRenameLayer) {
  // AlphaStart is a character: C reads as 2, so steps of 2 give C and E; a character below A reads
  // as 0. With the numeric counter, CounterStart is the start instead.
  TNameLayer layer(nullptr);
  layer.AlphaCounter = 1;
  layer.AlphaStart = 'C';
  layer.CounterStep = 2;
  layer.NamePattern = "#";
  layer.ExtensionPattern = "*";
  EXPECT_EQ(BuildNewNames({"x.jpg", "y.jpg"}, RenameSettingsOf(layer)), (Names{"C.jpg", "E.jpg"}));
  layer.AlphaStart = '0';  // before "A": counts as 0
  EXPECT_EQ(RenameSettingsOf(layer).CounterStart, 0);
  layer.AlphaCounter = 0;
  layer.NumericCounter = 1;
  layer.CounterStart = 41;
  EXPECT_EQ(BuildNewNames({"x.jpg"}, RenameSettingsOf(layer)), Names{"41.jpg"});
}

TEST(RenameNamesTest, NamesThatWouldLeaveTheFolderAreRefused) {
  for (const char* bad : {"", ".", "..", "../x.jpg", "a/b.jpg", "a\\b.jpg"}) {
    EXPECT_TRUE(UnusableFileName(bad).has_value()) << bad;
  }
  EXPECT_TRUE(UnusableFileName(std::string(256, 'a')).has_value());
  for (const char* good : {"a.jpg", "..a", "a..b.jpg", "HOLIDAY_005.JPG"}) {
    EXPECT_FALSE(UnusableFileName(good).has_value()) << good;
  }
}

}  // namespace
}  // namespace stampora
