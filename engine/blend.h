#pragma once
// The one blending rule every watermark reaches a photo through, and the
// unrotated blend, mask blur and softening built on it.

#include <array>
#include <cstdint>

#include "engine/surface.h"

namespace stampora {

// 256 × 511 entries: row m, column d + 255 holds floor(m × d ÷ 256), for
// m in 0..255 and d in −255..255. Built once, read-only afterwards.
class BlendTable {
 public:
  static const BlendTable& Instance();

  int WeightedDelta(int m, int d) const { return entries_[m * Columns + d + 255]; }
  // Row m, already offset so that it can be indexed with d directly.
  const std::int16_t* DeltaRow(int m) const { return entries_.data() + m * Columns + 255; }

 private:
  static constexpr int Columns = 511;
  BlendTable();
  std::array<std::int16_t, 256 * Columns> entries_;
};

inline int WeightedDelta(int m, int d) { return BlendTable::Instance().WeightedDelta(m, d); }

// The weights of one opacity a: weight[k] = max(0, k − (255 − a)). Opacity
// subtracts from the mask instead of scaling it. Each mask byte's row of the
// blend table is looked up once here, not per pixel.
class MaskWeights {
 public:
  explicit MaskWeights(int opacity);
  int operator[](int maskByte) const { return weights_[maskByte]; }
  // WeightedDelta(weight of the mask byte, d), indexable by d in −255..255.
  const std::int16_t* DeltaRow(int maskByte) const { return rows_[maskByte]; }
  // True when no mask byte can give any weight, so a blend changes nothing.
  bool Invisible() const { return weights_[255] == 0; }

 private:
  std::array<std::uint8_t, 256> weights_;
  std::array<const std::int16_t*, 256> rows_;
};

// Blends one pixel: each channel t := t + WeightedDelta(w, s − t) with the
// weight taken from the mask's own channel. A weight of 0 has a row of zeros,
// so no channel needs a branch, which noisy masks would keep mispredicting.
inline void BlendPixel(std::uint8_t* target, const std::uint8_t* colour, const std::uint8_t* mask,
                       const MaskWeights& weights) {
  for (int k = 0; k < 3; ++k) {
    target[k] = static_cast<std::uint8_t>(target[k] + weights.DeltaRow(mask[k])[colour[k] - target[k]]);
  }
}

// Blends colour through mask onto the picture with its top-left corner at
// (x, y); parts outside the picture are left out. Nothing is resampled.
void BlendThroughMask(const Surface& colour, const Surface& mask, Surface& picture, int opacity, int y, int x);

// One pass of the four-corner blur of radius r, in place, reading pixels as
// already replaced above and to the left.
void BlurPass(Surface& surface, int radius);

// n passes of BlurPass with radii n, n − 1, …, 1.
void SoftenSurface(Surface& surface, int n);

}  // namespace stampora
