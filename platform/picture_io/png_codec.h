#pragma once
// Palette PNGs written straight from the palette positions: the pixels
// compressed by libdeflate, every chunk written by libpng.
// ImageMagick's PNG coder re-examined every pixel against the palette, which
// took longer than choosing the palette; 24 and 32-bit PNGs still go through
// magick_codec.h.

#include <cstdint>
#include <vector>

#include "platform/picture_io/indexed_picture.h"

namespace stampora {

// An 8-bit palette PNG of the picture, its palette as it is (a transparent
// entry gets a tRNS chunk). With an ICC profile the file carries it in iCCP;
// without, it says sRGB by gAMA; cHRM names sRGB's primaries either way, as
// ImageMagick wrote. Throws PictureError.
std::vector<std::uint8_t> EncodePalettePng(const IndexedPicture& picture, const std::vector<std::uint8_t>& iccProfile);

// The same picture as an 8-bit RGBA PNG, the transparent entry's pixels with
// opacity 0: what an icon of 256 pixels holds.
std::vector<std::uint8_t> EncodeRgbaPng(const IndexedPicture& picture);

}  // namespace stampora
