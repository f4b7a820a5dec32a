// The PNG reader against ImageMagick, which read PNG files before it: every
// kind of PNG, written here through libpng, must come out byte for byte the
// same, and broken files must be refused with a reason.
#include "platform/picture_io/png_reader.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/picture_io/magick_codec.h"
#include "platform/picture_io/picture_error.h"
#include "platform/picture_io/picture_reader.h"
#include "tests/platform/picture_io/picture_test_support.h"

namespace stampora {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Each value makes PutChunks add one extra chunk; None adds nothing beyond the PLTE that palette
// kinds always get.
enum class Extra { None, Transparency, LinearGamma, SrgbChunk, RgbProfile, ExifOrientation };

// PngKind is one row of Kinds. PaletteSize matters only for the palette colour type: it sets the
// PLTE length and the top of the sample range. In every palette row it is at most 2 to the power
// of BitDepth.
struct PngKind {
  const char* Name;
  int ColourType;
  int BitDepth;
  int PaletteSize = 0;
  Extra Chunk = Extra::None;
  bool Interlaced = false;
};

// 37 is not a multiple of 8, so rows of depth below 8 end in a partly used byte: 37 one-bit
// samples take 5 bytes with 3 bits of padding.
constexpr int Width = 37, Height = 23;

// Grey and palette kinds fall to the default of one sample per pixel.
int ChannelsOf(int colourType) {
  switch (colourType) {
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
    default: return 1;
  }
}

// Samples spread over the whole range of the depth (palette positions over
// the palette); every fifth pixel is the colour tRNS makes transparent.
unsigned SampleAt(const PngKind& kind, int x, int y, int channel) {
  // top is an exclusive bound on samples: the palette size for palette kinds, otherwise 2^depth,
  // e.g. 16 for 4-bit grey and 65536 for 16-bit.
  const unsigned top = kind.ColourType == PNG_COLOR_TYPE_PALETTE ? kind.PaletteSize : 1u << kind.BitDepth;
  // On these pixels channel c gets (c + 1) % top. That gives grey 1, RGB (1,2,3) and palette index
  // 1, which are exactly the values the tRNS chunk in PutChunks marks.
  if ((x + y) % 5 == 0) return static_cast<unsigned>(channel + 1) % top;
  // All other pixels get a hash of their position, reduced below top.
  return ((static_cast<unsigned>(x * 4 + channel) * 2654435761u) ^ (static_cast<unsigned>(y) * 40503u)) % top;
}

// PackedRow builds one row in PNG layout, with the byte count rounded up from bits: 2-bit palette
// gives 37 × 2 = 74 bits, so 10 bytes.
Bytes PackedRow(const PngKind& kind, int y) {
  const int samples = Width * ChannelsOf(kind.ColourType);
  Bytes row((static_cast<std::size_t>(samples) * kind.BitDepth + 7) / 8, 0);
  for (int s = 0; s < samples; ++s) {
    const unsigned value = SampleAt(kind, s / ChannelsOf(kind.ColourType), y, s % ChannelsOf(kind.ColourType));
    // 16-bit samples are stored big-endian, high byte first.
    if (kind.BitDepth == 16) {
      row[2 * s] = static_cast<std::uint8_t>(value >> 8);
      row[2 * s + 1] = static_cast<std::uint8_t>(value);
    } else {
      const int perByte = 8 / kind.BitDepth;
      // Smaller samples are packed from the most significant bits down. For depth 2 and s = 5:
      // perByte is 4, so the sample goes in byte 1 shifted by 8 - 2 × 2 = 4, which is bits 5..4.
      row[s / perByte] |= static_cast<std::uint8_t>(value << (8 - kind.BitDepth * (s % perByte + 1)));
    }
  }
  return row;
}

// An EXIF block saying the picture is to be turned a quarter clockwise.
const Bytes TurnedExif = {'M', 'M', 0, 42, 0, 0, 0, 8, 0, 1, 0x01, 0x12, 0, 3, 0, 0, 0, 1, 0, 6, 0, 0, 0, 0, 0, 0};

void PutChunks(png_structp png, png_infop info, const PngKind& kind, const Bytes& profile) {
  // The second component, 255 - i, alone keeps every palette entry different.
  if (kind.ColourType == PNG_COLOR_TYPE_PALETTE) {
    png_color palette[256];
    for (int i = 0; i < kind.PaletteSize; ++i)
      palette[i] = {static_cast<png_byte>(i * 37), static_cast<png_byte>(255 - i), static_cast<png_byte>(i * 91)};
    png_set_PLTE(png, info, palette, kind.PaletteSize);
  }
  switch (kind.Chunk) {
    case Extra::Transparency: {
      // Only the first two entries get an alpha: entry 0 is fully transparent and entry 1 is at
      // 128; the rest stay opaque.
      const png_byte opacity[] = {0, 128};
      png_color_16 colour{};
      colour.gray = 1;
      colour.red = 1;
      colour.green = 2;
      colour.blue = 3;
      const bool palette = kind.ColourType == PNG_COLOR_TYPE_PALETTE;
      // Palette kinds get the alpha list. Grey and RGB kinds get a single transparent colour, grey
      // 1 or RGB (1,2,3).
      png_set_tRNS(png, info, palette ? opacity : nullptr, palette ? 2 : 0, palette ? nullptr : &colour);
      break;
    }
    // PNG_FP_1 is libpng's fixed-point 1.0, so the gAMA chunk declares a linear file.
    case Extra::LinearGamma: png_set_gAMA_fixed(png, info, PNG_FP_1); break;
    case Extra::SrgbChunk: png_set_sRGB_gAMA_and_cHRM(png, info, PNG_sRGB_INTENT_PERCEPTUAL); break;
    case Extra::RgbProfile:
      png_set_iCCP(png, info, "sRGB", PNG_COMPRESSION_TYPE_BASE, profile.data(),
                   static_cast<png_uint_32>(profile.size()));
      break;
    case Extra::ExifOrientation:
      // The const_cast is needed because png_set_eXIf_1 takes a non-const pointer.
      png_set_eXIf_1(png, info, static_cast<png_uint_32>(TurnedExif.size()), const_cast<png_bytep>(TurnedExif.data()));
      break;
    case Extra::None: break;
  }
}

// Append is the write callback: libpng hands back the pointer given to png_set_write_fn (the Bytes
// being built), and each block of output is added to its end.
void Append(png_structp png, png_bytep data, png_size_t length) {
  auto* bytes = static_cast<Bytes*>(png_get_io_ptr(png));
  bytes->insert(bytes->end(), data, data + length);
}

// MakePng builds the whole file in memory. IHDR and the extra chunks must be set before
// png_write_info, and png_write_image does the Adam7 passes itself for interlaced kinds.
Bytes MakePng(const PngKind& kind) {
  const Bytes profile = test::RgbIccProfile();
  Bytes file;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &file, Append, nullptr);
  png_set_IHDR(png, info, Width, Height, kind.BitDepth, kind.ColourType,
               kind.Interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
               PNG_FILTER_TYPE_BASE);
  PutChunks(png, info, kind, profile);
  png_write_info(png, info);
  std::vector<Bytes> rows;
  std::vector<png_bytep> pointers;
  // All rows are built before any pointer is taken, so growing rows cannot move data already
  // pointed to.
  for (int y = 0; y < Height; ++y) rows.push_back(PackedRow(kind, y));
  for (Bytes& row : rows) pointers.push_back(row.data());
  png_write_image(png, pointers.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return file;
}

// Later tests pick rows by index: [6] palette with tRNS, [18] RGB 8-bit, [22] RGBA 8-bit, [25]
// RGBA interlaced, [27] RGB with a profile. Reordering this table changes what those tests check.
const PngKind Kinds[] = {
    {"palette 1-bit", PNG_COLOR_TYPE_PALETTE, 1, 2},
    {"palette 2-bit", PNG_COLOR_TYPE_PALETTE, 2, 3},
    {"palette 4-bit", PNG_COLOR_TYPE_PALETTE, 4, 16},
    {"palette 8-bit of 17 colours", PNG_COLOR_TYPE_PALETTE, 8, 17},
    {"palette 8-bit of 2 colours", PNG_COLOR_TYPE_PALETTE, 8, 2},
    {"palette 8-bit", PNG_COLOR_TYPE_PALETTE, 8, 256},
    {"palette with tRNS", PNG_COLOR_TYPE_PALETTE, 8, 200, Extra::Transparency},
    {"palette 4-bit with tRNS", PNG_COLOR_TYPE_PALETTE, 4, 16, Extra::Transparency},
    {"grey 1-bit", PNG_COLOR_TYPE_GRAY, 1},
    {"grey 2-bit", PNG_COLOR_TYPE_GRAY, 2},
    {"grey 4-bit", PNG_COLOR_TYPE_GRAY, 4},
    {"grey 8-bit", PNG_COLOR_TYPE_GRAY, 8},
    {"grey 16-bit", PNG_COLOR_TYPE_GRAY, 16},
    {"grey 2-bit with tRNS", PNG_COLOR_TYPE_GRAY, 2, 0, Extra::Transparency},
    {"grey 8-bit with tRNS", PNG_COLOR_TYPE_GRAY, 8, 0, Extra::Transparency},
    {"grey 16-bit with tRNS", PNG_COLOR_TYPE_GRAY, 16, 0, Extra::Transparency},
    {"grey and alpha 8-bit", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
    {"grey and alpha 16-bit", PNG_COLOR_TYPE_GRAY_ALPHA, 16},
    {"RGB 8-bit", PNG_COLOR_TYPE_RGB, 8},
    {"RGB 16-bit", PNG_COLOR_TYPE_RGB, 16},
    {"RGB 8-bit with tRNS", PNG_COLOR_TYPE_RGB, 8, 0, Extra::Transparency},
    {"RGB 16-bit with tRNS", PNG_COLOR_TYPE_RGB, 16, 0, Extra::Transparency},
    {"RGBA 8-bit", PNG_COLOR_TYPE_RGB_ALPHA, 8},
    {"RGBA 16-bit", PNG_COLOR_TYPE_RGB_ALPHA, 16},
    {"RGB interlaced", PNG_COLOR_TYPE_RGB, 8, 0, Extra::None, true},
    {"RGBA interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, 0, Extra::None, true},
    {"palette interlaced with tRNS", PNG_COLOR_TYPE_PALETTE, 2, 4, Extra::Transparency, true},
    {"RGB with an sRGB profile", PNG_COLOR_TYPE_RGB, 8, 0, Extra::RgbProfile},
    {"palette with an sRGB profile", PNG_COLOR_TYPE_PALETTE, 8, 40, Extra::RgbProfile},
    {"RGB with an sRGB chunk", PNG_COLOR_TYPE_RGB, 8, 0, Extra::SrgbChunk},
    {"RGB with EXIF orientation", PNG_COLOR_TYPE_RGB, 8, 0, Extra::ExifOrientation},
    {"RGB of gamma 1", PNG_COLOR_TYPE_RGB, 8, 0, Extra::LinearGamma},
    {"palette of gamma 1", PNG_COLOR_TYPE_PALETTE, 8, 100, Extra::LinearGamma},
    {"grey of gamma 1", PNG_COLOR_TYPE_GRAY, 8, 0, Extra::LinearGamma},
    {"grey 16-bit of gamma 1", PNG_COLOR_TYPE_GRAY, 16, 0, Extra::LinearGamma},
    {"grey and alpha of gamma 1", PNG_COLOR_TYPE_GRAY_ALPHA, 8, 0, Extra::LinearGamma},
};

// SameColour compares Width × 3 bytes from the start of each row, three bytes per pixel.
bool SameColour(const Surface& a, const Surface& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    if (std::memcmp(a.Row(y), b.Row(y), static_cast<std::size_t>(a.Width()) * 3) != 0) return false;
  return true;
}

TEST(PngReaderTest, EveryKindReadsAsImageMagickReadIt) {
  for (const PngKind& kind : Kinds) {
    // SCOPED_TRACE tags every failure with the kind's name.
    SCOPED_TRACE(kind.Name);
    const Bytes file = MakePng(kind);
    const Picture ours = DecodePng(file);
    const Picture magick = MagickDecode(file, PictureFormat::Png);
    EXPECT_TRUE(SameColour(ours.Colour, magick.Colour)) << "largest difference "
                                                        << test::MaxDifference(ours.Colour, magick.Colour);
    EXPECT_EQ(ours.Alpha, magick.Alpha);
    EXPECT_EQ(ours.BitsPerPixel, magick.BitsPerPixel);
    EXPECT_EQ(ours.Orientation, magick.Orientation);
    EXPECT_EQ(ours.IccProfile, magick.IccProfile);
    EXPECT_EQ(ours.Format, PictureFormat::Png);
    // Header reading is checked against ImageMagick's ping, without decoding the pixels.
    const PictureHeader header = ReadPngHeader(file), magickHeader = MagickPing(file, PictureFormat::Png);
    EXPECT_EQ(header.Width, Width);
    EXPECT_EQ(header.Height, Height);
    EXPECT_EQ(header.BitsPerPixel, magickHeader.BitsPerPixel);
    EXPECT_EQ(header.Orientation, magickHeader.Orientation);
  }
}

// The table above would pass with a reader that drops alpha and profiles
// everywhere, were ImageMagick to do the same; these say what is kept.
TEST(PngReaderTest, AlphaAndProfilesAreKept) {
  const Picture palette = DecodePng(MakePng(Kinds[6]));
  ASSERT_TRUE(palette.HasAlpha());
  // Pixel (0,0) has x + y = 0, a multiple of 5, so SampleAt gives it index 1, the entry tRNS sets
  // to 128.
  EXPECT_EQ(palette.Alpha[0], 128);  // the pixel of palette entry 1
  EXPECT_EQ(palette.BitsPerPixel, 32);
  EXPECT_EQ(DecodePng(MakePng(Kinds[27])).IccProfile, test::RgbIccProfile());
  EXPECT_FALSE(DecodePng(MakePng(Kinds[18])).HasAlpha());
}

Bytes WithoutSecondHalf(Bytes file) {
  // Size is halved, rounding down.
  file.resize(file.size() / 2);
  return file;
}

// One byte changed: at `offset` 18 in the header's width, in the middle of
// the file in the pixel data.
Bytes Damaged(Bytes file, std::size_t offset) {
  // XOR with 0x55 always changes the byte, whatever its value.
  file[offset] ^= 0x55;
  return file;
}

// Reading goes through ReadPicture by path, so each error must name the file as well as the
// reason.
TEST(PngReaderTest, BrokenFilesAreRefusedWithTheReason) {
  test::ScratchFolder folder;
  const Bytes file = MakePng(Kinds[22]);
  struct Case {
    const char* Name;
    Bytes Content;
    const char* Words;
  };
  // Changing byte 18 leaves IHDR's stored CRC wrong, which is the reason the message must give.
  const Case cases[] = {{"cut.png", WithoutSecondHalf(file), "cut short"},
                        {"damaged.png", Damaged(file, file.size() / 2), "damaged or not a valid PNG picture (IDAT"},
                        {"bad-header.png", Damaged(file, 18), "IHDR: CRC error"}};
  for (const Case& c : cases) {
    const std::string path = folder.Path(c.Name);
    test::WriteBytes(path, c.Content);
    try {
      ReadPicture(path);
      // This is reached only if nothing was thrown; any exception other than PictureError escapes
      // the catch and fails the test.
      ADD_FAILURE() << c.Name << " was read";
    } catch (const PictureError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(c.Name), std::string::npos) << message;
      EXPECT_NE(message.find(c.Words), std::string::npos) << message;
    }
  }
}

// Cut anywhere, even only its closing IEND chunk, a file is refused (as
// ImageMagick refused it), never read in part; with any one byte changed it
// is read or refused, never a crash.
TEST(PngReaderTest, EveryCutAndEveryChangedByteEndsCleanly) {
  const Bytes file = MakePng(Kinds[25]);
  // Every prefix is tried, from empty up to one byte short.
  for (std::size_t length = 0; length < file.size(); ++length)
    EXPECT_THROW(DecodePng({file.data(), length}), PictureError) << length;
  // IEND is the 12-byte closing chunk (length, type, CRC, no data), so this checks that
  // ImageMagick also refuses a file missing only IEND.
  EXPECT_THROW(MagickDecode({file.data(), file.size() - 12}, PictureFormat::Png), PictureError);
  for (std::size_t offset = 0; offset < file.size(); ++offset) {
    try {
      // A changed byte must either decode to the full width or throw PictureError; any other
      // exception fails the test.
      EXPECT_EQ(DecodePng(Damaged(file, offset)).Width(), Width);
    } catch (const PictureError&) {
    }
  }
}

}  // namespace
}  // namespace stampora
