/*
 * Tells a picture file's format from its leading bytes and its lower-case extension. BySignature
 * tries exact signatures first, then the looser PCX, PNM and icon header checks. ByExtension
 * covers only formats that have no signature. SniffFormat joins the two and lets camera RAW
 * extensions claim files whose bytes look like TIFF. FormatName gives each format's display name
 * by its place in the enum.
 */
#include "platform/picture_io/picture_format.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

namespace stampora {

using namespace std::string_view_literals;

namespace {

// The size test comes first, so a head shorter than offset plus signature never reaches memcmp and
// simply does not match.
bool StartsWith(std::span<const std::uint8_t> head, std::string_view signature, std::size_t offset = 0) {
  return head.size() >= offset + signature.size() &&
         std::memcmp(head.data() + offset, signature.data(), signature.size()) == 0;
}

bool IsOneOf(std::string_view extension, std::initializer_list<std::string_view> list) {
  return std::find(list.begin(), list.end(), extension) != list.end();
}

bool IsCameraRawExtension(std::string_view extension) {
  return IsOneOf(extension, {".crw", ".cr2", ".cr3", ".nef", ".nrw", ".raw", ".pef", ".raf", ".x3f", ".bay", ".orf",
                             ".srf", ".sr2", ".arw", ".mrw", ".dcr", ".kdc", ".rw2", ".dng", ".3fr", ".erf", ".mef"});
}

// PCX: maker byte 10, a known version, run-length or none, and a bit depth.
bool LooksLikePcx(std::span<const std::uint8_t> head) {
  // Four bytes at least: maker, version (0 to 5 but not 1), encoding (0 or 1) and bits per pixel
  // (1, 2, 4 or 8).
  return head.size() >= 4 && head[0] == 0x0A && head[1] <= 5 && head[1] != 1 && head[2] <= 1 &&
         (head[3] == 1 || head[3] == 2 || head[3] == 4 || head[3] == 8);
}

// ICO and CUR: reserved word 0, type 1 or 2, at least one image.
std::optional<PictureFormat> IconKind(std::span<const std::uint8_t> head) {
  // Bytes 4 and 5 hold the image count; both zero means an empty directory, which is refused.
  if (head.size() < 6 || head[0] != 0 || head[1] != 0 || head[3] != 0 || (head[4] == 0 && head[5] == 0)) return {};
  if (head[2] == 1) return PictureFormat::Ico;
  if (head[2] == 2) return PictureFormat::Cur;
  return {};
}

// PBM, PGM, PPM, PAM: "P1".."P7" and a blank.
bool LooksLikePnm(std::span<const std::uint8_t> head) {
  // Needs three bytes; a head of only "P6" with nothing after it is not taken for PNM.
  return head.size() >= 3 && head[0] == 'P' && head[1] >= '1' && head[1] <= '7' && std::isspace(head[2]);
}

std::optional<PictureFormat> BySignature(std::span<const std::uint8_t> head) {
  // The first match wins, so the exact multi-byte signatures are tried before the weak header
  // checks of PCX, PNM and icons, which random data could pass.
  if (StartsWith(head, "\xFF\xD8\xFF")) return PictureFormat::Jpeg;
  if (StartsWith(head, "\x89PNG\r\n\x1A\n")) return PictureFormat::Png;
  if (StartsWith(head, "GIF87a") || StartsWith(head, "GIF89a")) return PictureFormat::Gif;
  if (StartsWith(head, "BM")) return PictureFormat::Bmp;
  // The CRW signature begins like a little-endian TIFF header's byte order, so it is tested before
  // the TIFF signatures.
  if (StartsWith(head, "II\x1A\0\0\0HEAPCCDR"sv)) return PictureFormat::CameraRaw;
  if (StartsWith(head, "II*\0"sv) || StartsWith(head, "MM\0*"sv) || StartsWith(head, "II+\0"sv) ||
      StartsWith(head, "MM\0+"sv))
    return PictureFormat::Tiff;
  if (StartsWith(head, "8BPS")) return PictureFormat::Psd;
  if (StartsWith(head, "\0\0\0\x0CjP  \r\n\x87\n"sv)) return PictureFormat::Jp2;
  if (StartsWith(head, "\xFF\x4F\xFF\x51")) return PictureFormat::Jpc;
  if (StartsWith(head, "\xB1\x68\xDE\x3A")) return PictureFormat::Dcx;
  // Looked for at offset 128, so a head of fewer than 132 bytes never matches DICOM.
  if (StartsWith(head, "DICM", 128)) return PictureFormat::Dicom;
  if (LooksLikePcx(head)) return PictureFormat::Pcx;
  if (LooksLikePnm(head)) return PictureFormat::Pnm;
  return IconKind(head);
}

std::optional<PictureFormat> ByExtension(std::string_view extension) {
  if (IsOneOf(extension, {".tga", ".vek", ".targa", ".vda", ".icb", ".vst"})) return PictureFormat::Tga;
  if (extension == ".wbmp") return PictureFormat::Wbmp;
  if (IsOneOf(extension, {".fax", ".g3n", ".g3f"})) return PictureFormat::Fax;
  return {};
}

}  // namespace

// Indexed by the enum's order, so the list must follow PictureFormat entry for entry; Jp2 and Jpc
// share one name, and .at throws for a value past the last entry.
std::string_view FormatName(PictureFormat format) {
  static constexpr std::array<std::string_view, 18> names = {
      "JPEG", "PNG", "GIF", "BMP", "Targa", "TIFF", "PCX", "DCX", "ICO", "CUR", "PSD", "JPEG 2000", "JPEG 2000",
      "WBMP", "PNM", "DICOM", "fax", "camera RAW"};
  return names.at(static_cast<std::size_t>(format));
}

// For example, a ".nef" file with a TIFF signature, or with none, becomes CameraRaw; a ".dng" that
// starts like a JPEG stays JPEG; a ".tga" without a signature is found by extension; a ".png"
// without a signature gives nothing.
std::optional<PictureFormat> SniffFormat(std::span<const std::uint8_t> head, std::string_view extension) {
  const auto signature = BySignature(head);
  // Camera RAW files are TIFF inside; read as TIFF they would give their small
  // preview instead of the photo.
  if (IsCameraRawExtension(extension) && (!signature || signature == PictureFormat::Tiff))
    return PictureFormat::CameraRaw;
  if (signature) return signature;
  return ByExtension(extension);
}

}  // namespace stampora
