/*
 * Builds test pictures, compares pictures, and reads and writes picture files through code other
 * than the program's own writer and reader. The readers use Qt, ImageMagick, libtiff, or small
 * Targa and PCX decoders written here. Each reader fills a 32-bit BGRA buffer and passes it to
 * FromBgra, which splits it into a three-byte-per-pixel Surface and an optional alpha plane. The
 * two writers produce a JPEG through ImageMagick or assemble a GIF byte by byte from a
 * GifAnimation. The comparison functions return a sentinel instead of throwing when the two sizes
 * differ.
 */
#include "tests/platform/picture_io/picture_test_support.h"

#include <Magick++.h>
#include <lcms2.h>
#include <tiffio.h>

#include <QImage>
#include <QString>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "platform/picture_io/magick_codec.h"

namespace stampora::test {

// Red rises from 0 to 255 across the width and green from 0 to 255 down the height. Blue
// alternates between 200 and 40 in a 16-pixel checkerboard, which gives hard edges on top of the
// gradients.
Surface TestPicture(int width, int height) {
  Surface picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int block = ((x / 16) + (y / 16)) % 2 ? 200 : 40;
      // std::max(1, size - 1) keeps a 1-pixel picture from dividing by zero. For width 96, x = 95
      // gives 255 and x = 48 gives 48 * 255 / 95 = 128.
      picture.SetPixel(x, y, MakeColour(x * 255 / std::max(1, width - 1), y * 255 / std::max(1, height - 1), block));
    }
  return picture;
}

Surface Quadrants(int width, int height) {
  static constexpr Colour colours[4] = {MakeColour(255, 0, 0), MakeColour(0, 255, 0), MakeColour(0, 0, 255),
                                        MakeColour(255, 255, 0)};
  Surface picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.SetPixel(x, y, colours[(y * 2 / height) * 2 + x * 2 / width]);
  return picture;
}

int MaxDifference(const Surface& a, const Surface& b) {
  // 1000 is beyond any channel difference (at most 255), so pictures of different sizes always
  // fail a tolerance check.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return 1000;
  int worst = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width() * 3; ++x) worst = std::max(worst, std::abs(a.Row(y)[x] - b.Row(y)[x]));
  return worst;
}

double MeanDifference(const Surface& a, const Surface& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return 1000;
  double sum = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width() * 3; ++x) sum += std::abs(a.Row(y)[x] - b.Row(y)[x]);
  // The sum is divided by the number of channel values, 3 × width × height, which gives the
  // average per channel.
  return sum / (3.0 * a.Width() * a.Height());
}

double Psnr(const Surface& a, const Surface& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return 0;
  double squares = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width() * 3; ++x) squares += std::pow(a.Row(y)[x] - b.Row(y)[x], 2);
  if (squares == 0) return std::numeric_limits<double>::infinity();
  // This is 10 log10(255² / MSE), where MSE is the sum of squares divided by 3 × width × height.
  // For example, an MSE of 6.5025 gives 40 dB.
  return 10 * std::log10(255.0 * 255.0 * 3.0 * a.Width() * a.Height() / squares);
}

