/*
 * Plays a GIF frame by frame on a white canvas the size of its logical screen. Each Advance undoes
 * the outgoing frame as its disposal asks, steps the index with wrap-around and draws the next
 * frame over what remains. BeforeCurrent keeps the canvas from before a "previous"-disposal frame,
 * so that frame's disposal can restore it.
 */
#include "photolist/gif_player.h"

#include <algorithm>
#include <utility>

namespace stampora {
namespace {

// Browsers show frames of no or next to no delay for a tenth of a second, and
// animations are made for that.
constexpr int ShortestDelayCentiseconds = 2;
constexpr int DelayOfUndelayedFrames = 100;

void FillRect(Surface& canvas, int left, int top, int width, int height, Colour colour) {
  const int right = std::min(canvas.Width(), left + width), bottom = std::min(canvas.Height(), top + height);
  for (int y = std::max(0, top); y < bottom; ++y)
    for (int x = std::max(0, left); x < right; ++x) canvas.SetPixel(x, y, colour);
}

}  // namespace

GifPlayer::GifPlayer(GifAnimation animation)
    : Animation(std::move(animation)), Canvas(Animation.ScreenWidth, Animation.ScreenHeight) {
  Canvas.Fill(White);
  if (!Animation.Frames.empty()) DrawCurrent();
}

int GifPlayer::DelayMilliseconds() const {
  if (Animation.Frames.empty()) return DelayOfUndelayedFrames;
  const int delay = Current().DelayCentiseconds;
  // Delays of 0 or 1 centiseconds get 100 ms; 5 centiseconds gives 50 ms.
  return delay < ShortestDelayCentiseconds ? DelayOfUndelayedFrames : delay * 10;
}

void GifPlayer::Advance() {
  if (Animation.Frames.empty()) return;
  DisposeCurrent();
  Index = (Index + 1) % FrameCount();
  // Back at frame 0 the screen starts white again, not with the last frame's leftovers.
  if (Index == 0) Canvas.Fill(White);
  DrawCurrent();
}

void GifPlayer::DisposeCurrent() {
  const GifFrame& frame = Current();
  if (frame.Disposal == GifDisposal::Background)
    FillRect(Canvas, frame.Left, frame.Top, frame.Picture.Width, frame.Picture.Height, White);
  else if (frame.Disposal == GifDisposal::Previous)
    Canvas = BeforeCurrent;
}

void GifPlayer::DrawCurrent() {
  if (Current().Disposal == GifDisposal::Previous) BeforeCurrent = Canvas;
  DrawFrame(Current(), Canvas);
}

}  // namespace stampora
