#pragma once
// What a row of the layer list says about its layer: the text layer's lines
// as the 8-bit code page shows them, the frame's parts, the crop's and the
// resize's sizes, "Rename...". Image rows show a picture instead. No
// widgets: the row painter places these lines.

#include <QSize>
#include <QString>

#include "editor/pending_watermarks.h"
#include "engine/layers/layer.h"

namespace stampora {

// What the sizes in the captions are measured against: the composite (the
// working picture as last drawn), the edit scale, and the resize panel's
// original and chosen sizes.
struct CaptionFacts {
  QSize Composite;
  double EditScaleX = 1;
  double EditScaleY = 1;
  QSize FullSize;
  ResizeSettings Resize;
};

// One line for text, frame and rename rows; two (before and after) for crop
// and resize rows; none for image rows.
struct LayerCaption {
  QString First;
  QString Second;
};

LayerCaption CaptionOf(const TLayer& layer, const CaptionFacts& facts);

}  // namespace stampora