namespace {

// Copies the first three bytes of each BGRA pixel straight into the Surface row, so Surface rows
// are expected to hold B, G, R. The alpha plane is allocated only when alpha is true; otherwise it
// stays empty.
Picture FromBgra(int width, int height, const std::uint8_t* bgra, bool alpha) {
  Picture picture;
  picture.Colour = Surface(width, height);
  if (alpha) picture.Alpha.resize(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x, bgra += 4) {
      std::memcpy(picture.Colour.Row(y) + x * 3, bgra, 3);
      if (alpha) picture.Alpha[static_cast<std::size_t>(y) * width + x] = bgra[3];
    }
  return picture;
}

// Little-endian 16-bit read. at() throws std::out_of_range on a truncated header instead of
// reading past the end.
unsigned Le16(const std::vector<std::uint8_t>& b, std::size_t at) { return b.at(at) | b.at(at + 1) << 8; }

void PutLe16(std::vector<std::uint8_t>& out, unsigned value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

}  // namespace

Picture ReadWithQt(const std::string& path) {
  QImage image(QString::fromStdString(path));
  if (image.isNull()) throw std::runtime_error("Qt cannot read " + path);
  // This is taken before the conversion, because an ARGB32 image always reports an alpha channel.
  const bool alpha = image.hasAlphaChannel();
  // ARGB32 stores each pixel as a 32-bit 0xAARRGGBB value, which on a little-endian machine lies
  // in memory as B, G, R, A, the order FromBgra expects.
  image = image.convertToFormat(QImage::Format_ARGB32);
  std::vector<std::uint8_t> bgra(static_cast<std::size_t>(image.width()) * image.height() * 4);
  for (int y = 0; y < image.height(); ++y)
    std::memcpy(bgra.data() + static_cast<std::size_t>(y) * image.width() * 4, image.constScanLine(y),
                static_cast<std::size_t>(image.width()) * 4);
  return FromBgra(image.width(), image.height(), bgra.data(), alpha);
}

Picture ReadWithMagick(const std::vector<std::uint8_t>& bytes, const std::string& magick) {
  MagickLimitsText();  // ImageMagick set up as Stampora sets it up
  Magick::Image image;
  image.magick(magick);
  image.read(Magick::Blob(bytes.data(), bytes.size()));
  // Four bytes per pixel, to match the "BGRA" map passed to the export below.
  std::vector<std::uint8_t> bgra(image.columns() * image.rows() * 4);
  image.write(0, 0, image.columns(), image.rows(), "BGRA", MagickCore::CharPixel, bgra.data());
  // matte() decides whether the alpha byte of each exported pixel is kept.
  Picture picture = FromBgra(static_cast<int>(image.columns()), static_cast<int>(image.rows()), bgra.data(), image.matte());
  const Magick::Blob profile = image.iccColorProfile();
  const auto* data = static_cast<const std::uint8_t*>(profile.data());
  // When the image has no profile the blob length is 0, and the result is an empty profile.
  picture.IccProfile.assign(data, data + profile.length());
  return picture;
}

Picture ReadWithLibtiff(const std::string& path) {
  TIFF* tiff = TIFFOpen(path.c_str(), "r");
  if (!tiff) throw std::runtime_error("libtiff cannot open " + path);
  std::uint32_t width = 0, height = 0;
  TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
  std::vector<std::uint32_t> abgr(static_cast<std::size_t>(width) * height);
  // ORIENTATION_TOPLEFT makes the raster come out top row first. The final 0 lets decoding
  // continue past errors instead of stopping.
  const int ok = TIFFReadRGBAImageOriented(tiff, width, height, abgr.data(), ORIENTATION_TOPLEFT, 0);
  // The handle is closed before the result is checked, so it is released on both paths.
  TIFFClose(tiff);
  if (!ok) throw std::runtime_error("libtiff cannot decode " + path);
  std::vector<std::uint8_t> bgra;
  for (std::uint32_t pixel : abgr) {
    bgra.insert(bgra.end(), {static_cast<std::uint8_t>(TIFFGetB(pixel)), static_cast<std::uint8_t>(TIFFGetG(pixel)),
                             static_cast<std::uint8_t>(TIFFGetR(pixel)), static_cast<std::uint8_t>(TIFFGetA(pixel))});
  }
  // Alpha is always dropped, even when the TIFF has it.
  return FromBgra(static_cast<int>(width), static_cast<int>(height), bgra.data(), false);
}

TiffFacts TiffFactsOf(const std::string& path) {
  TIFF* tiff = TIFFOpen(path.c_str(), "r");
  if (!tiff) throw std::runtime_error("libtiff cannot open " + path);
  std::uint16_t bits = 0, samples = 0, compression = 0, photometric = 0;
  std::uint32_t iccLength = 0;
  void* icc = nullptr;
  // The Defaulted form returns the TIFF default when a tag is absent, for example 1 bit, 1 sample
  // or no compression. Photometric has no default and stays 0 when missing.
  TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
  TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
  // The profile counts only when the tag is present and its length is non-zero.
  const bool hasIcc = TIFFGetField(tiff, TIFFTAG_ICCPROFILE, &iccLength, &icc) && iccLength > 0;
  TIFFClose(tiff);
  return {bits, samples, compression, photometric, hasIcc};
}

// Types 1, 2, 3 and their run-length forms 9, 10, 11; 8-bit palettes of
// 24-bit colours, 8-bit grey, 24 and 32-bit colour.
Picture DecodeTarga(const std::vector<std::uint8_t>& bytes) {
  // Targa header offsets: 0 is the ID length, 2 the image type, 5 to 7 the colour-map length and
  // entry bits, 12 to 15 the width and height, 16 the bits per pixel, and 17 the descriptor.
  const int type = bytes.at(2), bits = bytes.at(16), descriptor = bytes.at(17);
  const int width = static_cast<int>(Le16(bytes, 12)), height = static_cast<int>(Le16(bytes, 14));
  const int mapLength = static_cast<int>(Le16(bytes, 5)), mapBits = bytes.at(7);
  // Pixel data follows the 18-byte header, the ID field and the colour map. For example, a
  // 256-entry map of 24-bit entries takes 256 × 24 / 8 = 768 bytes.
  std::size_t at = 18 + bytes.at(0);
  std::vector<std::uint8_t> palette(bytes.begin() + static_cast<long>(at),
                                    bytes.begin() + static_cast<long>(at + mapLength * mapBits / 8));
  at += palette.size();
  const int bytesPerPixel = bits / 8;
  std::vector<std::uint8_t> pixels;
  const std::size_t wanted = static_cast<std::size_t>(width) * height * bytesPerPixel;
  if (type >= 9) {
    while (pixels.size() < wanted) {
      // The low seven bits hold the count minus one. A packet of 0x83 repeats the next pixel 4
      // times, and 0x03 is followed by 4 literal pixels.
      const int packet = bytes.at(at++), count = (packet & 0x7F) + 1;
      if (packet & 0x80) {
        for (int i = 0; i < count; ++i) pixels.insert(pixels.end(), bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + bytesPerPixel));
        at += bytesPerPixel;
      } else {
        pixels.insert(pixels.end(), bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + count * bytesPerPixel));
        at += count * bytesPerPixel;
      }
    }
  } else {
    pixels.assign(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + wanted));
  }
  std::vector<std::uint8_t> bgra;
  for (std::size_t i = 0; i < wanted; i += bytesPerPixel) {
    const std::uint8_t* p = pixels.data() + i;
    // type % 8 maps the run-length types 9, 10 and 11 onto 1, 2 and 3, so palette, true colour and
    // grey each use one branch whether or not the data was compressed. Palette entries are read as
    // B, G, R.
    if (type % 8 == 1) {
      const std::uint8_t* entry = palette.data() + p[0] * (mapBits / 8);
      bgra.insert(bgra.end(), {entry[0], entry[1], entry[2], 255});
    } else if (type % 8 == 3) {
      bgra.insert(bgra.end(), {p[0], p[0], p[0], 255});
    } else {
      bgra.insert(bgra.end(), {p[0], p[1], p[2], bytesPerPixel == 4 ? p[3] : std::uint8_t{255}});
    }
  }
  Picture picture = FromBgra(width, height, bgra.data(), bytesPerPixel == 4);
  // Descriptor bit 5 set means the file stores the top row first. When it is clear, the rows are
  // reversed here.
  if (!(descriptor & 0x20)) {  // bottom row first
    Surface flipped(width, height);
    for (int y = 0; y < height; ++y) std::memcpy(flipped.Row(y), picture.Colour.Row(height - 1 - y), width * 3);
    picture.Colour = flipped;
  }
  return picture;
}

