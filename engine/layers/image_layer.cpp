#include "engine/layers/image_layer.h"

namespace stampora {

TImageLayer::TImageLayer(Surface* target, const Surface& picture, const Surface& mask)
    : TLayer(LayerKind::Image, target),
      ScaledPicture(picture),
      ScaledMask(mask),
      SourcePicture(picture),
      SourceMask(mask) {}

}  // namespace stampora
