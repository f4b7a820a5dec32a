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

// The pixels are compressed by libdeflate, which at its level 3 makes
// dithered photos within 1 % of zlib's level 3 (the size that zlib's higher
// levels only made larger) in half zlib's time; libpng writes the rest.
constexpr int DeflateLevel = 3;
constexpr std::size_t IdatBytes = 32768;  // as ImageMagick cut its IDAT chunks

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

// The zlib stream of the rows, each after its filter byte (0: none, as
// filters do not help palette positions).
std::vector<std::uint8_t> CompressedRows(const IndexedPicture& picture) {
  const auto width = static_cast<std::size_t>(picture.Width);
  std::vector<std::uint8_t> rows((width + 1) * static_cast<std::size_t>(picture.Height));
  for (int y = 0; y < picture.Height; ++y) {
    const std::uint8_t* indices = picture.Indices.data() + y * width;
    std::copy(indices, indices + width, rows.begin() + static_cast<std::ptrdiff_t>(y * (width + 1) + 1));
  }
  const std::unique_ptr<libdeflate_compressor, FreeCompressor> compressor(libdeflate_alloc_compressor(DeflateLevel));
  if (!compressor) throw std::bad_alloc();
  std::vector<std::uint8_t> stream(libdeflate_zlib_compress_bound(compressor.get(), rows.size()));
  stream.resize(libdeflate_zlib_compress(compressor.get(), rows.data(), rows.size(), stream.data(), stream.size()));
  if (stream.empty()) throw PictureError("the PNG encoder failed (libdeflate could not compress the pixels).");
  return stream;
}

// Everything libpng is told, in the order it writes it, then the compressed
// rows as IDAT chunks and the closing IEND. Nothing here owns memory or has a
// destructor, as libpng leaves by longjmp on an error.
void WriteFile(png_structp png, png_infop info, const IndexedPicture& picture,
               const std::vector<std::uint8_t>& iccProfile, const std::vector<std::uint8_t>& idat) {
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.Width), static_cast<png_uint_32>(picture.Height), 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  if (iccProfile.empty())
    png_set_gAMA_fixed(png, info, 45455);
  else
    png_set_iCCP(png, info, "icc", PNG_COMPRESSION_TYPE_BASE, iccProfile.data(),
                 static_cast<png_uint_32>(iccProfile.size()));
  png_set_cHRM_fixed(png, info, 31270, 32900, 64000, 33000, 30000, 60000, 15000, 6000);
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
  png_write_info(png, info);
  for (std::size_t at = 0; at < idat.size(); at += IdatBytes)
    png_write_chunk(png, reinterpret_cast<png_const_bytep>("IDAT"), idat.data() + at,
                    std::min(IdatBytes, idat.size() - at));
  png_write_chunk(png, reinterpret_cast<png_const_bytep>("IEND"), nullptr, 0);
}

}  // namespace

std::vector<std::uint8_t> EncodePalettePng(const IndexedPicture& picture, const std::vector<std::uint8_t>& iccProfile) {
  RequireEncodable(picture);
  const std::vector<std::uint8_t> idat = CompressedRows(picture);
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
  if (setjmp(png_jmpbuf(png)) == 0) WriteFile(png, info, picture, iccProfile, idat);
  png_destroy_write_struct(&png, &info);
  if (!writing.Error.empty()) throw PictureError("the PNG encoder failed (" + writing.Error + ").");
  return std::move(writing.Bytes);
}

}  // namespace stampora
