#include "platform/picture_io/png_reader.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "platform/picture_io/magick_codec.h"
#include "platform/picture_io/picture_error.h"
#include "platform/picture_io/picture_limits.h"

namespace stampora {

namespace {

// The file as libpng reads it, and why it stopped.
struct Source {
  std::span<const std::uint8_t> Bytes;
  std::size_t Position = 0;
  bool CutShort = false;
  char Reason[256] = {};
};

void ReadFromMemory(png_structp png, png_bytep data, png_size_t length) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  if (source->Bytes.size() - source->Position < length) {
    source->CutShort = true;
    png_error(png, "the file ends early");
  }
  std::memcpy(data, source->Bytes.data() + source->Position, length);
  source->Position += length;
}

// libpng reports errors through a callback that must not return; it jumps
// back to the setjmp of the running step, which then throws. Every step
// keeps its C++ objects outside the guarded function.
[[noreturn]] void OnError(png_structp png, png_const_charp message) {
  auto* source = static_cast<Source*>(png_get_error_ptr(png));
  std::snprintf(source->Reason, sizeof source->Reason, "%s", message);
  png_longjmp(png, 1);
}

// Warnings are about chunks libpng leaves out (a faulty profile, an ancillary
// chunk with a bad checksum), as ImageMagick did through the same library.
void OnWarning(png_structp, png_const_charp) {}

class Decoder {
 public:
  explicit Decoder(std::span<const std::uint8_t> bytes) : source_{bytes} {
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source_, OnError, OnWarning);
    info_ = png_ ? png_create_info_struct(png_) : nullptr;
    if (!info_) {
      png_destroy_read_struct(&png_, nullptr, nullptr);
      throw PictureError("libpng could not start (out of memory).");
    }
    png_set_read_fn(png_, &source_, ReadFromMemory);
  }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;
  ~Decoder() { png_destroy_read_struct(&png_, &info_, nullptr); }

  png_structp Png() const { return png_; }
  png_infop Info() const { return info_; }

  [[noreturn]] void Throw() const {
    if (source_.CutShort)
      throw PictureError("the file is damaged, cut short before the PNG picture ends; it was not copied or saved "
                         "completely.");
    throw PictureError(std::string("the file is damaged or not a valid PNG picture (") + source_.Reason + ").");
  }

 private:
  Source source_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

// What the chunks before the pixels say.
struct Layout {
  png_uint_32 Width = 0;
  png_uint_32 Height = 0;
  int ColourType = 0;
  int BitDepth = 0;
  int PaletteSize = 0;
  bool Transparency = false;  // a tRNS chunk
  bool Interlaced = false;
  bool LinearGamma = false;  // gAMA of exactly 1.0

