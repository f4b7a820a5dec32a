#include "engine/rotate_blend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/blend.h"

namespace stampora {

namespace {

// Rounds halves to the even neighbour, as lrint does in the default rounding
// mode, in plain arithmetic the compiler can vectorise: adding 1.5 × 2^52
// leaves no bits for a fraction. Good for |value| below 2^51.
inline double RoundHalfEven(double value) {
  constexpr double Shift = 6755399441055744.0;
  return (value + Shift) - Shift;
}

struct Turn {
  double Cos, Sin;
};

// The turn the inverse mapping undoes.
Turn TurnOf(int angle) {
  const double theta = -angle * std::numbers::pi / 180;
  return {std::cos(theta), std::sin(theta)};
}

// Visiting only the picture pixels whose mapping can land on the watermark
// gives the same picture as visiting all of them; the margin covers the
// rounding of both variants.
PixelArea ReachOf(const Turn& turn, int x, int y, int width, int height, const Surface& picture) {
  constexpr int Margin = 3;
  const double c = turn.Cos, s = turn.Sin;
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (const auto& [u, v] : {std::pair{0, 0}, {width, 0}, {0, height}, {width, height}}) {
    const double px = c * u + s * v, py = -s * u + c * v;
    minX = std::min(minX, px), maxX = std::max(maxX, px);
    minY = std::min(minY, py), maxY = std::max(maxY, py);
  }
  const double columns = picture.Width(), rows = picture.Height();
  PixelArea reach;
  reach.Left = static_cast<int>(std::clamp(std::floor(x + minX) - Margin, 0.0, columns));
  reach.Right = static_cast<int>(std::clamp(std::ceil(x + maxX) + Margin, double(reach.Left), columns));
  reach.Top = static_cast<int>(std::clamp(std::floor(y + minY) - Margin, 0.0, rows));
  reach.Bottom = static_cast<int>(std::clamp(std::ceil(y + maxY) + Margin, double(reach.Top), rows));
  return reach;
}

// The inverse mapping from a picture pixel to watermark coordinates. The
// products of each column and row are computed once; every pixel then costs
// one subtraction and one addition, with the same results as computing
// tx·c − ty·s afresh.
class InverseMapping {
 public:
  InverseMapping(const WatermarkView& watermark, const Surface& picture, bool tiled, int angle, int y, int x) {
    const Turn turn = TurnOf(angle);
    const double c = turn.Cos, s = turn.Sin;
    endRow = picture.Height();
    endColumn = picture.Width();
    if (tiled) {
      shiftX = x - (picture.Width() - watermark.Width()) / 2;
      shiftY = y - (picture.Height() - watermark.Height()) / 2;
    } else {
      const PixelArea reach = ReachOf(turn, x, y, watermark.Width(), watermark.Height(), picture);
      firstColumn = reach.Left, endColumn = reach.Right, firstRow = reach.Top, endRow = reach.Bottom;
    }
    for (int column = firstColumn; column < endColumn; ++column) {
      const double tx = 2.0 * (column - x) + 1;
      txCos.push_back(tx * c);
      txSin.push_back(tx * s);
    }
    for (int row = firstRow; row < endRow; ++row) {
      const double ty = 2.0 * (row - y) + 1;
      tySin.push_back(ty * s);
      tyCos.push_back(ty * c);
    }
  }

  int shiftX = 0, shiftY = 0;  // added to the watermark coordinates when tiled
  int firstRow = 0, endRow = 0, firstColumn = 0, endColumn = 0;

