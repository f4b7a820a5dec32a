/*
 * Encodes a palette picture as a TIFF held in memory, through libtiff. A MemoryFile stands behind
 * libtiff's client callbacks, which read, write and seek within a growing byte vector and keep
 * libtiff's first error message. LayoutFor picks how palette positions are stored, SetFields
 * writes the tags for that layout and returns the bits per sample, and RowMaker turns each row of
 * positions into those samples for TIFFWriteScanline. The TIFF is closed before any failure is
 * reported, so the returned bytes are the finished file.
 */
#include "platform/picture_io/tiff_codec.h"

#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "platform/picture_io/picture_error.h"

namespace stampora {

namespace {

// The file being written, in memory; libtiff seeks back to write its
// directory and may read what it wrote.
struct MemoryFile {
  // The file so far; Write grows it as needed.
  std::vector<std::uint8_t> Bytes;
  // The shared read and write position; after a seek it may lie past the end of Bytes.
  std::uint64_t At = 0;
  // libtiff's first error message, empty while there is none.
  std::string Error;
};

MemoryFile& FileOf(thandle_t handle) { return *static_cast<MemoryFile*>(handle); }

tmsize_t Read(thandle_t handle, void* buffer, tmsize_t size) {
  MemoryFile& file = FileOf(handle);
  // A position at or past the end leaves 0 bytes available, so such a read returns a short count
  // instead of copying out of range.
  const std::uint64_t available = file.At < file.Bytes.size() ? file.Bytes.size() - file.At : 0;
  const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(available, static_cast<std::uint64_t>(size)));
  std::memcpy(buffer, file.Bytes.data() + file.At, count);
  file.At += count;
  return static_cast<tmsize_t>(count);
}

tmsize_t Write(thandle_t handle, void* buffer, tmsize_t size) {
  MemoryFile& file = FileOf(handle);
  // Writing past the end grows the vector; resize zero-fills any gap a seek past the end left.
  const std::uint64_t end = file.At + static_cast<std::uint64_t>(size);
  if (end > file.Bytes.size()) file.Bytes.resize(static_cast<std::size_t>(end));
  std::memcpy(file.Bytes.data() + file.At, buffer, static_cast<std::size_t>(size));
  file.At = end;
  return size;
}

toff_t Seek(thandle_t handle, toff_t offset, int whence) {
  MemoryFile& file = FileOf(handle);
  // SEEK_SET and any other value count from 0; with 100 bytes held, SEEK_END with offset 0 gives
  // 100.
  const std::uint64_t from = whence == SEEK_CUR ? file.At : whence == SEEK_END ? file.Bytes.size() : 0;
  file.At = from + offset;
  return file.At;
}

int Close(thandle_t) { return 0; }
toff_t Size(thandle_t handle) { return FileOf(handle).Bytes.size(); }
// Reports that no memory mapping is available.
int Map(thandle_t, void**, toff_t*) { return 0; }
void Unmap(thandle_t, void*, toff_t) {}

// libtiff's first error is kept for the message; warnings are of no use here.
int OnError(TIFF*, void* user, const char*, const char* format, va_list arguments) {
  std::string& error = static_cast<MemoryFile*>(user)->Error;
  // Later errors are dropped, and the message is cut to fit 256 characters with its terminator.
  if (error.empty()) {
    char text[256];
    std::vsnprintf(text, sizeof text, format, arguments);
    error = text;
  }
  return 1;
}

int OnWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

struct CloseTiff {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
struct FreeOptions {
  void operator()(TIFFOpenOptions* options) const { TIFFOpenOptionsFree(options); }
};

// How the palette positions are stored.
enum class Layout { Bilevel, Grey, Palette, Rgb };

// JPEG stores neither palette positions nor single bits, so with JPEG black and white becomes
// 8-bit grey and colour becomes RGB; otherwise black and white is 1 bit and colour keeps the
// palette.
Layout LayoutFor(const PaletteTiffEncoding& encoding) {
  const bool jpeg = encoding.Compression == TiffCompression::Jpeg;
  if (encoding.BlackWhite) return jpeg ? Layout::Grey : Layout::Bilevel;
  return jpeg ? Layout::Rgb : Layout::Palette;
}

// None, and any value not listed, gives COMPRESSION_NONE; Zip is written with Adobe's deflate tag.
std::uint16_t CompressionTag(TiffCompression compression) {
  switch (compression) {
    case TiffCompression::Lzw: return COMPRESSION_LZW;
    case TiffCompression::Jpeg: return COMPRESSION_JPEG;
    case TiffCompression::Zip: return COMPRESSION_ADOBE_DEFLATE;
    case TiffCompression::None: break;
  }
  return COMPRESSION_NONE;
}

// sRGB's white point and primaries, as the colour files say.
void SetSrgbChromaticities(TIFF* tiff) {
  float white[2] = {0.3127F, 0.329F};
  float primaries[6] = {0.64F, 0.33F, 0.3F, 0.6F, 0.15F, 0.06F};
  TIFFSetField(tiff, TIFFTAG_WHITEPOINT, white);
  TIFFSetField(tiff, TIFFTAG_PRIMARYCHROMATICITIES, primaries);
}

// TIFF colour maps have 2^bits entries of 16 bits a channel.
void SetColourMap(TIFF* tiff, const std::vector<Colour>& palette, int bits) {
  // Entries past the palette stay 0, which is black. Each 8-bit channel is multiplied by 257 to
  // fill 16 bits, so 255 becomes 65535 and 128 becomes 32896.
  std::vector<std::uint16_t> red(std::size_t{1} << bits), green(red.size()), blue(red.size());
  for (std::size_t i = 0; i < palette.size(); ++i) {
    red[i] = static_cast<std::uint16_t>(RedOf(palette[i]) * 257);
    green[i] = static_cast<std::uint16_t>(GreenOf(palette[i]) * 257);
    blue[i] = static_cast<std::uint16_t>(BlueOf(palette[i]) * 257);
  }
  TIFFSetField(tiff, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data());
}

// Sets the fields; returns the bits per sample.
int SetFields(TIFF* tiff, const IndexedPicture& picture, const PaletteTiffEncoding& encoding, Layout layout) {
  // Bilevel uses 1 bit and Grey and RGB use 8; Palette uses the bits BitsPerIndex gives for the
  // palette's size, which also sizes the colour map.
  const int bits = layout == Layout::Bilevel ? 1 : layout == Layout::Palette ? BitsPerIndex(picture.Palette.size()) : 8;
  const bool colour = layout == Layout::Palette || layout == Layout::Rgb;
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(picture.Width));
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(picture.Height));
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, bits);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, layout == Layout::Rgb ? 3 : 1);
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
  TIFFSetField(tiff, TIFFTAG_COMPRESSION, CompressionTag(encoding.Compression));
  // Palette points readers to the colour map, RGB matches the JPEG layout, and both grey layouts
  // take 0 as black.
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC,
               layout == Layout::Palette ? PHOTOMETRIC_PALETTE : colour ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK);
  if (layout == Layout::Palette) SetColourMap(tiff, picture.Palette, bits);
  // Only the colour layouts carry sRGB's chromaticities.
  if (colour) SetSrgbChromaticities(tiff);
  if (encoding.Compression == TiffCompression::Jpeg) TIFFSetField(tiff, TIFFTAG_JPEGQUALITY, TiffJpegQuality);
  if (!encoding.IccProfile.empty())
    TIFFSetField(tiff, TIFFTAG_ICCPROFILE, static_cast<std::uint32_t>(encoding.IccProfile.size()),
                 encoding.IccProfile.data());
  // The default strip size depends on the scanline size, so this comes after the width, bits and
  // samples have been set.
  TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
  return bits;
}

