#pragma once
// JPEG through libjpeg-turbo: the fast path for photos. Errors are
// PictureError with the reason only; the reader and writer name the file.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/surface.h"
#include "platform/picture_io/picture.h"

namespace stampora {

// Decodes the file at `eighths` / 8 of its size (1 to 8) with the DCT
// scaling of libjpeg; below 8 the faster, rougher integer transform and plain
// upsampling are used, which thumbnails do not show. The picture comes as
// stored, with the file's EXIF orientation noted, not applied.
Picture DecodeJpegFile(const std::string& path, int eighths = 8);

// Size, depth and orientation from the markers before the first scan.
PictureHeader ReadJpegHeader(const std::string& path);

// The smallest number of eighths at which a width × height picture still
// covers the size it takes when fitted into box width × box height.
int EighthsToCover(int width, int height, int boxWidth, int boxHeight);

struct JpegEncoding {
  int Quality = 80;  // 1..100
  // Store R, G and B as they are instead of converting them to YCbCr.
  bool RgbColourSpace = false;
  std::vector<std::uint8_t> IccProfile;  // written when not empty
  // An APP1 EXIF payload, written first after the start of the file when not
  // empty; the JFIF header, which would come before it, is then left out.
  std::vector<std::uint8_t> ExifSegment;
};

std::vector<std::uint8_t> EncodeJpeg(const Surface& picture, const JpegEncoding& encoding);

}  // namespace stampora
