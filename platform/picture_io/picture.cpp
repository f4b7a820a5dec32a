/*
 * Turns a picture's alpha plane into plain 24-bit surfaces, either blended over a background
 * colour or shown as grey, and checks an ICC profile's colour space. Both pixel loops walk the
 * alpha plane with one pointer across every row, so it must hold Width x Height bytes in the
 * surface's top-first order.
 */
#include "platform/picture_io/picture.h"

#include <cstring>

namespace stampora {

Surface FlattenOnto(const Picture& picture, Colour background) {
  Surface result = picture.Colour;
  if (!picture.HasAlpha()) return result;
  // Surface pixels are stored blue, green, red, so the backdrop follows that order.
  const int backdrop[3] = {BlueOf(background), GreenOf(background), RedOf(background)};
  const std::uint8_t* alpha = picture.Alpha.data();
  for (int y = 0; y < result.Height(); ++y) {
    std::uint8_t* row = result.Row(y);
    for (int x = 0; x < result.Width(); ++x, ++alpha) {
      const int a = *alpha;
      // The blend would give back the same value for a fully opaque pixel, so it is skipped.
      if (a == 255) continue;
      for (int c = 0; c < 3; ++c) {
        std::uint8_t& value = row[x * 3 + c];
        // The blend is rounded to nearest: a value of 200 at alpha 128 over black gives (25600 +
        // 127) / 255 = 100.
        value = static_cast<std::uint8_t>((value * a + backdrop[c] * (255 - a) + 127) / 255);
      }
    }
  }
  return result;
}

Surface AlphaAsGrey(const Picture& picture) {
  Surface grey(picture.Width(), picture.Height());
  if (!picture.HasAlpha()) {
    grey.Fill(White);
    return grey;
  }
  const std::uint8_t* alpha = picture.Alpha.data();
  for (int y = 0; y < grey.Height(); ++y) {
    std::uint8_t* row = grey.Row(y);
    for (int x = 0; x < grey.Width(); ++x, ++alpha) std::memset(row + x * 3, *alpha, 3);
  }
  return grey;
}

bool IsRgbIccProfile(const std::vector<std::uint8_t>& profile) {
  // The header is 128 bytes; the data colour space signature sits at 16.
  return profile.size() >= 128 && std::memcmp(profile.data() + 16, "RGB ", 4) == 0;
}

}  // namespace stampora
