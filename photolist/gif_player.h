#pragma once
// Plays the frames of a GIF as a viewer shows them: each drawn over what the
// earlier ones left, as their disposal says, on a white screen.

#include "engine/surface.h"
#include "platform/picture_io/gif_animation.h"

namespace stampora {

class GifPlayer {
 public:
  // Starts at the first frame; an animation without frames shows an empty
  // picture.
  explicit GifPlayer(GifAnimation animation);

  int FrameCount() const { return static_cast<int>(Animation.Frames.size()); }
  int FrameIndex() const { return Index; }
  // The logical screen with the current frame drawn.
  const Surface& Screen() const { return Canvas; }
  // How long the current frame stays.
  int DelayMilliseconds() const;

  // On to the next frame, from the last one back to the first.
  void Advance();

 private:
  const GifFrame& Current() const { return Animation.Frames[static_cast<std::size_t>(Index)]; }
  void DisposeCurrent();
  void DrawCurrent();

  GifAnimation Animation;
  Surface Canvas;
  Surface BeforeCurrent;  // what a frame disposed to "previous" restores
  int Index = 0;
};

}  // namespace stampora