// Makes each row of samples as the layout stores them.
class RowMaker {
 public:
  RowMaker(const IndexedPicture& picture, Layout layout, int bits)
      : picture_(picture), layout_(layout), bits_(bits), values_(static_cast<std::size_t>(picture.Width)) {
    // Grey levels are worked out once for each palette entry; bilevel maps a grey of 128 or more
    // to 1 (white) and anything lower to 0, so 127 becomes black.
    for (std::size_t i = 0; i < picture.Palette.size(); ++i)
      grey_[i] = layout == Layout::Bilevel ? GreyOf(picture.Palette[i]) >= 128 : GreyOf(picture.Palette[i]);
  }

  // row must hold TIFFScanlineSize bytes: Palette and Bilevel pack at their bit depth, Grey writes
  // one level a pixel, and RGB writes three bytes a pixel.
  void Fill(int y, std::uint8_t* row) {
    const std::uint8_t* indices = picture_.Indices.data() + static_cast<std::size_t>(y) * picture_.Width;
    const auto greyOf = [this](std::uint8_t index) { return grey_[index]; };
    switch (layout_) {
      case Layout::Palette: PackIndices(indices, picture_.Width, bits_, row); return;
      case Layout::Bilevel:
        std::transform(indices, indices + picture_.Width, values_.begin(), greyOf);
        PackIndices(values_.data(), picture_.Width, 1, row);
        return;
      case Layout::Grey: std::transform(indices, indices + picture_.Width, row, greyOf); return;
      case Layout::Rgb:
        for (int x = 0; x < picture_.Width; ++x, row += 3) {
          const Colour colour = picture_.Palette[indices[x]];
          row[0] = static_cast<std::uint8_t>(RedOf(colour));
          row[1] = static_cast<std::uint8_t>(GreenOf(colour));
          row[2] = static_cast<std::uint8_t>(BlueOf(colour));
        }
        return;
    }
  }

