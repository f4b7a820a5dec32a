#include "platform/picture_io/palette_pcx.h"

#include <algorithm>
#include <array>

#include "platform/picture_io/little_endian.h"
#include "platform/picture_io/picture_error.h"

namespace stampora {

namespace {

constexpr std::uint8_t Manufacturer = 0x0A, Version = 5, RunLengthCoded = 1;
constexpr std::size_t HeaderBytes = 128;
constexpr int HeaderColours = 16;
constexpr std::uint8_t PaletteFollows = 0x0C;
constexpr int MaxRun = 63;
constexpr int MaxLineBytes = 0xFFFE;  // a line's byte count is a 16-bit even number
constexpr int MaxSide = 0xFFFE;

void AppendColour(std::vector<std::uint8_t>& bytes, Colour colour) {
  bytes.insert(bytes.end(), {static_cast<std::uint8_t>(RedOf(colour)), static_cast<std::uint8_t>(GreenOf(colour)),
                             static_cast<std::uint8_t>(BlueOf(colour))});
}

// The palette's first `count` colours, black where it has fewer.
void AppendColours(std::vector<std::uint8_t>& bytes, const std::vector<Colour>& palette, int count) {
  for (int i = 0; i < count; ++i) AppendColour(bytes, i < static_cast<int>(palette.size()) ? palette[i] : Black);
}

// What each palette position is stored as: itself, or in black and white 1
// for the darker colour.
std::array<std::uint8_t, 256> StoredValues(const IndexedPicture& picture, int bits) {
  std::array<std::uint8_t, 256> values{};
  for (std::size_t i = 0; i < values.size(); ++i)
    values[i] = bits == 8 ? static_cast<std::uint8_t>(i)
                          : i < picture.Palette.size() && GreyOf(picture.Palette[i]) < 128 ? 1 : 0;
  return values;
}

void AppendHeader(std::vector<std::uint8_t>& bytes, const IndexedPicture& picture, int bits, int lineBytes) {
  bytes.insert(bytes.end(), {Manufacturer, Version, RunLengthCoded, static_cast<std::uint8_t>(bits)});
  AppendLe16(bytes, 0);  // the picture's left, top, right and bottom edges
  AppendLe16(bytes, 0);
  AppendLe16(bytes, static_cast<std::uint32_t>(picture.Width - 1));
  AppendLe16(bytes, static_cast<std::uint32_t>(picture.Height - 1));
  AppendLe16(bytes, 0);  // horizontal and vertical resolution unknown
  AppendLe16(bytes, 0);
  AppendColours(bytes, bits == 8 ? picture.Palette : std::vector<Colour>{White, Black}, HeaderColours);
  bytes.push_back(0);  // reserved
  bytes.push_back(1);  // planes
  AppendLe16(bytes, static_cast<std::uint32_t>(lineBytes));
  AppendLe16(bytes, 1);  // the palette holds colours, not grey levels
  bytes.resize(HeaderBytes, 0);
}

// A byte that repeats, or that looks like a count (its two top bits set),
// goes as a count byte then the byte; any other goes as itself. Runs stop at
// the line's end.
void AppendRunLength(std::vector<std::uint8_t>& bytes, const std::uint8_t* line, int count) {
  for (int x = 0; x < count;) {
    const std::uint8_t value = line[x];
    int run = 1;
    while (x + run < count && run < MaxRun && line[x + run] == value) ++run;
    if (run > 1 || (value & 0xC0) == 0xC0) bytes.push_back(static_cast<std::uint8_t>(0xC0 | run));
    bytes.push_back(value);
    x += run;
  }
}

}  // namespace

std::vector<std::uint8_t> EncodePalettePcx(const IndexedPicture& picture) {
  RequireEncodable(picture);
  const int bits = picture.Palette.size() <= 2 ? 1 : 8;
  const long long lineBytes = (static_cast<long long>(picture.Width) * bits + 15) / 16 * 2;
  if (lineBytes > MaxLineBytes || picture.Width > MaxSide || picture.Height > MaxSide)
    throw PictureError("the picture is too large for a PCX file (at most 65534 pixels a side).");
  std::vector<std::uint8_t> bytes;
  bytes.reserve(HeaderBytes + static_cast<std::size_t>(lineBytes) * static_cast<std::size_t>(picture.Height) + 769);
  AppendHeader(bytes, picture, bits, static_cast<int>(lineBytes));
  const std::array<std::uint8_t, 256> stored = StoredValues(picture, bits);
  std::vector<std::uint8_t> values(static_cast<std::size_t>(picture.Width));
  std::vector<std::uint8_t> line(static_cast<std::size_t>(lineBytes), 0);
  for (int y = 0; y < picture.Height; ++y) {
    const std::uint8_t* indices = picture.Indices.data() + static_cast<std::size_t>(y) * picture.Width;
    std::transform(indices, indices + picture.Width, values.begin(), [&](std::uint8_t index) { return stored[index]; });
    PackIndices(values.data(), picture.Width, bits, line.data());
    AppendRunLength(bytes, line.data(), static_cast<int>(lineBytes));
  }
  if (bits == 8) {
    bytes.push_back(PaletteFollows);
    AppendColours(bytes, picture.Palette, 256);
  }
  return bytes;
}

}  // namespace stampora