// 8-bit single plane with the 256-colour palette at the end, or 24-bit as
// three planes.
Picture DecodePcx(const std::vector<std::uint8_t>& bytes) {
  // PCX header: 4 to 11 hold the inclusive xmin, ymin, xmax and ymax. Byte 65 is the plane count
  // and 66 to 67 the bytes per line of each plane. Pixel data starts at byte 128.
  const int planes = bytes.at(65), bytesPerLine = static_cast<int>(Le16(bytes, 66));
  // The bounds are inclusive, so xmin 0 and xmax 95 give a width of 96.
  const int width = static_cast<int>(Le16(bytes, 8) - Le16(bytes, 4) + 1);
  const int height = static_cast<int>(Le16(bytes, 10) - Le16(bytes, 6) + 1);
  std::vector<std::uint8_t> lines;
  std::size_t at = 128;
  const std::size_t wanted = static_cast<std::size_t>(height) * planes * bytesPerLine;
  while (lines.size() < wanted) {
    const int value = bytes.at(at++);
    // A byte with both top bits set gives a count in its low six bits, and the next byte is
    // repeated that many times. For example, 0xC5 0x10 gives five bytes of 0x10. Any other byte is
    // a literal.
    if ((value & 0xC0) == 0xC0) lines.insert(lines.end(), static_cast<std::size_t>(value & 0x3F), bytes.at(at++));
    else lines.push_back(static_cast<std::uint8_t>(value));
  }
  // The 256-colour palette takes the last 768 bytes of the file as R, G, B triples. It is reversed
  // to B, G, R below.
  const std::uint8_t* palette = bytes.data() + bytes.size() - 768;
  std::vector<std::uint8_t> bgra;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Each decoded line holds its planes one after another, each bytesPerLine long. That length
      // can exceed the width, and the padding is never read.
      const std::uint8_t* line = lines.data() + static_cast<std::size_t>(y) * planes * bytesPerLine;
      if (planes == 1) {
        const std::uint8_t* entry = palette + line[x] * 3;
        bgra.insert(bgra.end(), {entry[2], entry[1], entry[0], 255});
      } else {
        // The planes come in red, green, blue order, so blue sits two planes along.
        bgra.insert(bgra.end(), {line[x + 2 * bytesPerLine], line[x + bytesPerLine], line[x], 255});
      }
    }
  return FromBgra(width, height, bgra.data(), false);
}

