#pragma once
// The one EXIF value the readers need themselves: the orientation, read from
// an APP1 segment the JPEG decoder already holds, so a photo is turned upright
// without opening the file a second time.

#include <cstdint>
#include <span>

namespace stampora {

// The orientation (1 to 8) in an APP1 payload that starts with "Exif\0\0";
// 1 when the payload is something else, lacks the tag or is damaged.
int OrientationFromExif(std::span<const std::uint8_t> app1);

}  // namespace stampora
