/*
 * Builds the shared blend table and the weights of one opacity, and uses them to blend a colour
 * surface through a mask onto a picture at an offset, clipped to the picture's edges. Also holds
 * the in-place blur that softening runs several times.
 */
#include "engine/blend.h"

#include <algorithm>

namespace stampora {

BlendTable::BlendTable() {
  for (int m = 0; m < 256; ++m) {
    for (int d = -255; d <= 255; ++d) {
      // An arithmetic shift rounds toward minus infinity, as the rule asks.
      entries_[m * Columns + d + 255] = static_cast<std::int16_t>((m * d) >> 8);
    }
  }
}

const BlendTable& BlendTable::Instance() {
  static const BlendTable table;
  return table;
}

MaskWeights::MaskWeights(int opacity) {
  // Opacity 200 gives a floor of 55: mask byte 255 weighs 200, and any byte of 55 or less weighs
  // 0.
  const int floor = 255 - Clamp(opacity, 0, 255);
  const BlendTable& table = BlendTable::Instance();
  for (int k = 0; k < 256; ++k) {
    weights_[k] = static_cast<std::uint8_t>(std::max(0, k - floor));
    rows_[k] = table.DeltaRow(weights_[k]);
  }
}

void BlendThroughMask(const Surface& colour, const Surface& mask, Surface& picture, int opacity, int y, int x) {
  const MaskWeights weights(opacity);
  if (weights.Invisible()) return;
  // Columns off the left are skipped: at x = −5 drawing starts from colour column 5, and endColumn
  // stops at the picture's right edge.
  const int firstColumn = std::max(0, -x);
  const int endColumn = std::min(colour.Width(), picture.Width() - x);
  if (endColumn <= firstColumn) return;
  for (int j = std::max(0, -y); j < colour.Height(); ++j) {
    // Rows above the picture are skipped by the loop's start; the first row below it ends the
    // loop.
    if (y + j >= picture.Height()) break;
    const std::uint8_t* c = colour.Row(j);
    const std::uint8_t* m = mask.Row(j);
    std::uint8_t* p = picture.Row(y + j);
    for (int i = firstColumn; i < endColumn; ++i) BlendPixel(p + (x + i) * 3, c + i * 3, m + i * 3, weights);
  }
}

void BlurPass(Surface& surface, int radius) {
  const int w = surface.Width(), h = surface.Height();
  if (surface.Empty()) return;
  for (int y = 0; y < h; ++y) {
    // Indices are clamped to the surface, so near a border the corners repeat edge pixels.
    const std::uint8_t* below = surface.Row(Clamp(y + radius, 0, h - 1));
    const std::uint8_t* above = surface.Row(Clamp(y - radius, 0, h - 1));
    std::uint8_t* row = surface.Row(y);
    for (int x = 0; x < w; ++x) {
      const int right = Clamp(x + radius, 0, w - 1) * 3;
      const int left = Clamp(x - radius, 0, w - 1) * 3;
      for (int k = 0; k < 3; ++k) {
        // The shift drops the remainder of the four-sample sum; the row above is already blurred
        // in this pass, the row below not yet.
        row[x * 3 + k] = static_cast<std::uint8_t>(
            (below[right + k] + above[right + k] + below[left + k] + above[left + k]) >> 2);
      }
    }
  }
}

void SoftenSurface(Surface& surface, int n) {
  // An n of zero or less does nothing.
  for (int radius = n; radius >= 1; --radius) BlurPass(surface, radius);
}

}  // namespace stampora