std::vector<std::uint8_t> JpegWithMagick(const Surface& picture, int quality, const std::vector<std::uint8_t>& icc) {
  MagickLimitsText();
  std::vector<std::uint8_t> bgr;
  // Copies row by row into one packed buffer because the ImageMagick constructor reads width ×
  // height × 3 contiguous bytes.
  for (int y = 0; y < picture.Height(); ++y) bgr.insert(bgr.end(), picture.Row(y), picture.Row(y) + picture.Width() * 3);
  Magick::Image image(picture.Width(), picture.Height(), "BGR", MagickCore::CharPixel, bgr.data());
  image.quality(static_cast<std::size_t>(quality));
  // The profile is attached only when one is given, so the default argument writes a JPEG without
  // one.
  if (!icc.empty()) image.iccColorProfile(Magick::Blob(icc.data(), icc.size()));
  Magick::Blob blob;
  image.write(&blob, "JPEG");
  const auto* data = static_cast<const std::uint8_t*>(blob.data());
  return {data, data + blob.length()};
}

namespace {

// LZW with a clear code before the table would outgrow 9-bit codes: every
// pixel is sent as its own code, which any GIF decoder reads.
std::vector<std::uint8_t> LzwLiterals(const std::vector<std::uint8_t>& indices) {
  constexpr unsigned Clear = 256, End = 257;
  std::vector<std::uint8_t> packed;
  unsigned long buffer = 0;
  int bits = 0;
  // Each 9-bit code is OR-ed in above the bits still pending, and every complete byte is flushed
  // low end first. Eight codes make exactly 72 bits, which is 9 bytes.
  auto put = [&](unsigned code) {
    buffer |= static_cast<unsigned long>(code) << bits;
    for (bits += 9; bits >= 8; bits -= 8, buffer >>= 8) packed.push_back(static_cast<std::uint8_t>(buffer & 0xFF));
  };
  for (std::size_t i = 0; i < indices.size(); ++i) {
    // Emitting a clear code every 200 pixels resets the decoder's table. That table starts at 258
    // entries and grows by at most one per code, so it stays under 512 and the codes stay 9 bits
    // wide.
    if (i % 200 == 0) put(Clear);
    put(indices[i]);
  }
  put(End);
  // Flushes the last partial byte, whose unused high bits are zero.
  if (bits > 0) packed.push_back(static_cast<std::uint8_t>(buffer & 0xFF));
  std::vector<std::uint8_t> blocks{8};  // minimum code size
  // GIF image data is sent in sub-blocks of at most 255 bytes, each preceded by its length. A
  // zero-length block ends the data.
  for (std::size_t i = 0; i < packed.size(); i += 255) {
    const std::size_t n = std::min<std::size_t>(255, packed.size() - i);
    blocks.push_back(static_cast<std::uint8_t>(n));
    blocks.insert(blocks.end(), packed.begin() + static_cast<long>(i), packed.begin() + static_cast<long>(i + n));
  }
  blocks.push_back(0);
  return blocks;
}

void PutPalette(std::vector<std::uint8_t>& out, const std::vector<Colour>& palette) {
  for (int i = 0; i < 256; ++i) {
    // Fills the local table up to 256 entries, padding with black to match the size declared in
    // the image descriptor.
    const Colour c = i < static_cast<int>(palette.size()) ? palette[i] : Black;
    out.insert(out.end(), {static_cast<std::uint8_t>(RedOf(c)), static_cast<std::uint8_t>(GreenOf(c)),
                           static_cast<std::uint8_t>(BlueOf(c))});
  }
}

}  // namespace

