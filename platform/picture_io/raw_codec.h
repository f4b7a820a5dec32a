#pragma once
// Camera RAW files (.crw, .raw, .nef, .cr2, .dng ...) through LibRaw:
// developed with the camera's white balance into 8-bit sRGB, turned upright.

#include <cstdint>
#include <vector>

#include "platform/picture_io/picture.h"

namespace stampora {

// halfSize develops at half the width and height, for thumbnails. Throws
// PictureError (the reason only) for a file LibRaw cannot develop.
Picture DecodeRaw(const std::vector<std::uint8_t>& file, bool halfSize = false);

// The developed size, upright, without developing the picture.
PictureHeader RawHeader(const std::vector<std::uint8_t>& file);

}  // namespace stampora
