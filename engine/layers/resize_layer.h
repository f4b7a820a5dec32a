#pragma once
// Resamples the picture to the size the resize panel shows.

#include "engine/layers/layer.h"
#include "engine/layers/layer_fields.h"

namespace stampora {

enum class ResizeFilter : Int { Smooth = 0, Sharpen = 1, Sawtooth = 2 };

class TResizeLayer final : public TLayer, public ResizeBlock {
 public:
  explicit TResizeLayer(Surface* target) : TLayer(LayerKind::Resize, target) {}

  // Follows the host's live resize settings, not TargetWidth/TargetHeight,
  // which only record the panel at the moment the layer was made.
  void Render() override;

 private:
  struct Size {
    int Width = 0;
    int Height = 0;
  };

  Size RequestedSize(const ResizeSettings& settings) const;
};

}  // namespace stampora
