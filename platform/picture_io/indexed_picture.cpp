#include "platform/picture_io/indexed_picture.h"

#include <algorithm>
#include <array>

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
    moved[i] = static_cast<std::uint8_t>(kept.size());
    kept.push_back(picture.Palette[i]);
  }
  if (kept.size() == picture.Palette.size()) return;
  for (std::uint8_t& index : picture.Indices) index = moved[index];
  picture.Palette = std::move(kept);
  if (picture.TransparentIndex)
    picture.TransparentIndex = used[*picture.TransparentIndex] ? std::optional<int>(moved[*picture.TransparentIndex])
                                                               : std::nullopt;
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
