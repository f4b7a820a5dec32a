#pragma once
// Every format but JPEG's fast path, through ImageMagick 6 (Magick++).
//
// Before its first use ImageMagick gets a security policy set in code: no
// delegates (external programs), no filters, no "@file" lists, and only the
// coders of the formats Stampora reads and writes; everything else (MVG, MSL,
// URL, TEXT, EPHEMERAL, XC, ...) is refused. Its resource limits come from
// picture_limits.h. Errors are PictureError with the reason only; the reader
// and writer name the file.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/surface.h"
#include "platform/picture_io/gif_animation.h"
#include "platform/picture_io/indexed_picture.h"
#include "platform/picture_io/picture.h"

namespace stampora {

// The picture of a file already known to be in `format`: the first page or
// frame (a GIF frame placed on its logical screen), the largest image of an
// icon. Pixels as stored, EXIF orientation noted.
Picture MagickDecode(std::span<const std::uint8_t> bytes, PictureFormat format);

// Size and depth from the file's header, without decoding its pixels.
PictureHeader MagickPing(std::span<const std::uint8_t> bytes, PictureFormat format);

// Every frame of a GIF as the file holds it.
GifAnimation MagickDecodeGif(std::span<const std::uint8_t> bytes);

enum class MagickCompression { None, RunLength, Lzw, Jpeg, Zip };

struct MagickEncoding {
  // BMP, Targa, TIFF, PCX, PNG or ICO; JPEG 2000, PSD, PNM or WBMP for a
  // photo of that kind written back
  PictureFormat Format = PictureFormat::Png;
  MagickCompression Compression = MagickCompression::None;
  int JpegQuality = 90;  // TIFF with JPEG compression
  std::vector<std::uint8_t> IccProfile;  // PNG, TIFF and PSD keep it
};

// 24-bit colour, or 32 bits when `alpha` (one byte per pixel) is not empty.
std::vector<std::uint8_t> MagickEncode(const Surface& picture, const std::vector<std::uint8_t>& alpha,
                                       const MagickEncoding& encoding);

// The limits ImageMagick works with in this process (ours, or the system
// policy's where that is lower), for reports.
std::string MagickLimitsText();

}  // namespace stampora
