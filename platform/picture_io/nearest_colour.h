#pragma once
// NearestColour: the entry of a fixed palette nearest to a colour, for
// remapping pictures to that palette.

#include <cstdint>
#include <vector>

#include "engine/basic_types.h"

namespace stampora {

// Nearest by squared RGB distance, the earlier entry on a tie. The colour
// cube is cut into cells of 8 x 8 x 8 colours and those again into cells of
// 4 x 4 x 4; the first look-up in a cell lists the entries that can be
// nearest to any colour in it (a small cell picks from its large cell's list),
// and every later look-up there compares only those, usually a handful. The
// cells take 2.3 MiB whatever the picture; their lists grow only with the
// cells its colours fall in.
class NearestColour {
 public:
  // 1 to 256 colours; PictureError otherwise.
  explicit NearestColour(std::vector<Colour> palette);

  const std::vector<Colour>& Palette() const { return palette_; }

  std::uint8_t IndexOf(int red, int green, int blue) {
    Span& cell = small_[static_cast<std::size_t>((red >> 2) << 12 | (green >> 2) << 6 | blue >> 2)];
    if (cell.Count == 0) cell = Listed(red & ~3, green & ~3, blue & ~3, 4, LargeCell(red, green, blue));
    const std::uint8_t* candidate = lists_.data() + cell.First;
    std::uint8_t best = candidate[0];
    int bestDistance = Distance(best, red, green, blue);
    for (std::uint32_t i = 1; i < cell.Count; ++i) {
      const int distance = Distance(candidate[i], red, green, blue);
      if (distance < bestDistance) best = candidate[i], bestDistance = distance;
    }
    return best;
  }

 private:
  struct Span {
    std::uint32_t First = 0;  // into lists_
    std::uint32_t Count = 0;  // 0: not listed yet
  };
  int Distance(std::uint8_t entry, int red, int green, int blue) const {
    const int r = red - RedOf(palette_[entry]), g = green - GreenOf(palette_[entry]), b = blue - BlueOf(palette_[entry]);
    return r * r + g * g + b * b;
  }
  Span LargeCell(int red, int green, int blue);
  // The entries of `from` that can be nearest to a colour of the cube of
  // `side` colours a side from (red, green, blue).
  Span Listed(int red, int green, int blue, int side, Span from);

  std::vector<Colour> palette_;
  std::vector<Span> large_;
  std::vector<Span> small_;
  std::vector<std::uint8_t> lists_;  // the first palette size entries list them all
};

}  // namespace stampora
