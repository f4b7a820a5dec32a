#include "platform/picture_io/cursor_file.h"

namespace stampora {

namespace {

// The directory: reserved word, type (1 icon, 2 cursor), image count; then 16
// bytes per image: width and height (0 for 256), colour count, reserved, two
// words that are the planes and depth of an icon and the hot spot of a
// cursor, the image's size and offset.
constexpr std::size_t HeaderSize = 6;
constexpr std::size_t EntrySize = 16;
constexpr std::size_t HotspotAt = 4;

int Word(std::span<const std::uint8_t> bytes, std::size_t at) { return bytes[at] | bytes[at + 1] << 8; }

void SetWord(std::vector<std::uint8_t>& bytes, std::size_t at, int value) {
  bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

int Side(std::uint8_t stored) { return stored == 0 ? 256 : stored; }

std::size_t EntryCount(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < HeaderSize) return 0;
  const auto count = static_cast<std::size_t>(Word(bytes, 4));
  return bytes.size() < HeaderSize + count * EntrySize ? 0 : count;
}

}  // namespace

CursorHotspot LargestImageHotspot(std::span<const std::uint8_t> cursor) {
  if (EntryCount(cursor) == 0 || Word(cursor, 2) != 2) return {};
  std::size_t largest = HeaderSize;
  for (std::size_t i = 0, at = HeaderSize; i < EntryCount(cursor); ++i, at += EntrySize)
    if (Side(cursor[at]) * Side(cursor[at + 1]) > Side(cursor[largest]) * Side(cursor[largest + 1])) largest = at;
  return {Word(cursor, largest + HotspotAt), Word(cursor, largest + HotspotAt + 2)};
}

std::vector<std::uint8_t> IconAsCursor(std::vector<std::uint8_t> icon, CursorHotspot hotspot) {
  const std::size_t count = EntryCount(icon);
  if (count == 0) return icon;
  SetWord(icon, 2, 2);
  for (std::size_t i = 0, at = HeaderSize; i < count; ++i, at += EntrySize) {
    SetWord(icon, at + HotspotAt, hotspot.X);
    SetWord(icon, at + HotspotAt + 2, hotspot.Y);
  }
  return icon;
}

}  // namespace stampora
