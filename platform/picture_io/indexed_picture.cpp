#include "platform/picture_io/indexed_picture.h"

#include <algorithm>

namespace stampora {

Surface ToSurface(const IndexedPicture& picture) {
  Surface result(picture.Width, picture.Height);
  const std::uint8_t* index = picture.Indices.data();
  for (int y = 0; y < result.Height(); ++y)
    for (int x = 0; x < result.Width(); ++x) result.SetPixel(x, y, picture.Palette[*index++]);
  return result;
}

bool IsValid(const IndexedPicture& picture) {
  const auto size = static_cast<long long>(picture.Palette.size());
  if (size == 0 || size > 256 || picture.Width < 0 || picture.Height < 0) return false;
  if (static_cast<long long>(picture.Indices.size()) != static_cast<long long>(picture.Width) * picture.Height)
    return false;
  if (picture.TransparentIndex && (*picture.TransparentIndex < 0 || *picture.TransparentIndex >= size)) return false;
  return std::all_of(picture.Indices.begin(), picture.Indices.end(), [&](std::uint8_t i) { return i < size; });
}

}  // namespace stampora
