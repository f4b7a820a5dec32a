#include "platform/picture_io/png_codec.h"

#include <libdeflate.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <memory>
#include <new>
#include <string>

#include "platform/picture_io/picture_error.h"

namespace stampora {

namespace {

// The pixels are compressed by libdeflate, which at its usual level 6 makes
// dithered camera photos as small as zlib's level 3 did (zlib's higher levels
// only made them larger) in 60 to 80 % of zlib's time; its faster levels
// cost 1 % more on photos and 2 to 7 % on noise. libpng writes the chunks
// before the pixels.
constexpr int DeflateLevel = 6;

struct Writing {
  std::vector<std::uint8_t> Bytes;
  std::string Error;
};

void Append(png_structp png, png_bytep data, png_size_t length) {
  auto& bytes = static_cast<Writing*>(png_get_io_ptr(png))->Bytes;
  bytes.insert(bytes.end(), data, data + length);
}

[[noreturn]] void Fail(png_structp png, png_const_charp message) {
  static_cast<Writing*>(png_get_error_ptr(png))->Error = message;
  png_longjmp(png, 1);
}

void Ignore(png_structp, png_const_charp) {}

struct FreeCompressor {
  void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};

constexpr std::uint8_t IendChunk[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};

void PutBigEndian(std::uint8_t* at, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) *at++ = static_cast<std::uint8_t>(value >> shift);
}

// Left as they are until filled, sparing a pass of zeros.
using Buffer = std::unique_ptr<std::uint8_t[]>;

// The rows as the file holds them, each after its filter byte (0: none, as
// filters do not help palette positions, nor pay for an icon's few pixels):
// palette positions, or with `rgba` each pixel's colour and opacity (0 for
// the transparent entry).
Buffer FilteredRows(const IndexedPicture& picture, bool rgba, std::size_t& size) {
  const std::size_t rowBytes = static_cast<std::size_t>(picture.Width) * (rgba ? 4 : 1) + 1;
  size = rowBytes * static_cast<std::size_t>(picture.Height);
  Buffer rows = std::make_unique_for_overwrite<std::uint8_t[]>(size);
  const std::uint8_t* index = picture.Indices.data();
  for (int y = 0; y < picture.Height; ++y, index += picture.Width) {
    std::uint8_t* row = rows.get() + y * rowBytes;
    *row++ = 0;
    if (!rgba) {
      std::copy_n(index, picture.Width, row);
      continue;
    }
    for (int x = 0; x < picture.Width; ++x, row += 4) {
      const Colour colour = picture.Palette[index[x]];
      const bool clear = picture.TransparentIndex == index[x];
      row[0] = static_cast<std::uint8_t>(RedOf(colour));
      row[1] = static_cast<std::uint8_t>(GreenOf(colour));
      row[2] = static_cast<std::uint8_t>(BlueOf(colour));
      row[3] = clear ? 0 : 255;
    }
  }
  return rows;
}

// The rows compressed straight into one IDAT chunk at the end of the file,
// which then gets its IEND. One chunk spares a copy of the stream; the
// largest picture's stream stays far below a chunk's 2 GiB.
void AppendPixels(std::vector<std::uint8_t>& bytes, const IndexedPicture& picture, bool rgba) {
  std::size_t rowsSize = 0;
  const Buffer rows = FilteredRows(picture, rgba, rowsSize);
  const std::unique_ptr<libdeflate_compressor, FreeCompressor> compressor(libdeflate_alloc_compressor(DeflateLevel));
  if (!compressor) throw std::bad_alloc();
  const std::size_t chunkAt = bytes.size(), streamAt = chunkAt + 8;
  bytes.resize(streamAt + libdeflate_zlib_compress_bound(compressor.get(), rowsSize));
  std::uint8_t* stream = bytes.data() + streamAt;
  const std::size_t streamSize =
      libdeflate_zlib_compress(compressor.get(), rows.get(), rowsSize, stream, bytes.size() - streamAt);
  if (streamSize == 0 || streamSize > PNG_UINT_31_MAX)
    throw PictureError("the PNG encoder failed (libdeflate could not compress the pixels).");
  bytes.resize(streamAt + streamSize + 4);
  PutBigEndian(bytes.data() + chunkAt, static_cast<std::uint32_t>(streamSize));
  std::copy_n("IDAT", 4, bytes.data() + chunkAt + 4);
  PutBigEndian(bytes.data() + streamAt + streamSize, libdeflate_crc32(0, bytes.data() + chunkAt + 4, streamSize + 4));
  bytes.insert(bytes.end(), std::begin(IendChunk), std::end(IendChunk));
}

// PLTE, and tRNS for a transparent entry.
void PutPalette(png_structp png, png_infop info, const IndexedPicture& picture) {
  png_color palette[256];
  for (std::size_t i = 0; i < picture.Palette.size(); ++i)
    palette[i] = {static_cast<png_byte>(RedOf(picture.Palette[i])), static_cast<png_byte>(GreenOf(picture.Palette[i])),
                  static_cast<png_byte>(BlueOf(picture.Palette[i]))};
  png_set_PLTE(png, info, palette, static_cast<int>(picture.Palette.size()));
  png_byte opacity[256];
  if (picture.TransparentIndex) {
    for (int i = 0; i <= *picture.TransparentIndex; ++i) opacity[i] = i == *picture.TransparentIndex ? 0 : 255;
    png_set_tRNS(png, info, opacity, *picture.TransparentIndex + 1, nullptr);
  }
}

// Everything libpng is told, in the order it writes it: the chunks before
// the pixels. Nothing here owns memory or has a destructor, as libpng leaves
// by longjmp on an error.
void WriteFile(png_structp png, png_infop info, const IndexedPicture& picture,
               const std::vector<std::uint8_t>& iccProfile, bool rgba) {
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.Width), static_cast<png_uint_32>(picture.Height), 8,
               rgba ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  if (iccProfile.empty())
    png_set_gAMA_fixed(png, info, 45455);
  else
    png_set_iCCP(png, info, "icc", PNG_COMPRESSION_TYPE_BASE, iccProfile.data(),
                 static_cast<png_uint_32>(iccProfile.size()));
  png_set_cHRM_fixed(png, info, 31270, 32900, 64000, 33000, 30000, 60000, 15000, 6000);
  if (!rgba) PutPalette(png, info, picture);
  png_write_info(png, info);
}

// The file with the picture's pixels as palette positions or as RGBA.
std::vector<std::uint8_t> EncodePng(const IndexedPicture& picture, const std::vector<std::uint8_t>& iccProfile,
                                    bool rgba) {
  RequireEncodable(picture);
  Writing writing;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &writing, Fail, Ignore);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw PictureError("libpng could not start (out of memory).");
  }
  // A profile libpng finds faulty is left out rather than failing the write.
  png_set_benign_errors(png, 1);
  png_set_write_fn(png, &writing, Append, nullptr);
  if (setjmp(png_jmpbuf(png)) == 0) WriteFile(png, info, picture, iccProfile, rgba);
  png_destroy_write_struct(&png, &info);
  if (!writing.Error.empty()) throw PictureError("the PNG encoder failed (" + writing.Error + ").");
  AppendPixels(writing.Bytes, picture, rgba);
  return std::move(writing.Bytes);
}

}  // namespace

std::vector<std::uint8_t> EncodePalettePng(const IndexedPicture& picture, const std::vector<std::uint8_t>& iccProfile) {
  return EncodePng(picture, iccProfile, false);
}

std::vector<std::uint8_t> EncodeRgbaPng(const IndexedPicture& picture) { return EncodePng(picture, {}, true); }

}  // namespace stampora
