#pragma once
// EXIF in and out of picture files. Reading never throws: a file with missing
// or damaged EXIF gives what could be read, down to an empty record.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/exif_record.h"

namespace stampora {

// The photo's EXIF values; empty texts and zeros where the file has none.
// DateTime is the tag as the file holds it; the photo list puts its own date
// text there. The pixel size is the picture's own, from the file's header.
TMyExif ReadExifRecord(const std::string& path);

// The same with the pixel size the picture's reader found, upright: exiv2
// knows no size for formats it does not read (PCX, icons, WBMP, PNM) nor for
// a JPEG whose EXIF stops it before the frame header.
TMyExif ReadExifRecord(const std::string& path, int width, int height);

// The photo's EXIF orientation 1..8; 1 when it is absent, out of range or
// the file cannot be read.
int ReadExifOrientation(const std::string& path);

// Tags to set in an output JPEG's EXIF; an empty optional leaves the tag as
// the source photo has it, or away.
struct ExifOutputTags {
  std::optional<std::string> Make, Model, Software;
};

// The EXIF block of an output JPEG, as the payload of its APP1 segment
// ("Exif", two zero bytes, then the TIFF structure), for the encoder to write
// as it compresses: the source photo's EXIF when it has any, with orientation
// 1 (the pixels are already upright) and the new picture's width and height;
// the given tags; and thumbnailJpeg as the EXIF thumbnail (the source's old
// thumbnail is always dropped). An empty sourcePath means no source EXIF. EXIF
// too large for one JPEG segment (64 KiB) loses its largest tags. Throws
// std::invalid_argument when a non-empty thumbnailJpeg is not a JPEG,
// std::runtime_error when the EXIF cannot be made.
std::vector<std::uint8_t> ExifSegment(const std::string& sourcePath, int width, int height,
                                      const std::vector<std::uint8_t>& thumbnailJpeg, const ExifOutputTags& tags);

}  // namespace stampora
