/*
 * Builds the EXIF segment for an output JPEG. A thumbnail is scaled from the picture and
 * JPEG-encoded at quality 75. It is then passed with the request's Make, Model and Software to
 * ExifSegment, and any exception ExifSegment throws is rethrown as a PictureError.
 */
#include "platform/picture_io/exif_embedding.h"

#include <algorithm>
#include <stdexcept>

#include "platform/picture_io/exif/exif_metadata.h"
#include "platform/picture_io/jpeg_codec.h"
#include "platform/picture_io/picture_error.h"

namespace stampora {

namespace {

constexpr int ExifThumbnailWidth = 160;
constexpr int ExifThumbnailMaxHeight = 480;  // keeps a tall picture's thumbnail inside its 64 KiB segment
constexpr int ExifThumbnailQuality = 75;

Surface ExifThumbnail(const Surface& picture) {
  int width = ExifThumbnailWidth;
  // The width is fixed at 160 and the height follows the aspect ratio. A 4000×3000 picture gives
  // 120. A 1000×4000 picture gives 640, which is over 480, so the height becomes 480 and the width
  // 120. The max keeps a very wide picture at least 1 pixel high.
  int height = std::max(1, Round(static_cast<double>(picture.Height()) * width / picture.Width()));
  if (height > ExifThumbnailMaxHeight) {
    height = ExifThumbnailMaxHeight;
    width = std::max(1, Round(static_cast<double>(picture.Width()) * height / picture.Height()));
  }
  Surface thumbnail(width, height);
  SmoothResize(picture, thumbnail);
  return thumbnail;
}

}  // namespace

std::vector<std::uint8_t> ExifSegmentFor(const ExifRequest& request, const Surface& picture) {
  // The whole picture serves as the thumbnail's source.
  return ExifSegmentFor(request, picture.Width(), picture.Height(), picture);
}

std::vector<std::uint8_t> ExifSegmentFor(const ExifRequest& request, int width, int height, const Surface& small) {
  // The thumbnail is encoded outside the try block, so exceptions from EncodeJpeg pass through
  // unwrapped. Only ExifSegment's errors become PictureError.
  const std::vector<std::uint8_t> thumbnail = EncodeJpeg(ExifThumbnail(small), {ExifThumbnailQuality, false, {}, {}});
  ExifOutputTags tags;
  tags.Make = request.Make;
  tags.Model = request.Model;
  tags.Software = request.Software;
  try {
    return ExifSegment(request.SourcePath, width, height, thumbnail, tags);
  } catch (const std::exception& error) {
    // The library's own message is kept in parentheses.
    throw PictureError(std::string("the EXIF data could not be written (") + error.what() + ").");
  }
}

}  // namespace stampora
