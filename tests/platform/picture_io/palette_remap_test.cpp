/*
 * Checks the threaded palette remappers against two single-threaded references kept here: a
 * textbook Floyd-Steinberg and a nearest-colour full scan. Seeded noise pictures give the
 * reference and every thread count the same input, and each result must match index for index.
 * Sizes run down to a single column and to fewer rows than threads. Palettes run from two colours
 * to two built-in palettes. An empty palette checks that an error thrown while remapping still
 * reaches the caller.
 */
#include "platform/picture_io/palette_remap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/picture_io/colour_reduction.h"
#include "platform/picture_io/picture_error.h"
#include "platform/picture_io/picture_threads.h"

namespace stampora {
namespace {

// Every pixel comes from a Mersenne Twister seeded with seed, so one seed gives one picture within
// a run and the reference and each remapper read the same values.
Surface Noise(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> channel(0, 255);
  Surface picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.SetPixel(x, y, MakeColour(channel(random), channel(random), channel(random)));
  return picture;
}

// Uses squared RGB distance to every entry; the strict < keeps the lowest index among equally near
// colours, so a remapper must break ties the same way to match. An empty palette returns 0 without
// reading any entry.
std::uint8_t NearestByScan(const std::vector<Colour>& palette, const int rgb[3]) {
  const auto distance = [&](Colour c) {
    const int r = rgb[0] - RedOf(c), g = rgb[1] - GreenOf(c), b = rgb[2] - BlueOf(c);
    return r * r + g * g + b * b;
  };
  std::size_t best = 0;
  for (std::size_t i = 1; i < palette.size(); ++i)
    if (distance(palette[i]) < distance(palette[best])) best = i;
  return static_cast<std::uint8_t>(best);
}

// Floyd-Steinberg as the textbook writes it, one pixel at a time over a whole
// picture of errors, in sixteenths of a level with each share cut toward zero.
std::vector<std::uint8_t> TextbookFloydSteinberg(const Surface& picture, const std::vector<Colour>& palette) {
  const int width = picture.Width(), height = picture.Height();
  // Error rows are width + 2 wide so the share sent down-left from x = 0 lands in a spare column,
  // and one spare row under the last row takes its downward shares without a check.
  std::vector<int> errors(static_cast<std::size_t>(width + 2) * (height + 1) * 3);
  const auto at = [&](int x, int y, int c) -> int& { return errors[((y * (width + 2)) + x + 1) * 3 + c]; };
  std::vector<std::uint8_t> indices;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Colour colour = picture.PixelAt(x, y);
      // Values are held in sixteenths of a level so errors keep their fractions; the sum is
      // clamped to 0…4080 and rounded to the nearest level, e.g. 4080 gives (4080 + 8) / 16 = 255,
      // 7 gives 0 and 8 gives 1.
      int value[3] = {RedOf(colour) * 16, GreenOf(colour) * 16, BlueOf(colour) * 16}, rounded[3];
      for (int c = 0; c < 3; ++c) {
        value[c] = std::clamp(value[c] + at(x, y, c), 0, 255 * 16);
        rounded[c] = (value[c] + 8) / 16;
      }
      const std::uint8_t index = NearestByScan(palette, rounded);
      indices.push_back(index);
      const int chosen[3] = {RedOf(palette[index]), GreenOf(palette[index]), BlueOf(palette[index])};
      for (int c = 0; c < 3; ++c) {
        // Integer division cuts each share toward zero: an error of 100 sends 43, 18, 31 and 6,
        // and -100 sends -43, -18, -31 and -6, losing 2 either way; a remapper that rounded
        // otherwise would pick other indices.
        const int error = value[c] - chosen[c] * 16;
        if (x + 1 < width) at(x + 1, y, c) += error * 7 / 16;
        at(x - 1, y + 1, c) += error * 3 / 16;
        at(x, y + 1, c) += error * 5 / 16;
        if (x + 1 < width) at(x + 1, y + 1, c) += error / 16;
      }
    }
  }
  return indices;
}

