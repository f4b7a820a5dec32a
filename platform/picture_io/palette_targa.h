#pragma once
// Palette Targa files, written here: a colour-mapped picture of 8 bits per
// pixel with a map of 24-bit colours, or 8-bit grey levels for black and
// white (Targa has no 1-bit form); rows top first; with run-length coding
// when asked, each row coded on its own.

#include <cstdint>
#include <vector>

#include "platform/picture_io/indexed_picture.h"

namespace stampora {

enum class TargaPixels { Palette, Grey };

// Throws PictureError.
std::vector<std::uint8_t> EncodePaletteTarga(const IndexedPicture& picture, TargaPixels pixels, bool runLength);

}  // namespace stampora
