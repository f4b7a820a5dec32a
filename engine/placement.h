#pragma once
// Puts a prepared watermark on a picture: fitted inside it, or tiled over it,
// turned about its own centre, blended at its opacity.

#include "engine/surface.h"

namespace stampora {

struct WatermarkPlacement {
  double CenterX = 0.5;  // centre as fractions of the picture's width and height
  double CenterY = 0.5;
  bool Tiled = false;
  int TileGap = 0;  // pixels between tiles, already scaled to the picture
  int Angle = 0;    // whole degrees, clockwise
  int Opacity = 255;
  bool Fast = false;  // nearest-neighbour turning while the user drags
};

// colour and mask are the prepared watermark; colourSource and maskSource are
// what they were made from, resampled again when the watermark must shrink to
// fit. When not tiled, colour and mask hold on return what was actually
// drawn: the fitted copies or the prepared surfaces. Returns the part of the
// picture the blend may have changed (all of it when tiled).
PixelArea PlaceWatermark(Surface& picture, Surface& colour, Surface& mask, const Surface& colourSource,
                    const Surface& maskSource, const WatermarkPlacement& placement);

// A new surface of the given size holding the source resampled with
// SmoothResize; empty when either size is below 1.
Surface SmoothResized(const Surface& source, int width, int height);

}  // namespace stampora
