#include "platform/picture_io/colour_reduction.h"

#include <algorithm>
#include <array>

#include "platform/picture_io/picture_error.h"

namespace stampora {

namespace {

IndexedPicture BlackWhiteCanvas(const Surface& picture) {
  IndexedPicture result;
  result.Width = picture.Width();
  result.Height = picture.Height();
  result.Palette = {Black, White};
  result.Indices.resize(static_cast<std::size_t>(result.Width) * result.Height);
  return result;
}

// Rec. 601 luma, 0..255 scaled by 1000.
int Luma1000(const std::uint8_t* bgr) { return 114 * bgr[0] + 587 * bgr[1] + 299 * bgr[2]; }

}  // namespace

IndexedPicture BlackWhiteNearest(const Surface& picture) {
  IndexedPicture result = BlackWhiteCanvas(picture);
  std::uint8_t* out = result.Indices.data();
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint8_t* row = picture.Row(y);
    // White is nearer than black (in RGB distance) once the channels sum past 382.5.
    for (int x = 0; x < picture.Width(); ++x) *out++ = row[x * 3] + row[x * 3 + 1] + row[x * 3 + 2] > 382 ? 1 : 0;
  }
  return result;
}

IndexedPicture BlackWhiteStucki(const Surface& picture) {
  IndexedPicture result = BlackWhiteCanvas(picture);
  const int w = picture.Width();
  // Errors (in luma × 1000) of the current row and the two below, with two
  // columns of margin on each side.
  constexpr int Margin = 2;
  std::array<std::vector<int>, 3> error;
  for (auto& row : error) row.assign(static_cast<std::size_t>(w) + 2 * Margin, 0);
  static constexpr int Weights[3][5] = {{0, 0, 0, 8, 4}, {2, 4, 8, 4, 2}, {1, 2, 4, 2, 1}};
  std::uint8_t* out = result.Indices.data();
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint8_t* row = picture.Row(y);
    for (int x = 0; x < w; ++x) {
      const int value = Luma1000(row + x * 3) + error[0][x + Margin];
      const bool white = value >= 127500;
      *out++ = white ? 1 : 0;
      const int residual = value - (white ? 255000 : 0);
      for (int dy = 0; dy < 3; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
          if (Weights[dy][dx + 2] != 0) error[dy][x + Margin + dx] += residual * Weights[dy][dx + 2] / 42;
    }
    std::rotate(error.begin(), error.begin() + 1, error.end());
    std::fill(error[2].begin(), error[2].end(), 0);
  }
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
