/*
 * Fills a three-byte-per-pixel Surface with a repeatable synthetic photo made from a slow sine
 * light field, a finer sine texture and xorshift noise, and builds scratch paths in the system
 * temporary folder.
 */
#include "bench/photo_files.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>

namespace stampora::bench {

Surface PhotoLike(int width, int height) {
  Surface photo(width, height);
  std::uint32_t noise = 2463534242u;
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = photo.Row(y);
    for (int x = 0; x < width; ++x) {
      noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
      const double light = 120 + 80 * std::sin(x * 0.0011) * std::cos(y * 0.0017);
      const double texture = 25 * std::sin(x * 0.09 + y * 0.05) * std::sin(y * 0.13);
      for (int c = 0; c < 3; ++c) {
        // Each channel takes its own 4-bit slice of the noise, centred to -8..7, plus a
        // 20-per-channel offset; for example light 120, texture 0, nibble 8 and c 2 give 160.
        const double value = light + texture * (c + 1) / 3.0 + static_cast<int>(noise >> (8 * c) & 15) - 8 + c * 20;
        row[x * 3 + c] = static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
      }
    }
  }
  return photo;
}

std::string ScratchPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("stampora-bench-" + name)).string();
}

}  // namespace stampora::bench
