#pragma once
// A watermark as the blends read it: a plain colour and mask pair, or the
// square that tiling them with a gap would make, read through lookup tables
// instead of being built (at 24 megapixels that square takes 300 MB).

#include <cstdint>
#include <vector>

#include "engine/surface.h"

namespace stampora {

class WatermarkView {
 public:
  // Reads the surfaces themselves; they must outlive the view.
  static WatermarkView Plain(const Surface& colour, const Surface& mask);
  // The side × side square that TileWithGap of colour (and of mask) with the
  // gap would fill, its gap strips black.
  static WatermarkView TiledSquare(const Surface& colour, const Surface& mask, int gap, int side);

  // Moving keeps the row pointers valid (the padded tiles' buffers move whole);
  // a copy would point into the original.
  WatermarkView(WatermarkView&&) = default;
  WatermarkView& operator=(WatermarkView&&) = default;
  WatermarkView(const WatermarkView&) = delete;
  WatermarkView& operator=(const WatermarkView&) = delete;

  int Width() const { return static_cast<int>(columnOffset_.size()); }
  int Height() const { return static_cast<int>(colourRows_.size()); }
  bool Empty() const { return Width() == 0 || Height() == 0; }

  const std::uint8_t* ColourAt(int x, int y) const { return colourRows_.data()[y] + columnOffset_.data()[x]; }
  const std::uint8_t* MaskAt(int x, int y) const { return maskRows_.data()[y] + columnOffset_.data()[x]; }

 private:
  WatermarkView() = default;
  void MapRows(const Surface& colour, const Surface& mask, const std::vector<int>& rowOf);

  Surface paddedColour_, paddedMask_;  // tiles with one black column and row for the gaps
  std::vector<int> columnOffset_;      // byte offset in a row, per view column
  std::vector<const std::uint8_t*> colourRows_, maskRows_;
};

}  // namespace stampora
