#pragma once
// The colour reductions Stampora does itself: black and white by nearest
// colour or by Stucki error diffusion, and fixed palettes (those of the
// animated GIF options) by nearest colour or Floyd-Steinberg error diffusion.
// Adaptive palettes come from adaptive_palette.h.

#include <vector>

#include "engine/surface.h"
#include "platform/picture_io/indexed_picture.h"

namespace stampora {

// Palette black (0), white (1); each pixel takes the nearer of the two.
IndexedPicture BlackWhiteNearest(const Surface& picture);

// Palette black (0), white (1); grey levels dithered with Stucki's error
// diffusion (8 4 / 2 4 8 4 2 / 1 2 4 2 1, over 42).
IndexedPicture BlackWhiteStucki(const Surface& picture);

// The picture in the given palette (1 to 256 colours): each pixel takes the
// nearest colour, or with `dither` its colour plus the errors left by the
// pixels before it, spread by Floyd and Steinberg's weights (7 / 3 5 1, over
// 16). The palette is kept exactly, in its order.
IndexedPicture RemapToPalette(const Surface& picture, const std::vector<Colour>& palette, bool dither);

// Gives the source's pixels of exactly `colour` a transparent palette entry
// of that colour, added after the others; the palette must have room for it.
// Nothing changes when no pixel has the colour.
void MarkTransparent(IndexedPicture& reduced, const Surface& source, Colour colour);

// The 216 colours whose channels are multiples of 51.
std::vector<Colour> WebSafePalette();

// The twenty colours Windows keeps in every system palette.
std::vector<Colour> WindowsSystemPalette();

}  // namespace stampora
