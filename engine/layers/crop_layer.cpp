/*
 * Turns the stored crop edges into a rectangle on the current target and replaces the target with
 * a new surface of that rectangle's size. EdgesOn chooses between percent and pixel edges. Render
 * sizes the new surface, copies the rectangle into it and reports the whole result as drawn.
 */
#include "engine/layers/crop_layer.h"

#include <cstdlib>
#include <limits>

namespace stampora {

TCropLayer::TCropLayer(Surface* target, const CropEdges& edges) : TLayer(LayerKind::Crop, target) {
  LeftPx = edges.LeftPx;
  TopPx = edges.TopPx;
  RightPx = edges.RightPx;
  BottomPx = edges.BottomPx;
  LeftPercent = edges.LeftPercent;
  TopPercent = edges.TopPercent;
  RightPercent = edges.RightPercent;
  BottomPercent = edges.BottomPercent;
}

TCropLayer::Rectangle TCropLayer::EdgesOn(const Surface& picture) const {
  const int W = picture.Width(), H = picture.Height();
  if (PercentMode) {
    // Percents are of the picture as it is now: LeftPercent 20 on a 1000-pixel width gives 200.
    return {Round(LeftPercent / 100 * W), Round(TopPercent / 100 * H), Round(RightPercent / 100 * W),
            Round(BottomPercent / 100 * H)};
  }
  // Pixel edges are of the full-size picture.
  return {Round(ScaleX * LeftPx), Round(ScaleY * TopPx), Round(ScaleX * RightPx), Round(ScaleY * BottomPx)};
}

void TCropLayer::Render() {
  if (Target == nullptr || !ApplyCrop) return;
  const Rectangle edges = EdgesOn(*Target);
  // Edges may come in either order; the rectangle starts at left and top.
  const long long width = std::llabs(static_cast<long long>(edges.Right) - edges.Left);
  const long long height = std::llabs(static_cast<long long>(edges.Bottom) - edges.Top);
  // Width and height are worked out in long long, so edges far apart cannot overflow before this
  // check.
  if (width > std::numeric_limits<int>::max() || height > std::numeric_limits<int>::max()) {
    throw SurfaceTooLarge(width, height);
  }
  Surface cropped(static_cast<int>(width), static_cast<int>(height));
  CopySurfaceRect(*Target, cropped, 0, 0, cropped.Width(), cropped.Height(), edges.Left, edges.Top);
  *Target = std::move(cropped);
  Host().ReportDrawnArea(Target->Area());
}

}  // namespace stampora
