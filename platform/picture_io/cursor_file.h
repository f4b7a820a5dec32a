#pragma once
// Cursor files: icon files whose directory says "cursor" and gives each
// image the point that clicks, its hot spot, in place of an icon's colour
// planes and depth.

#include <cstdint>
#include <span>
#include <vector>

namespace stampora {

struct CursorHotspot {
  int X = 0;
  int Y = 0;
};

// The hot spot of the file's largest image (the one Stampora reads); (0, 0)
// when the bytes are not a cursor file.
CursorHotspot LargestImageHotspot(std::span<const std::uint8_t> cursor);

// The icon file made a cursor file whose every image has that hot spot.
std::vector<std::uint8_t> IconAsCursor(std::vector<std::uint8_t> icon, CursorHotspot hotspot);

}  // namespace stampora
