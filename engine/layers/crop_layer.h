#pragma once
// Cuts a rectangle out of the picture, only while ApplyCrop is set (the batch
// run); the editor shows the crop as a selection instead.

#include "engine/layers/layer.h"
#include "engine/layers/layer_fields.h"

namespace stampora {

// The crop edges in both units. "Right" and "Bottom" are far edges, not margins.
struct CropEdges {
  Int LeftPx = 0, TopPx = 0, RightPx = 0, BottomPx = 0;
  Real LeftPercent = 20, TopPercent = 20, RightPercent = 80, BottomPercent = 80;
};

class TCropLayer final : public TLayer, public CropBlock {
 public:
  TCropLayer(Surface* target, const CropEdges& edges);

  // Cuts Target down to the crop rectangle when ApplyCrop is set; parts of the
  // rectangle outside the picture stay black.
  void Render() override;

  Flag ApplyCrop = 0;  // not stored in templates

 private:
  struct Rectangle {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
  };

  Rectangle EdgesOn(const Surface& picture) const;
};

}  // namespace stampora
