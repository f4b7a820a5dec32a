#pragma once
// Palette TIFFs through libtiff, written straight from the palette positions:
// a palette of 4 or 8 bits per pixel (as the palette needs), or black and
// white as 1-bit "black is zero". JPEG compression holds neither, so under it
// black and white is 8-bit grey and a palette picture 24-bit RGB.

#include <cstdint>
#include <vector>

#include "platform/picture_io/indexed_picture.h"
#include "platform/picture_io/write_options.h"

namespace stampora {

struct PaletteTiffEncoding {
  TiffCompression Compression = TiffCompression::None;  // JPEG at TiffJpegQuality
  bool BlackWhite = false;                               // stored as grey levels, not a palette
  std::vector<std::uint8_t> IccProfile;
};

// Throws PictureError.
std::vector<std::uint8_t> EncodePaletteTiff(const IndexedPicture& picture, const PaletteTiffEncoding& encoding);

}  // namespace stampora
