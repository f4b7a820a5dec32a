#pragma once
// Palette PCX files, written here: version 5, run-length coded, one plane of
// 8 bits per pixel (the first sixteen colours in the header, all 256 after
// the pixels), or of 1 bit for black and white. There a set bit is black, as
// ImageMagick, Stampora's PCX reader, reads it whatever the header's palette
// says (which says white, black to readers that look).

#include <cstdint>
#include <vector>

#include "platform/picture_io/indexed_picture.h"

namespace stampora {

// Throws PictureError.
std::vector<std::uint8_t> EncodePalettePcx(const IndexedPicture& picture);

}  // namespace stampora
