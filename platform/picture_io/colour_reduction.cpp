#include "platform/picture_io/colour_reduction.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/picture_io/palette_remap.h"
#include "platform/picture_io/picture_error.h"
#include "platform/picture_io/picture_threads.h"

namespace stampora {

namespace {

IndexedPicture CanvasFor(const Surface& picture, std::vector<Colour> palette) {
  IndexedPicture result;
  result.Width = picture.Width();
  result.Height = picture.Height();
  result.Palette = std::move(palette);
  result.Indices.resize(static_cast<std::size_t>(result.Width) * result.Height);
  return result;
}

// The weights of a pixel's neighbours to the right (row 0, right of the
// centre column 2) and in the two rows below, over Divisor.
struct DiffusionKernel {
  int Weights[3][5];
  int Divisor;
};
constexpr DiffusionKernel Stucki = {{{0, 0, 0, 8, 4}, {2, 4, 8, 4, 2}, {1, 2, 4, 2, 1}}, 42};

// A pixel's value in N channels, in a fixed-point scale of the caller's.
template <int N>
using Values = std::array<int, N>;

// Adds the kernel's share of a pixel's error to one neighbour; a cell of
// weight 0 costs nothing.
template <DiffusionKernel Kernel, int Channels, int Cell>
void Spread(int* const rows[3], int x, const Values<Channels>& error) {
  constexpr int Dy = Cell / 5, Dx = Cell % 5 - 2, Weight = Kernel.Weights[Dy][Dx + 2];
  if constexpr (Weight != 0)
    for (int c = 0; c < Channels; ++c) rows[Dy][(x + Dx) * Channels + c] += error[c] * Weight / Kernel.Divisor;
}

template <DiffusionKernel Kernel, int Channels, int... Cells>
void SpreadAll(int* const rows[3], int x, const Values<Channels>& error, std::integer_sequence<int, Cells...>) {
  (Spread<Kernel, Channels, Cells>(rows, x, error), ...);
}

// Error diffusion in reading order. `wanted(x, y)` gives a pixel's own value
// in Channels channels (in any fixed-point scale); `choose` gets that value
// plus the errors spread to the pixel, returns the palette position, and
// leaves in the value what the chosen colour missed, which the kernel spreads
// on to the pixels not yet reduced.
template <DiffusionKernel Kernel, int Channels, class Wanted, class Choose>
void DiffuseErrors(IndexedPicture& result, Wanted wanted, Choose choose) {
  constexpr int Margin = 2;  // columns beyond each edge, so the kernel never tests for them
  std::array<std::vector<int>, 3> error;
  for (auto& row : error) row.assign(static_cast<std::size_t>(result.Width + 2 * Margin) * Channels, 0);
  std::uint8_t* out = result.Indices.data();
  for (int y = 0; y < result.Height; ++y) {
    int* const rows[3] = {error[0].data() + Margin * Channels, error[1].data() + Margin * Channels,
                          error[2].data() + Margin * Channels};
    for (int x = 0; x < result.Width; ++x) {
      Values<Channels> value = wanted(x, y);
      for (int c = 0; c < Channels; ++c) value[c] += rows[0][x * Channels + c];
      *out++ = choose(value);
      SpreadAll<Kernel, Channels>(rows, x, value, std::make_integer_sequence<int, 15>());
    }
    std::rotate(error.begin(), error.begin() + 1, error.end());
    std::fill(error[2].begin(), error[2].end(), 0);
  }
}

// Rec. 601 luma, 0..255 scaled by 1000.
int Luma1000(const std::uint8_t* bgr) { return 114 * bgr[0] + 587 * bgr[1] + 299 * bgr[2]; }

}  // namespace

IndexedPicture BlackWhiteNearest(const Surface& picture) {
  IndexedPicture result = CanvasFor(picture, {Black, White});
  std::uint8_t* out = result.Indices.data();
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint8_t* row = picture.Row(y);
    // White is nearer than black (in RGB distance) once the channels sum past 382.5.
    for (int x = 0; x < picture.Width(); ++x) *out++ = row[x * 3] + row[x * 3 + 1] + row[x * 3 + 2] > 382 ? 1 : 0;
  }
  return result;
}

IndexedPicture BlackWhiteStucki(const Surface& picture) {
  IndexedPicture result = CanvasFor(picture, {Black, White});
  DiffuseErrors<Stucki, 1>(
      result, [&](int x, int y) { return Values<1>{Luma1000(picture.Row(y) + x * 3)}; },
      [](Values<1>& luma) -> std::uint8_t {
        const bool white = luma[0] >= 127500;
        luma[0] -= white ? 255000 : 0;
        return white ? 1 : 0;
      });
  return result;
}

IndexedPicture RemapToPalette(const Surface& picture, const std::vector<Colour>& palette, bool dither) {
  IndexedPicture result = CanvasFor(picture, palette);
  if (dither)
    RemapFloydSteinberg(picture, result, ThreadsForPicture(picture));
  else
    RemapNearest(picture, result, ThreadsForPicture(picture));
  return result;
}

void MarkTransparent(IndexedPicture& reduced, const Surface& source, Colour colour) {
  const int entry = static_cast<int>(reduced.Palette.size());
  bool used = false;
  for (int y = 0; y < source.Height(); ++y) {
    for (int x = 0; x < source.Width(); ++x) {
      if (source.PixelAt(x, y) != colour) continue;
      if (entry >= 256) throw PictureError("the palette has no room for a transparent colour.");
      reduced.Indices[static_cast<std::size_t>(y) * reduced.Width + x] = static_cast<std::uint8_t>(entry);
      used = true;
    }
  }
  if (!used) return;
  reduced.Palette.push_back(colour);
  reduced.TransparentIndex = entry;
}

std::vector<Colour> WebSafePalette() {
  std::vector<Colour> palette;
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) palette.push_back(MakeColour(r * 51, g * 51, b * 51));
  return palette;
}

std::vector<Colour> WindowsSystemPalette() {
  return {MakeColour(0, 0, 0),       MakeColour(128, 0, 0),     MakeColour(0, 128, 0),     MakeColour(128, 128, 0),
          MakeColour(0, 0, 128),     MakeColour(128, 0, 128),   MakeColour(0, 128, 128),   MakeColour(192, 192, 192),
          MakeColour(192, 220, 192), MakeColour(166, 202, 240), MakeColour(255, 251, 240), MakeColour(160, 160, 164),
          MakeColour(128, 128, 128), MakeColour(255, 0, 0),     MakeColour(0, 255, 0),     MakeColour(255, 255, 0),
          MakeColour(0, 0, 255),     MakeColour(255, 0, 255),   MakeColour(0, 255, 255),   MakeColour(255, 255, 255)};
}

}  // namespace stampora