 private:
  const IndexedPicture& picture_;
  Layout layout_;
  int bits_;
  std::uint8_t grey_[256] = {};  // black and white: 0 or 1; grey: the level
  // One 0 or 1 for each pixel of a bilevel row, held until it is packed into bits.
  std::vector<std::uint8_t> values_;
};

}  // namespace

std::vector<std::uint8_t> EncodePaletteTiff(const IndexedPicture& picture, const PaletteTiffEncoding& encoding) {
  RequireEncodable(picture);
  MemoryFile file;
  const std::unique_ptr<TIFFOpenOptions, FreeOptions> options(TIFFOpenOptionsAlloc());
  if (!options) throw std::bad_alloc();
  // The handler gets the MemoryFile, so libtiff's messages reach file.Error even for failures
  // inside TIFFClientOpenExt.
  TIFFOpenOptionsSetErrorHandlerExtR(options.get(), OnError, &file);
  TIFFOpenOptionsSetWarningHandlerExtR(options.get(), OnWarning, nullptr);
  std::unique_ptr<TIFF, CloseTiff> tiff(
      TIFFClientOpenExt("picture", "w", &file, Read, Write, Seek, Close, Size, Map, Unmap, options.get()));
  if (!tiff) throw PictureError("libtiff could not start (" + file.Error + ").");
  const Layout layout = LayoutFor(encoding);
  // SetFields must run before the row buffer is sized, since TIFFScanlineSize depends on the
  // width, bits and samples it sets.
  RowMaker rows(picture, layout, SetFields(tiff.get(), picture, encoding, layout));
  std::vector<std::uint8_t> row(static_cast<std::size_t>(TIFFScanlineSize(tiff.get())));
  bool written = true;
  // Writing stops at the first failed scanline, and the directory is then not written either.
  for (int y = 0; y < picture.Height && written; ++y) {
    rows.Fill(y, row.data());
    written = TIFFWriteScanline(tiff.get(), row.data(), static_cast<std::uint32_t>(y), 0) == 1;
  }
  written = written && TIFFWriteDirectory(tiff.get()) == 1;
  // Closing before the checks means an error libtiff reports while closing is counted too, and the
  // bytes returned are final.
  tiff.reset();
  if (!written || !file.Error.empty())
    throw PictureError("the TIFF encoder failed (" + (file.Error.empty() ? "no reason given" : file.Error) + ").");
  return std::move(file.Bytes);
}

}  // namespace stampora
