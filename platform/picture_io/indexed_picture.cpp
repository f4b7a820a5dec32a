/*
 * Turns palette pictures into 24-bit surfaces, checks them before encoding, and prepares their
 * indices for writers. DropUnusedColours renumbers the pixels and the transparent index together,
 * and BitsPerIndex picks the width that PackIndices packs to.
 */
#include "platform/picture_io/indexed_picture.h"

#include <algorithm>
#include <array>

#include "platform/picture_io/picture_error.h"

namespace stampora {

Surface ToSurface(const IndexedPicture& picture) {
  Surface result(picture.Width, picture.Height);
  const std::uint8_t* index = picture.Indices.data();
  for (int y = 0; y < result.Height(); ++y)
    for (int x = 0; x < result.Width(); ++x) result.SetPixel(x, y, picture.Palette[*index++]);
  return result;
}

void DropUnusedColours(IndexedPicture& picture) {
  std::array<bool, 256> used{};
  for (std::uint8_t index : picture.Indices) used[index] = true;
  std::array<std::uint8_t, 256> moved{};
  std::vector<Colour> kept;
  for (std::size_t i = 0; i < picture.Palette.size(); ++i) {
    if (!used[i]) continue;
    // moved maps old positions to new ones: with four colours of which pixels use 0 and 3,
    // position 3 becomes 1.
    moved[i] = static_cast<std::uint8_t>(kept.size());
    kept.push_back(picture.Palette[i]);
  }
  if (kept.size() == picture.Palette.size()) return;
  for (std::uint8_t& index : picture.Indices) index = moved[index];
  picture.Palette = std::move(kept);
  // A transparent position that no pixel uses is dropped rather than kept.
  if (picture.TransparentIndex)
    picture.TransparentIndex = used[*picture.TransparentIndex] ? std::optional<int>(moved[*picture.TransparentIndex])
                                                               : std::nullopt;
}

bool IsValid(const IndexedPicture& picture) {
  const auto size = static_cast<long long>(picture.Palette.size());
  if (size == 0 || size > 256 || picture.Width < 0 || picture.Height < 0) return false;
  // The product is taken in long long so that two large ints cannot overflow it.
  if (static_cast<long long>(picture.Indices.size()) != static_cast<long long>(picture.Width) * picture.Height)
    return false;
  if (picture.TransparentIndex && (*picture.TransparentIndex < 0 || *picture.TransparentIndex >= size)) return false;
  return std::all_of(picture.Indices.begin(), picture.Indices.end(), [&](std::uint8_t i) { return i < size; });
}

void RequireEncodable(const IndexedPicture& picture) {
  if (!IsValid(picture) || picture.Width == 0 || picture.Height == 0)
    throw PictureError("the palette picture is inconsistent.");
}

// Two bits is never chosen: five colours give 4 bits and 17 give 8.
int BitsPerIndex(std::size_t paletteSize) { return paletteSize <= 2 ? 1 : paletteSize <= 16 ? 4 : 8; }

void PackIndices(const std::uint8_t* indices, int count, int bits, std::uint8_t* out) {
  if (bits == 8) {
    std::copy(indices, indices + count, out);
    return;
  }
  // With 4 bits and three indices, the bytes are i0<<4|i1 and then i2<<4, so out needs
  // count/perByte bytes, rounded up.
  const int perByte = 8 / bits;
  for (int x = 0; x < count; x += perByte) {
    std::uint8_t packed = 0;
    for (int i = 0; i < perByte; ++i)
      packed = static_cast<std::uint8_t>(packed << bits | (x + i < count ? indices[x + i] : 0));
    *out++ = packed;
  }
}

std::uint8_t GreyOf(Colour colour) {
  // The weights sum to 1000 and the +500 rounds to the nearest level, so white stays 255.
  return static_cast<std::uint8_t>((299 * RedOf(colour) + 587 * GreenOf(colour) + 114 * BlueOf(colour) + 500) / 1000);
}

}  // namespace stampora
