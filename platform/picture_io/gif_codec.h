#pragma once
// GIFs through giflib, written straight from the frames' palette positions.
// The first frame's palette is the file's global colour table; a frame with
// another palette carries its own. A palette is padded with black to the
// power of two GIF needs; its positions stay as they are.

#include <cstdint>
#include <vector>

#include "platform/picture_io/gif_animation.h"

namespace stampora {

// A GIF89a of the animation. A frame gets a graphic control extension when it
// has a delay, a disposal or a transparent position; an animation of more
// than one frame gets its loop count, as ImageMagick reads and wrote it (the
// times it plays, 0 for ever). Throws PictureError.
std::vector<std::uint8_t> EncodeGif(const GifAnimation& animation);

}  // namespace stampora
