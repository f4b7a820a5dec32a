#pragma once
// Stamps a picture, typically a logo with transparency, through its mask.

#include <string>

#include "engine/layers/layer.h"
#include "engine/layers/layer_fields.h"

namespace stampora {

class TImageLayer final : public TLayer, public ImageBlock {
 public:
  // The four pictures start as copies of the given colour picture and mask.
  TImageLayer(Surface* target, const Surface& picture, const Surface& mask);

  std::string PicturePath;  // empty for a layer made from the editor's picture
  Surface ScaledPicture;    // working copies, scaled during a render
  Surface ScaledMask;
  Surface SourcePicture;    // as loaded
  Surface SourceMask;
};

}  // namespace stampora
