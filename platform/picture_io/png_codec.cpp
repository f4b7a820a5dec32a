#include "platform/picture_io/png_codec.h"

#include <png.h>

#include <csetjmp>
#include <string>

#include "platform/picture_io/picture_error.h"

namespace stampora {

namespace {

// Dithered photos compress best and fastest at a low zlib level; higher
// levels made palette PNGs of photos larger and took twice as long.
constexpr int ZlibLevel = 3;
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

// Everything libpng is told, in the order it writes it. Nothing here owns
// memory or has a destructor, as libpng leaves by longjmp on an error.
void WriteFile(png_structp png, png_infop info, const IndexedPicture& picture,
               const std::vector<std::uint8_t>& iccProfile) {
  png_set_compression_level(png, ZlibLevel);
  png_set_compression_buffer_size(png, IdatBytes);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);  // filters do not help palette positions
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
  for (int y = 0; y < picture.Height; ++y)
    png_write_row(png, picture.Indices.data() + static_cast<std::size_t>(y) * picture.Width);
  png_write_end(png, info);
}

}  // namespace

std::vector<std::uint8_t> EncodePalettePng(const IndexedPicture& picture, const std::vector<std::uint8_t>& iccProfile) {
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
  if (setjmp(png_jmpbuf(png)) == 0) WriteFile(png, info, picture, iccProfile);
  png_destroy_write_struct(&png, &info);
  if (!writing.Error.empty()) throw PictureError("the PNG encoder failed (" + writing.Error + ").");
  return std::move(writing.Bytes);
}

}  // namespace stampora
