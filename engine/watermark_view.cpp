#include "engine/watermark_view.h"

#include <algorithm>

namespace stampora {

namespace {

// Where each of `length` square positions falls in a tile of `size` repeated
// every size + gap: its index in the tile, or `size` (the black padding) in a
// gap. Overlapping tiles (a negative gap) show the later copy, whose index is
// the position modulo the period.
std::vector<int> TileIndices(int length, int size, int gap) {
  const long long period = std::max(1LL, static_cast<long long>(size) + gap);
  std::vector<int> indices(std::max(length, 0));
  for (int i = 0; i < length; ++i) {
    const long long inTile = i % period;
    indices[i] = inTile < size ? static_cast<int>(inTile) : size;
  }
  return indices;
}

}  // namespace

void WatermarkView::MapRows(const Surface& colour, const Surface& mask, const std::vector<int>& rowOf) {
  colourRows_.reserve(rowOf.size());
  maskRows_.reserve(rowOf.size());
  for (int row : rowOf) {
    colourRows_.push_back(colour.Row(row));
    maskRows_.push_back(mask.Row(row));
  }
}

WatermarkView WatermarkView::Plain(const Surface& colour, const Surface& mask) {
  WatermarkView view;
  if (colour.Empty()) return view;
  view.columnOffset_.resize(colour.Width());
  for (int x = 0; x < colour.Width(); ++x) view.columnOffset_[x] = x * 3;
  std::vector<int> rows(colour.Height());
  for (int y = 0; y < colour.Height(); ++y) rows[y] = y;
  view.MapRows(colour, mask, rows);
  return view;
}

WatermarkView WatermarkView::TiledSquare(const Surface& colour, const Surface& mask, int gap, int side) {
  WatermarkView view;
  if (colour.Empty() || side <= 0) return view;
  const int w = colour.Width(), h = colour.Height();
  view.paddedColour_ = Surface(w + 1, h + 1);
  view.paddedMask_ = Surface(w + 1, h + 1);
  CopySurfaceRect(colour, view.paddedColour_, 0, 0, w, h, 0, 0);
  CopySurfaceRect(mask, view.paddedMask_, 0, 0, w, h, 0, 0);
  view.columnOffset_ = TileIndices(side, w, gap);
  for (int& offset : view.columnOffset_) offset *= 3;
  view.MapRows(view.paddedColour_, view.paddedMask_, TileIndices(side, h, gap));
  return view;
}

}  // namespace stampora
