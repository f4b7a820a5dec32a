#pragma once
// Decorates the photo's border: a texture band, a pattern picture and
// gradient outer lines, each optional; may enlarge the picture.

#include <string>

#include "engine/layers/layer.h"
#include "engine/layers/layer_fields.h"

namespace stampora {

// What a frame layer starts from: the prepared texture and pattern pictures
// and the ids of the pattern loaded and wanted.
struct FrameResources {
  Surface TexturePicture;
  Surface ShapeMask;
  Surface PatternPicture;
  Surface PatternAlpha;
  Int LoadedPatternId = -1;
  Int PatternId = -1;
};

class TFrameLayer final : public TLayer, public FrameBlock {
 public:
  TFrameLayer(Surface* target, const FrameResources& resources);

  std::string TexturePath;
  std::string PatternPath;  // a 32-bit picture with alpha
  Surface TexturePicture;
  Surface ShapeMask;       // picture-sized: white in the border band, black inside
  Surface PatternPicture;  // pattern colours
  Surface PatternAlpha;    // pattern alpha as grey
};

}  // namespace stampora
