/*
 * Draws and transforms GIF frames that are kept as palette indices. DrawFrame clips the frame's
 * rectangle to the canvas and copies the palette colour of each non-transparent index. Transformed
 * applies a pixel transform both to each frame's indices and to its placement on the screen.
 */
#include "platform/picture_io/gif_animation.h"

#include <algorithm>

namespace stampora {

void DrawFrame(const GifFrame& frame, Surface& canvas) {
  const IndexedPicture& picture = frame.Picture;
  // No uint8_t index equals -1, so a frame without a transparent index draws every pixel.
  const int transparent = picture.TransparentIndex.value_or(-1);
  // Clipping example: with Left = -3, width 10 and a canvas 5 wide, firstX is 3 and lastX is
  // min(10, 8) = 8. So frame columns 3..7 land on canvas columns 0..4.
  const int firstX = std::max(0, -frame.Left), lastX = std::min(picture.Width, canvas.Width() - frame.Left);
  const int firstY = std::max(0, -frame.Top), lastY = std::min(picture.Height, canvas.Height() - frame.Top);
  for (int y = firstY; y < lastY; ++y) {
    const std::uint8_t* index = picture.Indices.data() + static_cast<std::size_t>(y) * picture.Width;
    for (int x = firstX; x < lastX; ++x) {
      if (index[x] != transparent) canvas.SetPixel(frame.Left + x, frame.Top + y, picture.Palette[index[x]]);
    }
  }
}

GifAnimation Transformed(const GifAnimation& animation, PixelTransform transform) {
  GifAnimation result = animation;
  // A transpose swaps the screen's sides as well as the frames'.
  if (transform.Transpose) std::swap(result.ScreenWidth, result.ScreenHeight);
  for (GifFrame& frame : result.Frames) {
    IndexedPicture& picture = frame.Picture;
    // The placement and the indices are both transformed using the original screen size and the
    // frame's old width and height. That is why the new size is assigned only afterwards.
    const PlacedRect placed = Transformed(PlacedRect{frame.Left, frame.Top, picture.Width, picture.Height},
                                          animation.ScreenWidth, animation.ScreenHeight, transform);
    picture.Indices = Transformed(picture.Indices, picture.Width, picture.Height, transform);
    frame.Left = placed.Left;
    frame.Top = placed.Top;
    picture.Width = placed.Width;
    picture.Height = placed.Height;
  }
  return result;
}

}  // namespace stampora
