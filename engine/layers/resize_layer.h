#pragma once
// Resamples the picture to the size the resize panel shows.

#include "engine/layers/layer.h"
#include "engine/layers/layer_fields.h"

namespace stampora {

enum class ResizeFilter : Int { Smooth = 0, Sharpen = 1, Sawtooth = 2 };

class TResizeLayer final : public TLayer, public ResizeBlock {
 public:
  explicit TResizeLayer(Surface* target) : TLayer(LayerKind::Resize, target) {}
};

}  // namespace stampora