  bool HasAlpha() const { return Transparency || (ColourType & PNG_COLOR_MASK_ALPHA) != 0; }
  bool IsGrey() const { return (ColourType & PNG_COLOR_MASK_COLOR) == 0; }
  // ImageMagick takes such a picture as linear grey and converts it to sRGB
  // when its pixels are exported, which no libpng transformation repeats.
  bool NeedsMagick() const { return IsGrey() && LinearGamma; }
};

// Counted as ImageMagick counts it: pictures it holds with a colour map (a
// palette or grey of up to 8 bits, without transparency) by the size of the
// map, 16-bit grey as 8, anything with alpha as 32.
int BitsPerPixelOf(const Layout& layout) {
  if (layout.HasAlpha()) return 32;
  if (layout.ColourType == PNG_COLOR_TYPE_RGB) return 24;
  const int colours = layout.ColourType == PNG_COLOR_TYPE_PALETTE ? layout.PaletteSize
                      : layout.BitDepth <= 8                     ? 1 << layout.BitDepth
                                                                 : 0;
  if (colours == 0) return 8;
  return colours <= 2 ? 1 : colours <= 16 ? 4 : 8;
}

PictureHeader HeaderOf(const Layout& layout) {
  return {static_cast<int>(layout.Width), static_cast<int>(layout.Height), BitsPerPixelOf(layout), PictureFormat::Png,
          1};
}

std::vector<std::uint8_t> RgbProfileOf(const Decoder& decoder) {
  png_charp name = nullptr;
  int compression = 0;
  png_bytep data = nullptr;
  png_uint_32 length = 0;
  if (!png_get_iCCP(decoder.Png(), decoder.Info(), &name, &compression, &data, &length)) return {};
  std::vector<std::uint8_t> profile(data, data + length);
  return IsRgbIccProfile(profile) ? profile : std::vector<std::uint8_t>{};
}

// The guarded steps. Nothing in them owns memory that a jump would leak.
bool RunHeader(const Decoder& decoder, Layout& layout) {
  png_structp png = decoder.Png();
  png_infop info = decoder.Info();
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  int interlace = 0;
  png_get_IHDR(png, info, &layout.Width, &layout.Height, &layout.BitDepth, &layout.ColourType, &interlace, nullptr,
               nullptr);
  layout.Interlaced = interlace != PNG_INTERLACE_NONE;
  layout.Transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  png_colorp palette = nullptr;
  if (png_get_PLTE(png, info, &palette, &layout.PaletteSize) == 0) layout.PaletteSize = 0;
  png_fixed_point gamma = 0;
  layout.LinearGamma = png_get_gAMA_fixed(png, info, &gamma) != 0 && gamma == PNG_FP_1;
  return true;
}

// Palette, low-bit grey and tRNS expanded, 16 bits rounded to 8 (as
// ImageMagick rounds), grey made RGB, in blue, green, red (, alpha) order.
// Gamma stays as stored, as ImageMagick left it.
void AskForBgr(png_structp png, png_infop info) {
  png_set_expand(png);
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  png_set_bgr(png);
  png_read_update_info(png, info);
}

void SplitRow(const std::uint8_t* bgra, std::uint8_t* colour, std::uint8_t* alpha, png_uint_32 width) {
  for (png_uint_32 x = 0; x < width; ++x, bgra += 4, colour += 3) {
    std::memcpy(colour, bgra, 3);
    alpha[x] = bgra[3];
  }
}

// Rows of a picture with alpha pass through `rows` (one row, or all of them
// for an interlaced file, whose rows fill in over seven passes) and are split
// into colour and alpha once complete; others go straight into the colour.
bool RunPixels(const Decoder& decoder, const Layout& layout, Picture& picture, std::vector<std::uint8_t>& rows) {
  png_structp png = decoder.Png();
  if (setjmp(png_jmpbuf(png))) return false;
  const int passes = png_set_interlace_handling(png);
  AskForBgr(png, decoder.Info());
  const std::size_t rowBytes = static_cast<std::size_t>(layout.Width) * (layout.HasAlpha() ? 4 : 3);
  if (png_get_rowbytes(png, decoder.Info()) != rowBytes) png_error(png, "unexpected pixel layout");
  for (int pass = 0; pass < passes; ++pass) {
    for (png_uint_32 y = 0; y < layout.Height; ++y) {
      const int row = static_cast<int>(y);
      std::uint8_t* target = !layout.HasAlpha() ? picture.Colour.Row(row)
                             : layout.Interlaced ? rows.data() + y * rowBytes
                                                 : rows.data();
      png_read_row(png, target, nullptr);
      if (layout.HasAlpha() && pass == passes - 1)
        SplitRow(target, picture.Colour.Row(row), picture.Alpha.data() + y * layout.Width, layout.Width);
    }
  }
  // Up to IEND, as ImageMagick read: a file cut after its pixels is refused too.
  png_read_end(png, nullptr);
  return true;
}

Layout ReadLayout(const Decoder& decoder) {
  Layout layout;
  if (!RunHeader(decoder, layout)) decoder.Throw();
  picture_limits::RequireWithinLimits(layout.Width, layout.Height);
  return layout;
}

}  // namespace

Picture DecodePng(std::span<const std::uint8_t> bytes) {
  const Decoder decoder(bytes);
  const Layout layout = ReadLayout(decoder);
  if (layout.NeedsMagick()) return MagickDecode(bytes, PictureFormat::Png);
  Picture picture;
  picture.Format = PictureFormat::Png;
  picture.BitsPerPixel = BitsPerPixelOf(layout);
  picture.IccProfile = RgbProfileOf(decoder);
  picture.Colour = Surface(static_cast<int>(layout.Width), static_cast<int>(layout.Height));
  std::vector<std::uint8_t> rows;
  if (layout.HasAlpha()) {
    picture.Alpha.resize(static_cast<std::size_t>(layout.Width) * layout.Height);
    rows.resize(static_cast<std::size_t>(layout.Width) * 4 * (layout.Interlaced ? layout.Height : 1));
  }
  if (!RunPixels(decoder, layout, picture, rows)) decoder.Throw();
  return picture;
}

PictureHeader ReadPngHeader(std::span<const std::uint8_t> bytes) {
  const Decoder decoder(bytes);
  const Layout layout = ReadLayout(decoder);
  return layout.NeedsMagick() ? MagickPing(bytes, PictureFormat::Png) : HeaderOf(layout);
}

}  // namespace stampora
