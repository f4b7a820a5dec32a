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

}  // namespace

NearestColour::NearestColour(std::vector<Colour> palette)
    : palette_(std::move(palette)), large_(32 * 32 * 32), small_(64 * 64 * 64) {
  if (palette_.empty() || palette_.size() > 256) throw PictureError("a palette holds 1 to 256 colours.");
  for (std::size_t i = 0; i < palette_.size(); ++i) lists_.push_back(static_cast<std::uint8_t>(i));
}

NearestColour::Span NearestColour::LargeCell(int red, int green, int blue) {
  Span& cell = large_[static_cast<std::size_t>((red >> 3) << 10 | (green >> 3) << 5 | blue >> 3)];
  if (cell.Count == 0)
    cell = Listed(red & ~7, green & ~7, blue & ~7, 8, {0, static_cast<std::uint32_t>(palette_.size())});
  return cell;
}

// Every colour of the cube lies within the smallest "farthest distance" of
// some entry, so an entry whose nearest distance to the cube is larger can
// never be the nearest one.
NearestColour::Span NearestColour::Listed(int red, int green, int blue, int side, Span from) {
  const std::array<int, 3> low = {red, green, blue};
  std::array<int, 256> nearest{};
  int bound = std::numeric_limits<int>::max();
  for (std::uint32_t i = 0; i < from.Count; ++i) {
    const Colour entry = palette_[lists_[from.First + i]];
    const std::array<int, 3> channels = {RedOf(entry), GreenOf(entry), BlueOf(entry)};
    int farthest = 0;
    for (int c = 0; c < 3; ++c) {
      nearest[i] += NearestSquare(channels[c], low[c], side);
      farthest += FarthestSquare(channels[c], low[c], side);
    }
    bound = std::min(bound, farthest);
  }
  const Span listed{static_cast<std::uint32_t>(lists_.size()), 0};
  for (std::uint32_t i = 0; i < from.Count; ++i)
    if (nearest[i] <= bound) lists_.push_back(lists_[from.First + i]);
  return {listed.First, static_cast<std::uint32_t>(lists_.size() - listed.First)};
}

}  // namespace stampora
