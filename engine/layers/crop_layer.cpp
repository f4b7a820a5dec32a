#include "engine/layers/crop_layer.h"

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

}  // namespace stampora
