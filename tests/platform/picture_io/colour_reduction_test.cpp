#include "platform/picture_io/colour_reduction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "tests/support/test_host.h"

namespace stampora {
namespace {

double WhiteShare(const IndexedPicture& picture) {
  return std::accumulate(picture.Indices.begin(), picture.Indices.end(), 0.0) / picture.Indices.size();
}

TEST(ColourReductionTest, NearestTakesTheNearerOfBlackAndWhite) {
  Surface picture(4, 1);
  picture.SetPixel(0, 0, MakeColour(127, 127, 128));  // sum 382: black is nearer
  picture.SetPixel(1, 0, MakeColour(128, 127, 128));  // sum 383: white is nearer
  picture.SetPixel(2, 0, MakeColour(255, 0, 0));
  picture.SetPixel(3, 0, MakeColour(255, 255, 0));
  const IndexedPicture reduced = BlackWhiteNearest(picture);
  EXPECT_EQ(reduced.Palette, (std::vector<Colour>{Black, White}));
  EXPECT_EQ(reduced.Indices, (std::vector<std::uint8_t>{0, 1, 0, 1}));
}

TEST(ColourReductionTest, StuckiKeepsTheGreyLevelAsAShareOfWhiteDots) {
  for (int grey : {32, 128, 200}) {
    const IndexedPicture reduced = BlackWhiteStucki(test::Filled(64, 64, MakeColour(grey, grey, grey)));
    EXPECT_NEAR(WhiteShare(reduced), grey / 255.0, 0.03) << grey;
    // Nearest would make a flat field all one colour; diffusion mixes them.
    EXPECT_GT(WhiteShare(reduced), 0.0) << grey;
    EXPECT_LT(WhiteShare(reduced), 1.0) << grey;
  }
  EXPECT_EQ(WhiteShare(BlackWhiteStucki(test::Filled(8, 8, White))), 1.0);
  EXPECT_EQ(WhiteShare(BlackWhiteStucki(test::Filled(8, 8, Black))), 0.0);
}

TEST(ColourReductionTest, MarkTransparentAddsOneEntryForExactMatchesOnly) {
  Surface picture = test::Filled(3, 1, MakeColour(10, 20, 30));
  picture.SetPixel(1, 0, MakeColour(10, 20, 31));
  IndexedPicture reduced = BlackWhiteNearest(picture);
  MarkTransparent(reduced, picture, MakeColour(10, 20, 30));
  EXPECT_EQ(reduced.Palette.size(), 3u);
  EXPECT_EQ(reduced.TransparentIndex, 2);
  EXPECT_EQ(reduced.Indices, (std::vector<std::uint8_t>{2, 0, 2}));

  IndexedPicture untouched = BlackWhiteNearest(picture);
  MarkTransparent(untouched, picture, White);
  EXPECT_EQ(untouched, BlackWhiteNearest(picture));
}

TEST(ColourReductionTest, FixedPalettes) {
  const auto web = WebSafePalette();
  EXPECT_EQ(web.size(), 216u);
  EXPECT_TRUE(std::all_of(web.begin(), web.end(), [](Colour c) {
    return RedOf(c) % 51 == 0 && GreenOf(c) % 51 == 0 && BlueOf(c) % 51 == 0;
  }));
  const auto system = WindowsSystemPalette();
  EXPECT_EQ(system.size(), 20u);
  EXPECT_EQ(system.front(), Black);
  EXPECT_EQ(system.back(), White);
}

}  // namespace
}  // namespace stampora
