#pragma once
// Remapping a picture onto a fixed palette, the step that costs most of every
// palette output, spread over the processor's cores. Both give the same
// result for any number of threads.

#include "engine/surface.h"
#include "platform/picture_io/indexed_picture.h"

namespace stampora {

// Fills `result.Indices` (Width x Height, already sized) with the position of
// the entry of `result.Palette` nearest to each pixel.
void RemapNearest(const Surface& picture, IndexedPicture& result, int threads);

// The same with Floyd and Steinberg's error diffusion: each pixel takes the
// entry nearest to its colour plus the errors left by the pixels before it,
// spread by the weights 7 / 3 5 1 over 16. Each row follows the one above
// closely, on the next thread.
void RemapFloydSteinberg(const Surface& picture, IndexedPicture& result, int threads);

}  // namespace stampora
