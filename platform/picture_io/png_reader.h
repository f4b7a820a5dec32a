#pragma once
// PNG reading through libpng, which decodes a large logo in a fraction of
// ImageMagick's time. The picture is the one ImageMagick gave before: colour
// as blue, green, red; alpha for an alpha colour type or a tRNS chunk; the
// depth counted as ImageMagick counts it; no EXIF orientation (ImageMagick
// reads none from PNG files); the iCCP profile when it describes RGB.
// Errors are PictureError with the reason only; the reader names the file.

#include <cstdint>
#include <span>

#include "platform/picture_io/picture.h"

namespace stampora {

// The whole picture; its size is checked against picture_limits.h before any
// pixel memory is taken. A file that ends before its IEND chunk is refused.
Picture DecodePng(std::span<const std::uint8_t> bytes);

// Size and depth from the chunks before the pixels.
PictureHeader ReadPngHeader(std::span<const std::uint8_t> bytes);

}  // namespace stampora
