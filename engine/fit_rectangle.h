#pragma once
// Where a picture goes when it is fitted into a box: as large as the box
// allows, its proportions kept, centred. The editor's preview, the gallery's
// thumbnails and the image panel's preview all place pictures by this rule.

#include "engine/basic_types.h"

namespace stampora {

// The rectangle of the box (0, 0)–(boxWidth, boxHeight) that a width × height
// picture fills. Halves round to even; a side is never less than one pixel,
// however thin the picture. Empty when the picture or the box is.
PixelArea FitRectangle(int width, int height, int boxWidth, int boxHeight);

}  // namespace stampora
