#include "platform/picture_io/palette_icon.h"

#include "platform/picture_io/little_endian.h"
#include "platform/picture_io/picture_error.h"
#include "platform/picture_io/png_codec.h"

namespace stampora {

namespace {

constexpr int MaxSide = 256;
constexpr std::uint32_t DirectoryBytes = 6 + 16;  // ICONDIR and its one ICONDIRENTRY
constexpr std::uint32_t InfoHeaderBytes = 40;    // BITMAPINFOHEADER
constexpr int PngBits = 32;                      // such an image is RGBA

std::size_t RowBytes(int width, int bits) { return (static_cast<std::size_t>(width) * bits + 31) / 32 * 4; }

// A side of 256 is stored as 0.
std::uint8_t SideByte(int side) { return static_cast<std::uint8_t>(side % MaxSide); }

void AppendDirectory(std::vector<std::uint8_t>& bytes, const IndexedPicture& picture, int colours, int bits,
                     std::size_t imageBytes) {
  AppendLe16(bytes, 0);  // reserved
  AppendLe16(bytes, 1);  // an icon, not a cursor
  AppendLe16(bytes, 1);  // one image
  const auto colourCount = static_cast<std::uint8_t>(colours % 256);  // 256 colours are counted as 0 too
  bytes.insert(bytes.end(), {SideByte(picture.Width), SideByte(picture.Height), colourCount, 0});
  AppendLe16(bytes, 1);  // planes
  AppendLe16(bytes, static_cast<std::uint32_t>(bits));
  AppendLe32(bytes, static_cast<std::uint32_t>(imageBytes));
  AppendLe32(bytes, DirectoryBytes);
}

// The colour rows, then the mask rows (a set bit where the picture is
// transparent), both bottom first and padded to four bytes.
void AppendRows(std::vector<std::uint8_t>& bytes, const IndexedPicture& picture, int bits) {
  const std::size_t colourRow = RowBytes(picture.Width, bits), maskRow = RowBytes(picture.Width, 1);
  std::size_t at = bytes.size();
  bytes.resize(at + (colourRow + maskRow) * static_cast<std::size_t>(picture.Height));
  for (int y = picture.Height - 1; y >= 0; --y, at += colourRow)
    PackIndices(picture.Indices.data() + static_cast<std::size_t>(y) * picture.Width, picture.Width, bits,
                bytes.data() + at);
  if (!picture.TransparentIndex) return;
  std::vector<std::uint8_t> masked(static_cast<std::size_t>(picture.Width));
  for (int y = picture.Height - 1; y >= 0; --y, at += maskRow) {
    const std::uint8_t* row = picture.Indices.data() + static_cast<std::size_t>(y) * picture.Width;
    for (int x = 0; x < picture.Width; ++x) masked[x] = row[x] == *picture.TransparentIndex ? 1 : 0;
    PackIndices(masked.data(), picture.Width, 1, bytes.data() + at);
  }
}

std::vector<std::uint8_t> BitmapIcon(const IndexedPicture& picture) {
  const int bits = BitsPerIndex(picture.Palette.size());
  const int colours = 1 << bits;
  const std::size_t colourBytes = RowBytes(picture.Width, bits) * static_cast<std::size_t>(picture.Height);
  const std::size_t imageBytes = InfoHeaderBytes + 4 * static_cast<std::size_t>(colours) + colourBytes +
                                 RowBytes(picture.Width, 1) * static_cast<std::size_t>(picture.Height);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(DirectoryBytes + imageBytes);
  AppendDirectory(bytes, picture, colours, bits, imageBytes);
  AppendLe32(bytes, InfoHeaderBytes);
  AppendLe32(bytes, static_cast<std::uint32_t>(picture.Width));
  AppendLe32(bytes, static_cast<std::uint32_t>(2 * picture.Height));  // the colours and the mask
  AppendLe16(bytes, 1);                                               // planes
  AppendLe16(bytes, static_cast<std::uint32_t>(bits));
  AppendLe32(bytes, 0);  // uncompressed
  AppendLe32(bytes, static_cast<std::uint32_t>(colourBytes));
  AppendLe32(bytes, 0);  // horizontal and vertical resolution unknown
  AppendLe32(bytes, 0);
  AppendLe32(bytes, static_cast<std::uint32_t>(colours));  // colours used
  AppendLe32(bytes, static_cast<std::uint32_t>(colours));  // colours important
  for (int i = 0; i < colours; ++i) {
    const Colour colour = i < static_cast<int>(picture.Palette.size()) ? picture.Palette[i] : Black;
    bytes.insert(bytes.end(), {static_cast<std::uint8_t>(BlueOf(colour)), static_cast<std::uint8_t>(GreenOf(colour)),
                               static_cast<std::uint8_t>(RedOf(colour)), 0});
  }
  AppendRows(bytes, picture, bits);
  return bytes;
}

// Windows reads a PNG in an icon only as 32-bit RGBA. (ImageMagick wrote
// the palette PNG of an icon without a transparent colour as it was.)
std::vector<std::uint8_t> PngIcon(const IndexedPicture& picture) {
  const std::vector<std::uint8_t> png = EncodeRgbaPng(picture);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(DirectoryBytes + png.size());
  AppendDirectory(bytes, picture, 0, PngBits, png.size());
  bytes.insert(bytes.end(), png.begin(), png.end());
  return bytes;
}

}  // namespace

std::vector<std::uint8_t> EncodePaletteIcon(const IndexedPicture& picture) {
  RequireEncodable(picture);
  if (picture.Width > MaxSide || picture.Height > MaxSide) throw PictureError("an icon is at most 256 x 256 pixels.");
  return picture.Width == MaxSide && picture.Height == MaxSide ? PngIcon(picture) : BitmapIcon(picture);
}

}  // namespace stampora
