/*
 * Checks a picture's size against the shared limits before anything large is allocated, and builds
 * the message that tells the user those limits.
 */
#include "platform/picture_io/picture_limits.h"

#include <string>

#include "platform/picture_io/picture_error.h"

namespace stampora::picture_limits {

void RequireWithinLimits(std::size_t width, std::size_t height) {
  // Both sides are checked first, so each factor is at most 65500 and their product fits in long
  // long without overflow; 70000 x 10 fails on its side alone.
  if (width <= static_cast<std::size_t>(MaxSide) && height <= static_cast<std::size_t>(MaxSide) &&
      static_cast<long long>(width) * static_cast<long long>(height) <= MaxPixels)
    return;
  // Megapixels come from integer division, so the figure shown is rounded down.
  throw PictureError("the picture is " + std::to_string(width) + " x " + std::to_string(height) +
                     " pixels, larger than the " + std::to_string(MaxPixels / 1000000) + " megapixels and " +
                     std::to_string(MaxSide) + " pixels a side Stampora can hold.");
}

}  // namespace stampora::picture_limits