  // Twice the turned offset of each pixel centre, before the −1 and the
  // halving: x is txCos[column] − tySin[row], y is txSin[column] + tyCos[row],
  // indexed from firstColumn and firstRow.
  std::vector<double> txCos, txSin, tySin, tyCos;
};

std::uint8_t ToByte(double value) { return static_cast<std::uint8_t>(Clamp(static_cast<int>(RoundHalfEven(value)), 0, 255)); }

// One bilinear sample of three channels at fractions (fx, fy) between the
// corners a (x0, y0), b (x1, y0), c (x0, y1), d (x1, y1); negative fractions
// extrapolate, the result is rounded and kept to a byte. Plain scalar code:
// gathering the channels into arrays for vector code stalls on the store
// forwarding of the mixed-width writes and reads.
inline void Interpolate(const std::uint8_t* a, const std::uint8_t* b, const std::uint8_t* c, const std::uint8_t* d,
                        double fx, double fy, std::uint8_t* out) {
  for (int k = 0; k < 3; ++k) {
    const double top = a[k] + fx * (b[k] - a[k]);
    const double bottom = c[k] + fx * (d[k] - c[k]);
    out[k] = ToByte(top + fy * (bottom - top));
  }
}

std::uint32_t Packed(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16; }

// Interpolating four equal pixels gives that pixel exactly, so flat areas
// (most of a text or logo) skip the arithmetic.
void Sample(const std::uint8_t* a, const std::uint8_t* b, const std::uint8_t* c, const std::uint8_t* d, double fx,
            double fy, std::uint8_t* out) {
  const std::uint32_t first = Packed(a);
  if (Packed(b) == first && Packed(c) == first && Packed(d) == first) {
    out[0] = a[0], out[1] = a[1], out[2] = a[2];
  } else {
    Interpolate(a, b, c, d, fx, fy, out);
  }
}

bool IsBlack(const std::uint8_t* p) { return (p[0] | p[1] | p[2]) == 0; }

// Each row is mapped in one pass over plain arrays, which the compiler turns
// into vector code; a second pass looks the pixels up and blends them. The
// passes keep every table in a local pointer: stores through the picture's
// bytes may alias anything, and would otherwise reload each table per pixel.
class NearestSampling {
 public:
  explicit NearestSampling(int columns) : sx_(columns), sy_(columns) {}

  void Map(const InverseMapping& map, int first, int columns, double tySin, double tyCos) {
    const double* const txCos = map.txCos.data() + first;
    const double* const txSin = map.txSin.data() + first;
    int* const sxs = sx_.data();
    int* const sys = sy_.data();
    const int shiftX = map.shiftX, shiftY = map.shiftY;
    for (int i = 0; i < columns; ++i) {
      sxs[i] = (static_cast<int>(RoundHalfEven(txCos[i] - tySin)) - 1) / 2 + shiftX;
      sys[i] = (static_cast<int>(RoundHalfEven(txSin[i] + tyCos)) - 1) / 2 + shiftY;
    }
  }

  void Blend(const WatermarkView& watermark, const MaskWeights& weights, int columns, std::uint8_t* target) const {
    const int width = watermark.Width(), height = watermark.Height();
    const int* const sxs = sx_.data();
    const int* const sys = sy_.data();
    for (int i = 0; i < columns; ++i) {
      const int sx = sxs[i], sy = sys[i];
      if (sx < 0 || sx >= width || sy < 0 || sy >= height) continue;
      const std::uint8_t* mask = watermark.MaskAt(sx, sy);
      if (IsBlack(mask)) continue;
      BlendPixel(target + i * 3, watermark.ColourAt(sx, sy), mask, weights);
    }
  }

 private:
  std::vector<int> sx_, sy_;
};

class BilinearSampling {
 public:
  explicit BilinearSampling(int columns) : x0_(columns), y0_(columns), fx_(columns), fy_(columns) {}

  void Map(const InverseMapping& map, int first, int columns, double tySin, double tyCos) {
    const double* const txCos = map.txCos.data() + first;
    const double* const txSin = map.txSin.data() + first;
    int* const x0s = x0_.data();
    int* const y0s = y0_.data();
    double* const fxs = fx_.data();
    double* const fys = fy_.data();
    const double shiftX = map.shiftX, shiftY = map.shiftY;
    for (int i = 0; i < columns; ++i) {
      const double sx = (txCos[i] - tySin - 1) / 2 + shiftX;
      const double sy = (txSin[i] + tyCos - 1) / 2 + shiftY;
      const double x0 = RoundHalfEven(sx), y0 = RoundHalfEven(sy);
      x0s[i] = static_cast<int>(x0);
      y0s[i] = static_cast<int>(y0);
      fxs[i] = sx - x0;
      fys[i] = sy - y0;
    }
  }

