#pragma once
// Palette icons, written here as ImageMagick's ICO coder wrote them: one
// image, a Windows bitmap of 1, 4 or 8 bits per pixel (as few as the palette
// needs, every entry of that depth listed) with its transparency mask; at
// 256 x 256 pixels an RGBA PNG, as Windows Vista's icons hold them.

#include <cstdint>
#include <vector>

#include "platform/picture_io/indexed_picture.h"

namespace stampora {

// 1 to 256 pixels a side; the transparent entry's pixels are masked out.
// Throws PictureError.
std::vector<std::uint8_t> EncodePaletteIcon(const IndexedPicture& picture);

}  // namespace stampora
