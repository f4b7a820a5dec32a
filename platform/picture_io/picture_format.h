#pragma once
// Picture file formats and how a file's format is told: by its first bytes
// first, by its extension only for formats without a signature.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace stampora {

enum class PictureFormat {
  Jpeg,
  Png,
  Gif,
  Bmp,
  Tga,
  Tiff,
  Pcx,
  Dcx,
  Ico,
  Cur,
  Psd,
  Jp2,
  Jpc,  // JPEG 2000 code stream
  Wbmp,
  Pnm,
  Dicom,
  Fax,
  CameraRaw,  // developed through LibRaw
};

// Short upper-case name, as users know the format ("JPEG", "PNG", ...).
std::string_view FormatName(PictureFormat format);

// How many leading bytes SniffFormat looks at (DICOM's signature is at 128).
inline constexpr std::size_t SniffLength = 132;

// The format of a file from its first bytes and its extension. A signature
// wins over the extension (a PNG named .jpg is a PNG); formats without one
// (Targa, WBMP, fax) are known by extension, and ".vek" patterns are Targa.
// Nothing when neither tells.
std::optional<PictureFormat> SniffFormat(std::span<const std::uint8_t> head, std::string_view extension);

}  // namespace stampora
