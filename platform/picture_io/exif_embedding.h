#pragma once
// The seam to the EXIF module: putting an EXIF block into an encoded JPEG.

#include <cstdint>
#include <vector>

#include "platform/picture_io/write_options.h"

namespace stampora {

// The JPEG with the EXIF block the request asks for and the given thumbnail
// (itself a JPEG). Throws PictureError when that cannot be done.
std::vector<std::uint8_t> AddExif(std::vector<std::uint8_t> jpeg, const ExifRequest& request,
                                  const std::vector<std::uint8_t>& thumbnailJpeg);

}  // namespace stampora