// Gives an IndexedPicture of the picture's size and the given palette, with one zero index per
// pixel for the remapper to overwrite.
IndexedPicture CanvasOf(const Surface& picture, const std::vector<Colour>& palette) {
  IndexedPicture canvas;
  canvas.Width = picture.Width();
  canvas.Height = picture.Height();
  canvas.Palette = palette;
  canvas.Indices.resize(static_cast<std::size_t>(picture.Width()) * picture.Height());
  return canvas;
}

// Rows on other threads follow the row above by a few pixels; a row that ran
// ahead would read errors not yet passed down and give another picture.
TEST(PaletteRemapTest, EveryNumberOfThreadsGivesTheTextbookResult) {
  const std::vector<Colour> palettes[] = {WebSafePalette(), WindowsSystemPalette(), {Black, White}};
  struct Size {
    int Width, Height;
  };
  // Seeds are width × 31 + height, e.g. 300 × 40 gives 9340, so each size gets its own noise; 65 ×
  // 3 with four threads leaves more threads than rows.
  for (const Size size : {Size{1, 9}, Size{2, 5}, Size{3, 7}, Size{65, 3}, Size{300, 40}}) {
    const Surface picture = Noise(size.Width, size.Height, static_cast<unsigned>(size.Width * 31 + size.Height));
    for (const std::vector<Colour>& palette : palettes) {
      // The expected indices are computed once per picture and palette, and every thread count
      // from 1 to 4 must reproduce them exactly.
      const std::vector<std::uint8_t> expected = TextbookFloydSteinberg(picture, palette);
      for (int threads : {1, 2, 3, 4}) {
        IndexedPicture remapped = CanvasOf(picture, palette);
        RemapFloydSteinberg(picture, remapped, threads);
        ASSERT_EQ(remapped.Indices, expected) << size.Width << "x" << size.Height << ", " << palette.size()
                                              << " colours, " << threads << " threads";
      }
    }
  }
}

TEST(PaletteRemapTest, NearestOnThreadsMatchesAFullScan) {
  const Surface picture = Noise(37, 23, 5);
  const std::vector<Colour> palette = WebSafePalette();
  for (int threads : {1, 3}) {
    IndexedPicture remapped = CanvasOf(picture, palette);
    // Nearest mapping carries no error between pixels, so each index can be checked on its own
    // against the full scan.
    RemapNearest(picture, remapped, threads);
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x) {
        const Colour colour = picture.PixelAt(x, y);
        const int rgb[3] = {RedOf(colour), GreenOf(colour), BlueOf(colour)};
        ASSERT_EQ(remapped.Indices[static_cast<std::size_t>(y) * picture.Width() + x], NearestByScan(palette, rgb))
            << x << "," << y << ", " << threads << " threads";
      }
  }
}

// An empty palette fails every share as it starts: the failure must reach the
// caller, with no thread left waiting for rows that will never come.
TEST(PaletteRemapTest, AFailureOnAnyThreadReachesTheCaller) {
  const Surface picture = Noise(50, 30, 9);
  for (int threads : {1, 2, 4}) {
    // With no palette colours both remappers must throw PictureError for every thread count; a
    // hang here would mean a thread was left waiting.
    IndexedPicture remapped = CanvasOf(picture, {});
    EXPECT_THROW(RemapFloydSteinberg(picture, remapped, threads), PictureError) << threads;
    EXPECT_THROW(RemapNearest(picture, remapped, threads), PictureError) << threads;
  }
}

// A picture of only 16 × 12 = 192 pixels must get a single thread.
TEST(PaletteRemapTest, SmallPicturesStayOnOneThread) { EXPECT_EQ(ThreadsForPicture(Surface(16, 12)), 1); }

}  // namespace
}  // namespace stampora
