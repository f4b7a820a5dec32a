#pragma once
// The frames of a GIF as the file holds them, so that they can be drawn,
// watermarked, turned and written again.

#include <vector>

#include "engine/surface.h"
#include "platform/picture_io/indexed_picture.h"
#include "platform/picture_io/picture_transform.h"

namespace stampora {

// What happens to a frame's rectangle before the next frame is drawn.
enum class GifDisposal {
  Unspecified = 0,
  None = 1,        // leave the frame in place
  Background = 2,  // clear its rectangle to the background
  Previous = 3,    // restore what was there before the frame
};

struct GifFrame {
  int Left = 0;
  int Top = 0;
  IndexedPicture Picture;  // its own size; transparency is its TransparentIndex
  GifDisposal Disposal = GifDisposal::Unspecified;
  int DelayCentiseconds = 0;

  friend bool operator==(const GifFrame&, const GifFrame&) = default;
};

struct GifAnimation {
  int ScreenWidth = 0;  // the logical screen every frame is placed on
  int ScreenHeight = 0;
  int LoopCount = 0;  // the times it plays; 0 loops for ever
  std::vector<GifFrame> Frames;

  friend bool operator==(const GifAnimation&, const GifAnimation&) = default;
};

// Draws the frame onto the canvas at its position; its transparent pixels and
// whatever lies outside the canvas are left out.
void DrawFrame(const GifFrame& frame, Surface& canvas);

// Every frame turned or mirrored inside the turned screen, palette positions,
// delays, disposals and transparency unchanged; nothing is re-quantised.
GifAnimation Transformed(const GifAnimation& animation, PixelTransform transform);

}  // namespace stampora
