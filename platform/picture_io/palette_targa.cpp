#include "platform/picture_io/palette_targa.h"

#include <algorithm>
#include <array>

#include "platform/picture_io/little_endian.h"
#include "platform/picture_io/picture_error.h"

namespace stampora {

namespace {

constexpr std::uint8_t ColourMapped = 1, Grey = 3, RunLengthCoded = 8;
constexpr std::uint8_t TopRowFirst = 0x20;  // image descriptor bit 5
constexpr int MaxPacket = 128;
constexpr int MaxSide = 0xFFFF;

// A run packet (count, then the pixel) for two or more equal pixels at the
// start of a packet; otherwise a literal packet (count, then the pixels) that
// goes on until three equal pixels start, which a run then stores more
// cheaply. Appends the row's packets.
void AppendRunLength(std::vector<std::uint8_t>& bytes, const std::uint8_t* row, int width) {
  const auto repeats = [&](int x, int count) {
    return x + count <= width && std::all_of(row + x + 1, row + x + count, [&](std::uint8_t p) { return p == row[x]; });
  };
  int x = 0;
  while (x < width) {
    int run = 1;
    while (x + run < width && run < MaxPacket && row[x + run] == row[x]) ++run;
    if (run >= 2) {
      bytes.push_back(static_cast<std::uint8_t>(0x80 | (run - 1)));
      bytes.push_back(row[x]);
      x += run;
      continue;
    }
    const int start = x++;
    while (x < width && x - start < MaxPacket && !repeats(x, 3)) ++x;
    bytes.push_back(static_cast<std::uint8_t>(x - start - 1));
    bytes.insert(bytes.end(), row + start, row + x);
  }
}

void AppendHeader(std::vector<std::uint8_t>& bytes, const IndexedPicture& picture, TargaPixels pixels,
                  bool runLength) {
  const bool mapped = pixels == TargaPixels::Palette;
  bytes.push_back(0);  // no image identification field
  bytes.push_back(mapped ? 1 : 0);
  bytes.push_back(static_cast<std::uint8_t>((mapped ? ColourMapped : Grey) + (runLength ? RunLengthCoded : 0)));
  AppendLe16(bytes, 0);  // first colour map entry
  AppendLe16(bytes, mapped ? static_cast<std::uint32_t>(picture.Palette.size()) : 0);
  bytes.push_back(mapped ? 24 : 0);  // bits per map entry
  AppendLe16(bytes, 0);  // x origin
  AppendLe16(bytes, 0);  // y origin
  AppendLe16(bytes, static_cast<std::uint32_t>(picture.Width));
  AppendLe16(bytes, static_cast<std::uint32_t>(picture.Height));
  bytes.push_back(8);  // bits per pixel
  bytes.push_back(TopRowFirst);
  if (!mapped) return;
  for (Colour colour : picture.Palette)
    bytes.insert(bytes.end(), {static_cast<std::uint8_t>(BlueOf(colour)), static_cast<std::uint8_t>(GreenOf(colour)),
                               static_cast<std::uint8_t>(RedOf(colour))});
}

}  // namespace

std::vector<std::uint8_t> EncodePaletteTarga(const IndexedPicture& picture, TargaPixels pixels, bool runLength) {
  RequireEncodable(picture);
  if (picture.Width > MaxSide || picture.Height > MaxSide)
    throw PictureError("a Targa file is at most 65535 pixels a side.");
  std::array<std::uint8_t, 256> value{};  // what each palette position is stored as
  for (std::size_t i = 0; i < value.size(); ++i)
    value[i] = pixels == TargaPixels::Grey && i < picture.Palette.size() ? GreyOf(picture.Palette[i])
                                                                           : static_cast<std::uint8_t>(i);
  const auto width = static_cast<std::size_t>(picture.Width);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(18 + 3 * picture.Palette.size() + width * static_cast<std::size_t>(picture.Height));
  AppendHeader(bytes, picture, pixels, runLength);
  std::vector<std::uint8_t> row(width);
  for (int y = 0; y < picture.Height; ++y) {
    const std::uint8_t* indices = picture.Indices.data() + static_cast<std::size_t>(y) * width;
    std::transform(indices, indices + width, row.begin(), [&](std::uint8_t index) { return value[index]; });
    if (runLength)
      AppendRunLength(bytes, row.data(), picture.Width);
    else
      bytes.insert(bytes.end(), row.begin(), row.end());
  }
  return bytes;
}

}  // namespace stampora
