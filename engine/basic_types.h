#pragma once
// The value types every layer field and pixel routine is written in.

#include <cmath>
#include <cstdint>
#include <limits>

namespace stampora {

using Int = std::int32_t;
using Flag = std::uint8_t;  // stored as one byte, 0 or 1
using Real = double;
using Colour = std::uint32_t;  // red in the low byte, then green, then blue
using AnsiChar = char;

struct IntPoint {
  Int X = 0;
  Int Y = 0;
  friend bool operator==(const IntPoint&, const IntPoint&) = default;
};

// A rectangle of pixels; right and bottom are far edges, outside it.
struct PixelArea {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool Empty() const { return Right <= Left || Bottom <= Top; }
  friend bool operator==(const PixelArea&, const PixelArea&) = default;
};

constexpr Colour MakeColour(int red, int green, int blue) {
  return static_cast<Colour>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}
constexpr int RedOf(Colour c) { return c & 0xFF; }
constexpr int GreenOf(Colour c) { return c >> 8 & 0xFF; }
constexpr int BlueOf(Colour c) { return c >> 16 & 0xFF; }

constexpr Colour Black = MakeColour(0, 0, 0);
constexpr Colour White = MakeColour(255, 255, 255);

// Real values are rounded to the nearest integer with halves going to the
// even neighbour (the default floating-point rounding mode). Values beyond the
// int range saturate instead of being undefined.
inline int Round(double value) {
  const double r = std::nearbyint(value);
  if (!(r > std::numeric_limits<int>::min())) return std::isnan(r) ? 0 : std::numeric_limits<int>::min();
  if (!(r < std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(r);
}

constexpr int Clamp(int value, int low, int high) {
  return value < low ? low : (value > high ? high : value);
}

}  // namespace stampora
