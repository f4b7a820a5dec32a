#pragma once
// The seam to the EXIF module: the EXIF block an output JPEG carries.

#include <cstdint>
#include <vector>

#include "platform/picture_io/write_options.h"

namespace stampora {

// The EXIF segment the request asks for, for a picture of width × height with
// the given thumbnail (itself a JPEG). Throws PictureError when it cannot be
// made.
std::vector<std::uint8_t> ExifSegmentFor(const ExifRequest& request, int width, int height,
                                         const std::vector<std::uint8_t>& thumbnailJpeg);

}  // namespace stampora
