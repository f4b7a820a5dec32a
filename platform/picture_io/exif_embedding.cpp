#include "platform/picture_io/exif_embedding.h"

#include <stdexcept>

#include "platform/picture_io/exif/exif_metadata.h"
#include "platform/picture_io/picture_error.h"

namespace stampora {

std::vector<std::uint8_t> ExifSegmentFor(const ExifRequest& request, int width, int height,
                                         const std::vector<std::uint8_t>& thumbnailJpeg) {
  ExifOutputTags tags;
  tags.Make = request.Make;
  tags.Model = request.Model;
  tags.Software = request.Software;
  try {
    return ExifSegment(request.SourcePath, width, height, thumbnailJpeg, tags);
  } catch (const std::exception& error) {
    throw PictureError(std::string("the EXIF data could not be written (") + error.what() + ").");
  }
}

}  // namespace stampora
