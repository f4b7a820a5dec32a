#pragma once
// Palette BMPs, written here: a Windows 3 bitmap of 1, 4 or 8 bits per pixel
// (as few as the palette needs), uncompressed, rows bottom first and padded to
// four bytes, every palette entry listed as used and important.

#include <cstdint>
#include <vector>

#include "platform/picture_io/indexed_picture.h"

namespace stampora {

// Throws PictureError.
std::vector<std::uint8_t> EncodePaletteBmp(const IndexedPicture& picture);

}  // namespace stampora
