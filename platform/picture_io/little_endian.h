#pragma once
// Little-endian words appended to a file's bytes, as BMP, PCX and Targa
// store their numbers.

#include <cstdint>
#include <vector>

namespace stampora {

inline void AppendLe16(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>(value >> 8 & 0xFF));
}

inline void AppendLe32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  AppendLe16(bytes, value & 0xFFFF);
  AppendLe16(bytes, value >> 16);
}

}  // namespace stampora
