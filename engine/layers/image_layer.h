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

  // Reads PicturePath into the four pictures: the colour flattened on white,
  // the mask grey from the alpha channel. An empty path changes nothing. A
  // file that cannot be read keeps the pictures the layer has and returns
  // false; every render then warns that the layer draws without it.
  bool LoadPicture(PictureSource& pictures);

  // Draws the picture on Target at its size, place, angle and opacity, and
  // reports the size drawn to the host.
  void Render() override;

  std::string PicturePath;  // empty for a layer made from the editor's picture
  Surface ScaledPicture;    // working copies, scaled during a render
  Surface ScaledMask;
  Surface SourcePicture;    // as loaded
  Surface SourceMask;

 private:
  void ReportPlannedSize(double widthFactor, double heightFactor);
  void ScaleWorkingCopies();
  void RestoreWorkingCopies();
  void PrepareSurfaces(double widthFactor, double heightFactor);
  void Draw();

  std::string unreadPath_;  // the picture file the last load could not read
};

}  // namespace stampora
