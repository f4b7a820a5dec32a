/*
 * Tests token substitution in text lines against photo facts, and the Windows-1252 and UTF-8
 * codecs. Values builds one set of facts from a file name, a size, Exif fields and a stamp time.
 * Each case checks the lines SubstituteTokens returns.
 */
#include "engine/layers/text_tokens.h"

#include <gtest/gtest.h>

#include "engine/text_codec.h"

namespace stampora {
namespace {

TokenValues Values() {
  PhotoFacts photo{"IMG_7.JPG", "4000 x 3000", {}};
  photo.Exif.Make = "Canon";
  photo.Exif.Model = "EOS";
  photo.Exif.DateTime = "2024-05-06 07:08:09";
  photo.Exif.DateTimeOriginal = "2024:05:06 07:08:09";
  photo.Exif.Copyright = "(c) Ann";
  photo.Exif.Software = "fw 1.0";
  // The second argument is the value of the STIME token, as the second case expects.
  return TokenValuesFor(photo, "12:14:2026 10:30:00");
}

TEST(TextTokensTest, ReplacesEveryTokenKind) {
  struct Case {
    std::vector<std::u16string> lines, expected;
  };
  const Case cases[] = {
      {{u"</%NAME*\\> (</%SIZE*\\>)"}, {u"IMG_7.JPG (4000 x 3000)"}},
      {{u"</%STIME*\\>|</%PTIME*\\>|</%OTIME*\\>"}, {u"12:14:2026 10:30:00|2024-05-06 07:08:09|2024:05:06 07:08:09"}},
      {{u"</%MRE*\\> </%MND*\\>", u"</%CR*\\>", u"</%SW*\\>"}, {u"Canon EOS", u"(c) Ann", u"fw 1.0"}},
      {{u"</%NAME*\\> and </%NAME*\\>"}, {u"IMG_7.JPG and IMG_7.JPG"}},  // replaced twice
      {{u"</%NA", u"ME*\\>"}, {u"</%NA", u"ME*\\>"}},                       // split over two lines: as typed
      {{u"</%A*\\>"}, {u""}},                                             // absent field: an empty line remains
      {{u"</%name*\\>"}, {u"</%name*\\>"}},                                 // tokens are case-sensitive
      {{}, {}},
  };
  for (const Case& c : cases) {
    // On failure the message shows the case's first line, or nothing for the empty case.
    EXPECT_EQ(SubstituteTokens(c.lines, Values()), c.expected) << Utf16ToUtf8(c.lines.empty() ? u"" : c.lines[0]);
  }
}

TEST(TextTokensTest, LaterKindsAreReplacedInsideEarlierValuesAndLineBreaksSplit) {
  PhotoFacts photo{"x.jpg", "", {}};
  photo.Exif.Make = "by </%A*\\>";
  photo.Exif.Artist = "Ann\nBo";
  // Make's value holds the A token and is expanded with Artist. The newline in Artist splits the
  // result into two lines.
  EXPECT_EQ(SubstituteTokens({u"</%MRE*\\>"}, TokenValuesFor(photo, "")),
            (std::vector<std::u16string>{u"by Ann", u"Bo"}));
}

TEST(TextTokensTest, AValueHoldingItsOwnTokenDoesNotLoopForever) {
  PhotoFacts photo{"x.jpg", "", {}};
  photo.Exif.Artist = "</%A*\\></%A*\\>";
  // The value is inserted once and its own tokens are left as text.
  EXPECT_EQ(SubstituteTokens({u"</%A*\\>!"}, TokenValuesFor(photo, "")),
            (std::vector<std::u16string>{u"</%A*\\></%A*\\>!"}));
}

TEST(TextCodecTest, Windows1252) {
  // é fits a byte, the euro sign maps to 0x80, and the Han character becomes '?'. Going back, the
  // byte 0x81 has no character and becomes '?'.
  EXPECT_EQ(ToWindows1252(u"A\u00E9\u20AC\u4E2D"), "A\xE9\x80?");
  EXPECT_EQ(FromWindows1252("A\xE9\x80\x81"), u"A\u00E9\u20AC?");
}

TEST(TextCodecTest, Utf8RoundTripsAndRepairsMalformedInput) {
  const std::u16string text = u"Gr\u00FC\u00DFe \u4E2D \U0001F600";
  EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
  // Each malformed byte (a bare 0xFF, or a truncated sequence at the end) becomes U+FFFD.
  EXPECT_EQ(Utf8ToUtf16("a\xFF" "b\xE4"), u"a\uFFFDb\uFFFD");
}

}  // namespace
}  // namespace stampora
