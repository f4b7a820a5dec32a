#pragma once
// Blends a watermark turned by a whole number of degrees, sampling it
// backwards from every picture pixel it can reach.

#include "engine/surface.h"
#include "engine/watermark_view.h"

namespace stampora {

// Not tiled: (x, y) is where the watermark's top-left corner lands and the turn
// is about that point. Tiled: the watermark is the tiled square and (x, y) the
// picture centre, which the square's centre maps to. Positive angles turn
// clockwise on screen.
void RotateBlendNearest(const Surface& colour, const Surface& mask, Surface& picture, bool tiled, int angle,
                        int opacity, int y, int x);

// As RotateBlendNearest, mixing the four nearest watermark pixels.
void RotateBlendBilinear(const Surface& colour, const Surface& mask, Surface& picture, bool tiled, int angle,
                         int opacity, int y, int x);

// The same two blends reading the watermark through a view, so that a tiled
// square need not be built.
void RotateBlendNearest(const WatermarkView& watermark, Surface& picture, bool tiled, int angle, int opacity, int y,
                        int x);
void RotateBlendBilinear(const WatermarkView& watermark, Surface& picture, bool tiled, int angle, int opacity, int y,
                         int x);

// The unturned blend of a view with its top-left corner at (x, y).
void BlendViewThroughMask(const WatermarkView& watermark, Surface& picture, int opacity, int y, int x);

// The pixels of the picture that a watermark of width × height, not tiled,
// turned by angle about its top-left corner at (x, y), can reach: all the
// turned blends visit, cut to the picture.
PixelArea TurnedReach(int width, int height, int angle, int y, int x, const Surface& picture);

}  // namespace stampora
