/*
 * Finds the orientation tag in IFD0 of an EXIF APP1 payload without a library. TiffReader reads
 * the byte-order mark and then bounds-checked 16- and 32-bit values in that order.
 * OrientationFromExif walks IFD0's 12-byte entries. Any failed read gives 1.
 */
#include "platform/picture_io/exif_orientation.h"

#include <cstring>
#include <optional>

namespace stampora {

namespace {

constexpr std::size_t ExifHeaderSize = 6;  // "Exif\0\0"
constexpr unsigned OrientationTag = 0x0112;
constexpr unsigned ShortType = 3;

// Reads the TIFF structure inside the payload in its own byte order.
class TiffReader {
 public:
  explicit TiffReader(std::span<const std::uint8_t> tiff) : tiff_(tiff) {}

  bool ReadByteOrder() {
    // The first 8 bytes hold the byte-order mark, the number 42 and the offset of the first IFD.
    if (tiff_.size() < 8) return false;
    if (tiff_[0] == 'I' && tiff_[1] == 'I') bigEndian_ = false;
    else if (tiff_[0] == 'M' && tiff_[1] == 'M') bigEndian_ = true;
    else return false;
    // U16 depends on bigEndian_, so the byte order must be set first. An absent value compares
    // unequal to 42.
    return U16(2) == 42;
  }

  std::optional<unsigned> U16(std::size_t at) const {
    // The check is written this way so that at + 2 cannot overflow.
    if (at > tiff_.size() || tiff_.size() - at < 2) return {};
    return bigEndian_ ? tiff_[at] << 8 | tiff_[at + 1] : tiff_[at + 1] << 8 | tiff_[at];
  }

  std::optional<std::uint32_t> U32(std::size_t at) const {
    // In "II" order the low half comes first. As an example, "MM" bytes 00 00 00 08 give high 0
    // and low 8, which is 8.
    const auto high = U16(bigEndian_ ? at : at + 2), low = U16(bigEndian_ ? at + 2 : at);
    if (!high || !low) return {};
    return *high << 16 | *low;
  }

 private:
  std::span<const std::uint8_t> tiff_;
  bool bigEndian_ = false;
};

}  // namespace

int OrientationFromExif(std::span<const std::uint8_t> app1) {
  if (app1.size() < ExifHeaderSize || std::memcmp(app1.data(), "Exif\0\0", ExifHeaderSize) != 0) return 1;
  TiffReader tiff(app1.subspan(ExifHeaderSize));
  if (!tiff.ReadByteOrder()) return 1;
  const auto ifd = tiff.U32(4);
  if (!ifd) return 1;
  const auto count = tiff.U16(*ifd);
  if (!count) return 1;
  for (unsigned i = 0; i < *count; ++i) {
    // The 2-byte count comes first, then 12-byte entries: tag, type, count (4 bytes) and value
    // field (4 bytes). A SHORT value sits in the first 2 bytes of the value field. With the IFD at
    // 8, entry 0 starts at 10 and its value at 18.
    const std::size_t entry = *ifd + 2 + static_cast<std::size_t>(i) * 12;
    const auto tag = tiff.U16(entry), type = tiff.U16(entry + 2), value = tiff.U16(entry + 8);
    // A truncated entry read before the tag is found ends the search with 1.
    if (!tag || !type || !value) return 1;
    if (*tag != OrientationTag) continue;
    // The first orientation entry decides. Any type other than SHORT, or a value outside 1..8,
    // gives 1.
    return *type == ShortType && *value >= 1 && *value <= 8 ? static_cast<int>(*value) : 1;
  }
  return 1;
}

}  // namespace stampora
