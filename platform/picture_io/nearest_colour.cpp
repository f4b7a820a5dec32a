#include "platform/picture_io/nearest_colour.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

#include "platform/picture_io/picture_error.h"

namespace stampora {

namespace {

// The squared distances from a channel value to the nearest and the farthest
// value of the range [low, low + side).
int NearestSquare(int value, int low, int side) {
  const int gap = value < low ? low - value : value >= low + side ? value - (low + side - 1) : 0;
  return gap * gap;
}
int FarthestSquare(int value, int low, int side) {
  const int gap = std::max(std::abs(value - low), std::abs(value - (low + side - 1)));
  return gap * gap;
}

std::size_t CellCount(int bits) { return std::size_t{1} << 3 * (8 - bits); }

}  // namespace

NearestColour::NearestColour(std::vector<Colour> palette)
    : palette_(std::move(palette)),
      top_(CellCount(TopBits)),
      large_(CellCount(LargeBits)),
      small_(CellCount(SmallBits)),
      lists_{0} {
  if (palette_.empty() || palette_.size() > 256) throw PictureError("a palette holds 1 to 256 colours.");
  whole_ = static_cast<std::uint32_t>(lists_.size());
  lists_.push_back(static_cast<std::uint8_t>(palette_.size() - 1));
  for (std::size_t i = 0; i < palette_.size(); ++i) lists_.push_back(static_cast<std::uint8_t>(i));
}

std::uint32_t NearestColour::Cell(std::vector<std::uint32_t>& cells, int red, int green, int blue, int bits) {
  std::uint32_t& cell = cells[CellOf(red, green, blue, bits)];
  if (cell == Unlisted)
    cell = Listed(red, green, blue, bits, bits == TopBits ? whole_ : Cell(top_, red, green, blue, TopBits));
  return cell;
}

// Every colour of the cell lies within the smallest "farthest distance" of
// some entry, so an entry whose nearest distance to the cell is larger can
// never be the nearest one.
std::uint32_t NearestColour::Listed(int red, int green, int blue, int bits, std::uint32_t from) {
  const int side = 1 << bits;
  const std::array<int, 3> low = {red & -side, green & -side, blue & -side};
  const int count = lists_[from] + 1;
  std::array<int, 256> nearest{};
  int bound = std::numeric_limits<int>::max();
  for (int i = 0; i < count; ++i) {
    const Colour entry = palette_[lists_[from + 1 + i]];
    const std::array<int, 3> channels = {RedOf(entry), GreenOf(entry), BlueOf(entry)};
    int farthest = 0;
    for (int c = 0; c < 3; ++c) {
      nearest[i] += NearestSquare(channels[c], low[c], side);
      farthest += FarthestSquare(channels[c], low[c], side);
    }
    bound = std::min(bound, farthest);
  }
  const auto listed = static_cast<std::uint32_t>(lists_.size());
  lists_.push_back(0);
  for (int i = 0; i < count; ++i)
    if (nearest[i] <= bound) lists_.push_back(lists_[from + 1 + i]);
  lists_[listed] = static_cast<std::uint8_t>(lists_.size() - listed - 2);
  return listed;
}

}  // namespace stampora
