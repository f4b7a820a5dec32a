/*
 * Builds a palette BMP in memory. It takes the bit depth from the palette size, works out the
 * padded row size and where the pixels start, then writes the two headers and the palette as blue,
 * green, red and a zero byte. It then packs the index rows, bottom row first, into a buffer
 * already sized to the whole file.
 */
#include "platform/picture_io/palette_bmp.h"

#include <limits>

#include "platform/picture_io/little_endian.h"
#include "platform/picture_io/picture_error.h"

namespace stampora {

namespace {

constexpr std::uint32_t FileHeaderBytes = 14;
constexpr std::uint32_t InfoHeaderBytes = 40;  // BITMAPINFOHEADER
constexpr std::uint32_t Uncompressed = 0;      // BI_RGB

}  // namespace

std::vector<std::uint8_t> EncodePaletteBmp(const IndexedPicture& picture) {
  RequireEncodable(picture);
  const int bits = BitsPerIndex(picture.Palette.size());
  // Each row is rounded up to a whole number of 32-bit words: a width of 10 at 4 bits gives (40 +
  // 31) / 32 * 4 = 8 bytes.
  const std::size_t rowBytes = (static_cast<std::size_t>(picture.Width) * bits + 31) / 32 * 4;
  const std::size_t pixelsAt = FileHeaderBytes + InfoHeaderBytes + 4 * picture.Palette.size();
  const std::size_t fileBytes = pixelsAt + rowBytes * static_cast<std::size_t>(picture.Height);
  // The size is checked before it is narrowed, because the header stores it in 32 bits.
  if (fileBytes > std::numeric_limits<std::uint32_t>::max())
    throw PictureError("the picture is too large for a BMP file (at most 4 GiB).");
  const auto colours = static_cast<std::uint32_t>(picture.Palette.size());

  std::vector<std::uint8_t> bytes{'B', 'M'};
  bytes.reserve(fileBytes);
  AppendLe32(bytes, static_cast<std::uint32_t>(fileBytes));
  AppendLe32(bytes, 0);  // reserved
  AppendLe32(bytes, static_cast<std::uint32_t>(pixelsAt));
  AppendLe32(bytes, InfoHeaderBytes);
  AppendLe32(bytes, static_cast<std::uint32_t>(picture.Width));
  AppendLe32(bytes, static_cast<std::uint32_t>(picture.Height));  // positive: bottom row first
  AppendLe16(bytes, 1);  // planes
  AppendLe16(bytes, static_cast<std::uint32_t>(bits));
  AppendLe32(bytes, Uncompressed);
  AppendLe32(bytes, static_cast<std::uint32_t>(fileBytes - pixelsAt));
  AppendLe32(bytes, 0);  // horizontal and vertical resolution unknown
  AppendLe32(bytes, 0);
  AppendLe32(bytes, colours);  // colours used
  AppendLe32(bytes, colours);  // colours important
  for (Colour colour : picture.Palette)
    bytes.insert(bytes.end(), {static_cast<std::uint8_t>(BlueOf(colour)), static_cast<std::uint8_t>(GreenOf(colour)),
                               static_cast<std::uint8_t>(RedOf(colour)), 0});
  // Growing the buffer to the full file size zero-fills the pixel area, so PackIndices writes
  // inside the buffer and the padding bytes need no writes of their own.
  bytes.resize(fileBytes);  // the rows' padding stays zero
  // File row y holds picture row Height - 1 - y, since a positive height means the bottom row
  // comes first.
  for (int y = 0; y < picture.Height; ++y)
    PackIndices(picture.Indices.data() + static_cast<std::size_t>(picture.Height - 1 - y) * picture.Width,
                picture.Width, bits, bytes.data() + pixelsAt + static_cast<std::size_t>(y) * rowBytes);
  return bytes;
}

}  // namespace stampora
