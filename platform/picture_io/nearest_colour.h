#pragma once
// NearestColour: the entry of a fixed palette nearest to a colour, for
// remapping pictures to that palette.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/basic_types.h"

namespace stampora {

// Nearest by squared RGB distance, the earlier entry on a tie. The colour
// cube is cut into cells of 32, 8 and 4 colours a side, each inside one cell
// of the level above. The first look-up in a cell lists the entries of its
// larger cell's list that can be nearest to some colour in it; every later
// look-up there compares only those, usually two or three. The cells take
// 1.1 MiB whatever the picture; their lists grow only with the cells its
// colours fall in.
class NearestColour {
 public:
  // 1 to 256 colours; PictureError otherwise.
  explicit NearestColour(std::vector<Colour> palette);

  const std::vector<Colour>& Palette() const { return palette_; }

  std::uint8_t IndexOf(int red, int green, int blue) {
    std::uint32_t& cell = small_[CellOf(red, green, blue, SmallBits)];
    if (cell == Unlisted) cell = Listed(red, green, blue, SmallBits, Cell(large_, red, green, blue, LargeBits));
    // A list is its length less one, then its entries, so that one look-up
    // mostly reads one line of memory. Each candidate is a key of its
    // distance above its position, so that the smallest key is the nearest
    // entry and on a tie the earlier one, found without a branch to mispredict.
    const std::uint8_t* list = lists_.data() + cell;
    const int count = list[0] + 1;
    int best = KeyOf(list[1], red, green, blue);
    for (int i = 2; i <= count; ++i) best = std::min(best, KeyOf(list[i], red, green, blue));
    return static_cast<std::uint8_t>(best);
  }

 private:
  // Cells are 1 << bits colours a side.
  static constexpr int TopBits = 5, LargeBits = 3, SmallBits = 2;
  static constexpr std::uint32_t Unlisted = 0;  // lists_ starts with a byte no cell points to

  static std::size_t CellOf(int red, int green, int blue, int bits) {
    const int perSide = 8 - bits;
    return static_cast<std::size_t>((red >> bits) << 2 * perSide | (green >> bits) << perSide | blue >> bits);
  }
  // The squared distance (at most 3 * 255 * 255, well inside 23 bits) above
  // the entry's position.
  int KeyOf(std::uint8_t entry, int red, int green, int blue) const {
    const Colour colour = palette_[entry];
    const int r = red - RedOf(colour), g = green - GreenOf(colour), b = blue - BlueOf(colour);
    return (r * r + g * g + b * b) << 8 | entry;
  }
  // The list of the colour's cell of the given level, made on first use from
  // the list of the level above.
  std::uint32_t Cell(std::vector<std::uint32_t>& cells, int red, int green, int blue, int bits);
  // The entries of the list at `from` that can be nearest to a colour of the
  // cell of 1 << bits colours a side that holds (red, green, blue).
  std::uint32_t Listed(int red, int green, int blue, int bits, std::uint32_t from);

  std::vector<Colour> palette_;
  std::vector<std::uint32_t> top_;
  std::vector<std::uint32_t> large_;
  std::vector<std::uint32_t> small_;
  std::vector<std::uint8_t> lists_;
  std::uint32_t whole_ = 0;  // the list of every entry
};

}  // namespace stampora
