#include "engine/layers/frame_layer.h"

namespace stampora {

TFrameLayer::TFrameLayer(Surface* target, const FrameResources& resources)
    : TLayer(LayerKind::Frame, target),
      TexturePicture(resources.TexturePicture),
      ShapeMask(resources.ShapeMask),
      PatternPicture(resources.PatternPicture),
      PatternAlpha(resources.PatternAlpha) {
  LoadedPatternId = resources.LoadedPatternId;
  PatternId = resources.PatternId;
}

}  // namespace stampora
