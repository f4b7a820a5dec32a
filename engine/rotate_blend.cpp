#include "engine/rotate_blend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/blend.h"

namespace stampora {

namespace {

// The inverse mapping from a picture pixel to watermark coordinates.
struct InverseMapping {
  double cosine = 1, sine = 0;
  int x = 0, y = 0;              // turning point in the picture
  int shiftX = 0, shiftY = 0;    // added to the watermark coordinates when tiled
  int firstRow = 0, endRow = 0;  // picture rows and columns worth visiting
  int firstColumn = 0, endColumn = 0;

  // Twice the turned offset of the pixel centre, before the −1 and halving.
  double TurnedX(int column, int row) const { return Tx(column) * cosine - Ty(row) * sine; }
  double TurnedY(int column, int row) const { return Tx(column) * sine + Ty(row) * cosine; }
  double Tx(int column) const { return 2.0 * (column - x) + 1; }
  double Ty(int row) const { return 2.0 * (row - y) + 1; }
};

// Visiting only the picture pixels whose inverse mapping can land on the
// watermark gives the same picture as visiting all of them, much faster when
// the watermark is small. The margin covers the rounding of both variants.
void LimitToWatermark(InverseMapping& map, int width, int height) {
  constexpr int Margin = 3;
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (const auto& [u, v] : {std::pair{0, 0}, {width, 0}, {0, height}, {width, height}}) {
    const double px = map.cosine * u + map.sine * v;
    const double py = -map.sine * u + map.cosine * v;
    minX = std::min(minX, px), maxX = std::max(maxX, px);
    minY = std::min(minY, py), maxY = std::max(maxY, py);
  }
  map.firstColumn = std::max<double>(map.firstColumn, std::floor(map.x + minX) - Margin);
  map.endColumn = std::min<double>(map.endColumn, std::ceil(map.x + maxX) + Margin);
  map.firstRow = std::max<double>(map.firstRow, std::floor(map.y + minY) - Margin);
  map.endRow = std::min<double>(map.endRow, std::ceil(map.y + maxY) + Margin);
}

InverseMapping MakeMapping(const Surface& watermark, const Surface& picture, bool tiled, int angle, int y, int x) {
  InverseMapping map;
  const double theta = -angle * std::numbers::pi / 180;
  map.cosine = std::cos(theta);
  map.sine = std::sin(theta);
  map.x = x;
  map.y = y;
  map.endRow = picture.Height();
  map.endColumn = picture.Width();
  if (tiled) {
    map.shiftX = x - (picture.Width() - watermark.Width()) / 2;
    map.shiftY = y - (picture.Height() - watermark.Height()) / 2;
  } else {
    LimitToWatermark(map, watermark.Width(), watermark.Height());
  }
  return map;
}

bool Inside(const Surface& s, long x, long y) { return x >= 0 && x < s.Width() && y >= 0 && y < s.Height(); }

// One bilinear sample of the three channels at (x0 + fx, y0 + fy), rounded
// and kept to a byte; negative fractions extrapolate.
void SampleBilinear(const Surface& s, int x0, int y0, int x1, int y1, double fx, double fy, std::uint8_t* out) {
  const std::uint8_t* a = s.Row(y0) + x0 * 3;
  const std::uint8_t* b = s.Row(y0) + x1 * 3;
  const std::uint8_t* c = s.Row(y1) + x0 * 3;
  const std::uint8_t* d = s.Row(y1) + x1 * 3;
  for (int k = 0; k < 3; ++k) {
    const double top = a[k] + fx * (b[k] - a[k]);
    const double bottom = c[k] + fx * (d[k] - c[k]);
    out[k] = static_cast<std::uint8_t>(Clamp(static_cast<int>(std::lrint(top + fy * (bottom - top))), 0, 255));
  }
}

bool AllZero(const Surface& s, int x0, int y0, int x1, int y1) {
  static constexpr std::uint8_t zero[3] = {0, 0, 0};
  return std::memcmp(s.Row(y0) + x0 * 3, zero, 3) == 0 && std::memcmp(s.Row(y0) + x1 * 3, zero, 3) == 0 &&
         std::memcmp(s.Row(y1) + x0 * 3, zero, 3) == 0 && std::memcmp(s.Row(y1) + x1 * 3, zero, 3) == 0;
}

}  // namespace

void RotateBlendNearest(const Surface& colour, const Surface& mask, Surface& picture, bool tiled, int angle,
                        int opacity, int y, int x) {
  const MaskWeights weights(opacity);
  if (weights.Invisible() || colour.Empty() || picture.Empty()) return;
  const InverseMapping map = MakeMapping(colour, picture, tiled, angle, y, x);
  for (int row = map.firstRow; row < map.endRow; ++row) {
    std::uint8_t* target = picture.Row(row);
    for (int column = map.firstColumn; column < map.endColumn; ++column) {
      const long sx = (std::lrint(map.TurnedX(column, row)) - 1) / 2 + map.shiftX;
      const long sy = (std::lrint(map.TurnedY(column, row)) - 1) / 2 + map.shiftY;
      if (!Inside(colour, sx, sy)) continue;
      BlendPixel(target + column * 3, colour.Row(sy) + sx * 3, mask.Row(sy) + sx * 3, weights);
    }
  }
}

void RotateBlendBilinear(const Surface& colour, const Surface& mask, Surface& picture, bool tiled, int angle,
                         int opacity, int y, int x) {
  const MaskWeights weights(opacity);
  if (weights.Invisible() || colour.Empty() || picture.Empty()) return;
  const InverseMapping map = MakeMapping(colour, picture, tiled, angle, y, x);
  const int lastX = colour.Width() - 1, lastY = colour.Height() - 1;
  for (int row = map.firstRow; row < map.endRow; ++row) {
    std::uint8_t* target = picture.Row(row);
    for (int column = map.firstColumn; column < map.endColumn; ++column) {
      const double sx = (map.TurnedX(column, row) - 1) / 2 + map.shiftX;
      const double sy = (map.TurnedY(column, row) - 1) / 2 + map.shiftY;
      const long x0 = std::lrint(sx), y0 = std::lrint(sy);
      if (!Inside(colour, x0, y0)) continue;
      const int x1 = std::min<int>(x0 + 1, lastX), y1 = std::min<int>(y0 + 1, lastY);
      if (AllZero(mask, x0, y0, x1, y1)) continue;  // interpolating zeros gives no weight
      std::uint8_t maskValue[3], colourValue[3];
      SampleBilinear(mask, x0, y0, x1, y1, sx - x0, sy - y0, maskValue);
      SampleBilinear(colour, x0, y0, x1, y1, sx - x0, sy - y0, colourValue);
      BlendPixel(target + column * 3, colourValue, maskValue, weights);
    }
  }
}

}  // namespace stampora
