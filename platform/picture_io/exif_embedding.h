#pragma once
// The seam to the EXIF module: the EXIF block an output JPEG carries.

#include <cstdint>
#include <vector>

#include "engine/surface.h"
#include "platform/picture_io/write_options.h"

namespace stampora {

// The EXIF segment the request asks for, for the picture about to be
// written, with a fresh 160-pixel-wide thumbnail of it. Throws PictureError
// when it cannot be made.
std::vector<std::uint8_t> ExifSegmentFor(const ExifRequest& request, const Surface& picture);

// The same for a picture of width × height that is not at hand whole: the
// thumbnail is made from `small`, a smaller picture of the same shape.
std::vector<std::uint8_t> ExifSegmentFor(const ExifRequest& request, int width, int height, const Surface& small);

}  // namespace stampora