  void Blend(const WatermarkView& watermark, const MaskWeights& weights, int columns, std::uint8_t* target) const {
    const int width = watermark.Width(), height = watermark.Height();
    const int* const x0s = x0_.data();
    const int* const y0s = y0_.data();
    const double* const fxs = fx_.data();
    const double* const fys = fy_.data();
    for (int i = 0; i < columns; ++i) {
      const int x0 = x0s[i], y0 = y0s[i];
      if (x0 < 0 || x0 >= width || y0 < 0 || y0 >= height) continue;
      const int x1 = std::min(x0 + 1, width - 1), y1 = std::min(y0 + 1, height - 1);
      const std::uint8_t *ma = watermark.MaskAt(x0, y0), *mb = watermark.MaskAt(x1, y0);
      const std::uint8_t *mc = watermark.MaskAt(x0, y1), *md = watermark.MaskAt(x1, y1);
      // Interpolating four black mask pixels gives no weight: nothing to draw.
      if (IsBlack(ma) && IsBlack(mb) && IsBlack(mc) && IsBlack(md)) continue;
      std::uint8_t mask[3], colour[3];
      Sample(ma, mb, mc, md, fxs[i], fys[i], mask);
      if (weights[mask[0]] == 0 && weights[mask[1]] == 0 && weights[mask[2]] == 0) continue;
      Sample(watermark.ColourAt(x0, y0), watermark.ColourAt(x1, y0), watermark.ColourAt(x0, y1),
             watermark.ColourAt(x1, y1), fxs[i], fys[i], colour);
      BlendPixel(target + i * 3, colour, mask, weights);
    }
  }

 private:
  std::vector<int> x0_, y0_;
  std::vector<double> fx_, fy_;
};

template <class Sampling>
void TurnAndBlend(const WatermarkView& watermark, Surface& picture, bool tiled, int angle, int opacity, int y, int x) {
  const MaskWeights weights(opacity);
  if (weights.Invisible() || watermark.Empty() || picture.Empty()) return;
  const InverseMapping map(watermark, picture, tiled, angle, y, x);
  // A turned picture row crosses many watermark rows; walking the picture in
  // narrow strips of columns lets the next row find those watermark rows
  // still in the caches.
  constexpr int StripWidth = 128;
  Sampling sampling(StripWidth);
  for (int strip = map.firstColumn; strip < map.endColumn; strip += StripWidth) {
    const int columns = std::min(StripWidth, map.endColumn - strip);
    for (int row = map.firstRow; row < map.endRow; ++row) {
      sampling.Map(map, strip - map.firstColumn, columns, map.tySin[row - map.firstRow], map.tyCos[row - map.firstRow]);
      sampling.Blend(watermark, weights, columns, picture.Row(row) + strip * 3);
    }
  }
}

}  // namespace

void RotateBlendNearest(const WatermarkView& watermark, Surface& picture, bool tiled, int angle, int opacity, int y,
                        int x) {
  TurnAndBlend<NearestSampling>(watermark, picture, tiled, angle, opacity, y, x);
}

void RotateBlendBilinear(const WatermarkView& watermark, Surface& picture, bool tiled, int angle, int opacity, int y,
                         int x) {
  TurnAndBlend<BilinearSampling>(watermark, picture, tiled, angle, opacity, y, x);
}

void BlendViewThroughMask(const WatermarkView& watermark, Surface& picture, int opacity, int y, int x) {
  const MaskWeights weights(opacity);
  if (weights.Invisible()) return;
  const int firstColumn = std::max(0, -x), endColumn = std::min(watermark.Width(), picture.Width() - x);
  const int firstRow = std::max(0, -y), endRow = std::min(watermark.Height(), picture.Height() - y);
  for (int j = firstRow; j < endRow; ++j) {
    std::uint8_t* p = picture.Row(y + j);
    for (int i = firstColumn; i < endColumn; ++i) {
      BlendPixel(p + (x + i) * 3, watermark.ColourAt(i, j), watermark.MaskAt(i, j), weights);
    }
  }
}

PixelArea TurnedReach(int width, int height, int angle, int y, int x, const Surface& picture) {
  return ReachOf(TurnOf(angle), x, y, width, height, picture);
}

void RotateBlendNearest(const Surface& colour, const Surface& mask, Surface& picture, bool tiled, int angle,
                        int opacity, int y, int x) {
  RotateBlendNearest(WatermarkView::Plain(colour, mask), picture, tiled, angle, opacity, y, x);
}

void RotateBlendBilinear(const Surface& colour, const Surface& mask, Surface& picture, bool tiled, int angle,
                         int opacity, int y, int x) {
  RotateBlendBilinear(WatermarkView::Plain(colour, mask), picture, tiled, angle, opacity, y, x);
}

}  // namespace stampora