std::vector<std::uint8_t> HandMadeGif(const GifAnimation& animation) {
  std::vector<std::uint8_t> out{'G', 'I', 'F', '8', '9', 'a'};
  PutLe16(out, static_cast<unsigned>(animation.ScreenWidth));
  PutLe16(out, static_cast<unsigned>(animation.ScreenHeight));
  // Screen packed field 0 means no global colour table, followed by a background index of 0 and an
  // aspect byte of 0.
  out.insert(out.end(), {0x00, 0, 0});  // no global palette
  // The looping application extension: an 11-byte identifier, then a 3-byte sub-block whose first
  // byte 1 is followed by the 16-bit loop count.
  out.insert(out.end(), {0x21, 0xFF, 11, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1});
  PutLe16(out, static_cast<unsigned>(animation.LoopCount));
  out.push_back(0);
  for (const GifFrame& frame : animation.Frames) {
    const IndexedPicture& picture = frame.Picture;
    const int transparent = picture.TransparentIndex.value_or(0);
    // The graphic control extension packs the disposal method into bits 2 to 4 and the transparent
    // flag into bit 0. The index byte below is written even when the flag is clear.
    out.insert(out.end(), {0x21, 0xF9, 4,
                           static_cast<std::uint8_t>(static_cast<int>(frame.Disposal) << 2 | (picture.TransparentIndex ? 1 : 0))});
    PutLe16(out, static_cast<unsigned>(frame.DelayCentiseconds));
    out.insert(out.end(), {static_cast<std::uint8_t>(transparent), 0});
    out.push_back(0x2C);
    for (int value : {frame.Left, frame.Top, picture.Width, picture.Height}) PutLe16(out, static_cast<unsigned>(value));
    // 0x80 marks a local colour table, and size field 7 means 2^(7+1) = 256 entries.
    out.push_back(0x87);  // a local palette of 256 colours
    PutPalette(out, picture.Palette);
    const std::vector<std::uint8_t> data = LzwLiterals(picture.Indices);
    out.insert(out.end(), data.begin(), data.end());
  }
  out.push_back(0x3B);
  return out;
}

std::vector<std::uint8_t> RgbIccProfile() {
  cmsHPROFILE profile = cmsCreate_sRGBProfile();
  cmsUInt32Number size = 0;
  // The first call, with a null buffer, only reports the size. The second call fills a buffer of
  // that size.
  cmsSaveProfileToMem(profile, nullptr, &size);
  std::vector<std::uint8_t> bytes(size);
  cmsSaveProfileToMem(profile, bytes.data(), &size);
  cmsCloseProfile(profile);
  return bytes;
}

}  // namespace stampora::test
