/*
 * Tests the colour reduction helpers. It covers black and white by nearest colour or by Stucki
 * diffusion, and marking one exact colour transparent. NearestColour lookups are checked against a
 * brute-force scan. Remapping to a fixed palette is tested with and without dithering, along with
 * the web-safe and Windows system palettes.
 */
#include "platform/picture_io/colour_reduction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <numeric>
#include <random>

#include "platform/picture_io/nearest_colour.h"
#include "platform/picture_io/picture_error.h"
#include "tests/support/test_host.h"

namespace stampora {
namespace {

// Mean of the indices, which is the share of white pixels because the black and white reductions
// give index 0 to black and 1 to white.
double WhiteShare(const IndexedPicture& picture) {
  return std::accumulate(picture.Indices.begin(), picture.Indices.end(), 0.0) / picture.Indices.size();
}

TEST(ColourReductionTest, NearestTakesTheNearerOfBlackAndWhite) {
  Surface picture(4, 1);
  picture.SetPixel(0, 0, MakeColour(127, 127, 128));  // sum 382: black is nearer
  picture.SetPixel(1, 0, MakeColour(128, 127, 128));  // sum 383: white is nearer
  // (255, 0, 0) sums to 255 and goes black; (255, 255, 0) sums to 510 and goes white.
  picture.SetPixel(2, 0, MakeColour(255, 0, 0));
  picture.SetPixel(3, 0, MakeColour(255, 255, 0));
  const IndexedPicture reduced = BlackWhiteNearest(picture);
  EXPECT_EQ(reduced.Palette, (std::vector<Colour>{Black, White}));
  EXPECT_EQ(reduced.Indices, (std::vector<std::uint8_t>{0, 1, 0, 1}));
}

TEST(ColourReductionTest, StuckiKeepsTheGreyLevelAsAShareOfWhiteDots) {
  for (int grey : {32, 128, 200}) {
    // A 64 by 64 flat grey; grey 128 must give a white share within 0.03 of 128/255 = 0.502.
    const IndexedPicture reduced = BlackWhiteStucki(test::Filled(64, 64, MakeColour(grey, grey, grey)));
    EXPECT_NEAR(WhiteShare(reduced), grey / 255.0, 0.03) << grey;
    // Nearest would make a flat field all one colour; diffusion mixes them.
    EXPECT_GT(WhiteShare(reduced), 0.0) << grey;
    EXPECT_LT(WhiteShare(reduced), 1.0) << grey;
  }
  // Pure white and pure black are already palette colours, so no dot of the other colour may
  // appear.
  EXPECT_EQ(WhiteShare(BlackWhiteStucki(test::Filled(8, 8, White))), 1.0);
  EXPECT_EQ(WhiteShare(BlackWhiteStucki(test::Filled(8, 8, Black))), 0.0);
}

TEST(ColourReductionTest, MarkTransparentAddsOneEntryForExactMatchesOnly) {
  Surface picture = test::Filled(3, 1, MakeColour(10, 20, 30));
  picture.SetPixel(1, 0, MakeColour(10, 20, 31));
  IndexedPicture reduced = BlackWhiteNearest(picture);
  // Pixels 0 and 2 match exactly and get the new index 2; pixel 1, one step of blue away, keeps
  // its black index 0.
  MarkTransparent(reduced, picture, MakeColour(10, 20, 30));
  EXPECT_EQ(reduced.Palette.size(), 3u);
  EXPECT_EQ(reduced.TransparentIndex, 2);
  EXPECT_EQ(reduced.Indices, (std::vector<std::uint8_t>{2, 0, 2}));

  IndexedPicture untouched = BlackWhiteNearest(picture);
  // No pixel is white, so no entry is added and the result equals a fresh reduction.
  MarkTransparent(untouched, picture, White);
  EXPECT_EQ(untouched, BlackWhiteNearest(picture));
}

int SquaredDistance(Colour a, Colour b) {
  const int r = RedOf(a) - RedOf(b), g = GreenOf(a) - GreenOf(b), bl = BlueOf(a) - BlueOf(b);
  return r * r + g * g + bl * bl;
}

// The first entry of least distance, by looking at every one.
std::uint8_t NearestByScan(const std::vector<Colour>& palette, Colour colour) {
  std::size_t best = 0;
  // Strict < keeps the earlier entry on a tie, the rule NearestColour must match.
  for (std::size_t i = 1; i < palette.size(); ++i)
    if (SquaredDistance(palette[i], colour) < SquaredDistance(palette[best], colour)) best = i;
  return static_cast<std::uint8_t>(best);
}

Colour RandomColour(std::mt19937& random) {
  // Each channel is drawn from 0 to 255 inclusive.
  std::uniform_int_distribution<int> channel(0, 255);
  return MakeColour(channel(random), channel(random), channel(random));
}

TEST(ColourReductionTest, NearestColourAgreesWithAFullScan) {
  // The fixed seed 7 makes every run test the same colours and the same crowded palette.
  std::mt19937 random(7);
  const std::vector<std::vector<Colour>> palettes = {
      WebSafePalette(), WindowsSystemPalette(), {Black}, {White, White, Black},  // a tie goes to the earlier entry
      [&] {  // 256 colours crowded into a corner, as an adaptive palette of a dark photo is
        std::vector<Colour> crowded;
        std::uniform_int_distribution<int> channel(0, 40);
        for (int i = 0; i < 256; ++i) crowded.push_back(MakeColour(channel(random), channel(random), channel(random)));
        return crowded;
      }()};
  for (std::size_t p = 0; p < palettes.size(); ++p) {
    NearestColour nearest(palettes[p]);
    for (int i = 0; i < 20000; ++i) {
      // The first 256 colours follow a fixed sweep over every red value; the rest are random.
      const Colour colour = i < 256 ? MakeColour(i, 255 - i, i / 2) : RandomColour(random);
      // ASSERT_EQ stops at the first disagreement, so one broken palette does not flood the output
      // with thousands of failures.
      ASSERT_EQ(nearest.IndexOf(RedOf(colour), GreenOf(colour), BlueOf(colour)), NearestByScan(palettes[p], colour))
          << "palette " << p << ", colour " << std::hex << colour;
    }
  }
  // An empty palette has no nearest entry and must be refused.
  EXPECT_THROW(NearestColour({}), PictureError);
}

TEST(ColourReductionTest, RemapKeepsThePaletteAndPaletteColours) {
  const std::vector<Colour> palette = WindowsSystemPalette();
  Surface picture(20, 10);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) picture.SetPixel(x, y, palette[static_cast<std::size_t>(x + y) % palette.size()]);
  for (bool dither : {false, true}) {
    const IndexedPicture remapped = RemapToPalette(picture, palette, dither);
    EXPECT_EQ(remapped.Palette, palette) << dither;
    EXPECT_TRUE(IsValid(remapped)) << dither;
    // Every pixel is already a palette colour, so even dithering has no error to spread and the
    // picture comes back unchanged.
    EXPECT_EQ(ToSurface(remapped), picture) << dither;
  }
}

TEST(ColourReductionTest, FloydSteinbergMixesAFlatColourFromItsNeighbours) {
  // (25, 25, 25) lies halfway between black and (51, 51, 51).
  const Surface grey = test::Filled(64, 64, MakeColour(25, 25, 25));
  // Web-safe channels step by 51, so 25 lies 25 from black and 26 from 51: nearest maps every
  // pixel to black.
  const IndexedPicture nearest = RemapToPalette(grey, WebSafePalette(), false);
  const IndexedPicture dithered = RemapToPalette(grey, WebSafePalette(), true);
  EXPECT_EQ(std::set<std::uint8_t>(nearest.Indices.begin(), nearest.Indices.end()).size(), 1u);
  EXPECT_EQ(std::set<std::uint8_t>(dithered.Indices.begin(), dithered.Indices.end()).size(), 2u);
  double red = 0;
  for (std::uint8_t index : dithered.Indices) red += RedOf(dithered.Palette[index]);
  // The dithered mix of 0 and 51 must average back to 25 in red, within 0.5.
  EXPECT_NEAR(red / dithered.Indices.size(), 25.0, 0.5);
}

TEST(ColourReductionTest, FixedPalettes) {
  const auto web = WebSafePalette();
  // 216 = 6 × 6 × 6, with channels 0, 51, 102, 153, 204 and 255.
  EXPECT_EQ(web.size(), 216u);
  EXPECT_TRUE(std::all_of(web.begin(), web.end(), [](Colour c) {
    return RedOf(c) % 51 == 0 && GreenOf(c) % 51 == 0 && BlueOf(c) % 51 == 0;
  }));
  const auto system = WindowsSystemPalette();
  // Twenty entries, starting with black and ending with white.
  EXPECT_EQ(system.size(), 20u);
  EXPECT_EQ(system.front(), Black);
  EXPECT_EQ(system.back(), White);
}

}  // namespace
}  // namespace stampora
