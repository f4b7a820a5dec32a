/*
 * ByteWriter appends little-endian values to a growing vector. ByteReader walks a span with an
 * offset, and its failed flag stays set once set. StoreField and LoadField put one field at a
 * given address, and EncodeBlock and DecodeBlock call them for every field of a block.
 */
#include "engine/template/byte_io.h"

#include <bit>

namespace stampora {

namespace {

void StoreUnsigned(std::uint8_t* at, std::uint64_t value, int size) {
  // Byte i holds bits 8i to 8i + 7, least significant first.
  for (int i = 0; i < size; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint64_t LoadUnsigned(const std::uint8_t* at, int size) {
  std::uint64_t value = 0;
  for (int i = 0; i < size; ++i) value |= static_cast<std::uint64_t>(at[i]) << (8 * i);
  return value;
}

}  // namespace

void ByteWriter::Int32(std::int32_t value) {
  std::uint8_t bytes[4];
  // The 4 bytes are the same little-endian form as an Int field in a block.
  StoreField(bytes, value);
  Raw(bytes);
}

void ByteWriter::Raw(std::span<const std::uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

void ByteWriter::Raw(std::string_view bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

void ByteWriter::CountedBytes(std::string_view bytes) {
  Int32(static_cast<std::int32_t>(bytes.size()));
  Raw(bytes);
}

std::int32_t ByteReader::Int32() {
  const auto bytes = Take(4);
  Int value = 0;
  // On failure Take gives no bytes, and 0 is returned.
  if (!bytes.empty()) LoadField(bytes.data(), value);
  return value;
}

std::span<const std::uint8_t> ByteReader::Take(std::size_t n) {
  // Once failed, every later Take fails even when enough bytes remain, and the offset stops
  // moving.
  if (failed_ || n > Left()) {
    failed_ = true;
    return {};
  }
  const auto bytes = data_.subspan(offset_, n);
  offset_ += n;
  return bytes;
}

std::string ByteReader::CountedBytes() {
  const std::int32_t count = Int32();
  // The count is outside input: it may not claim more than the file holds.
  if (count < 0 || static_cast<std::size_t>(count) > Left()) {
    failed_ = true;
    return {};
  }
  const auto bytes = Take(static_cast<std::size_t>(count));
  return std::string(bytes.begin(), bytes.end());
}

// A negative Int is stored as its 32-bit two's-complement pattern, and LoadField turns it back the
// same way.
void StoreField(std::uint8_t* at, Int value) { StoreUnsigned(at, static_cast<std::uint32_t>(value), 4); }
void StoreField(std::uint8_t* at, Colour value) { StoreUnsigned(at, value, 4); }
// A Real is stored as the 8 raw bytes of its bit pattern.
void StoreField(std::uint8_t* at, Real value) { StoreUnsigned(at, std::bit_cast<std::uint64_t>(value), 8); }
void StoreField(std::uint8_t* at, Flag value) { at[0] = value; }
void StoreField(std::uint8_t* at, AnsiChar value) { at[0] = static_cast<std::uint8_t>(value); }
void StoreField(std::uint8_t* at, const DiamondPolygon& value) {
  // Each point takes 8 bytes, X at offset 0 and Y at offset 4, in the polygon's order.
  for (const IntPoint& point : value) {
    StoreField(at, point.X);
    StoreField(at + 4, point.Y);
    at += 8;
  }
}

void LoadField(const std::uint8_t* at, Int& value) { value = static_cast<Int>(static_cast<std::uint32_t>(LoadUnsigned(at, 4))); }
void LoadField(const std::uint8_t* at, Colour& value) { value = static_cast<Colour>(LoadUnsigned(at, 4)); }
void LoadField(const std::uint8_t* at, Real& value) { value = std::bit_cast<Real>(LoadUnsigned(at, 8)); }
void LoadField(const std::uint8_t* at, Flag& value) { value = at[0]; }
void LoadField(const std::uint8_t* at, AnsiChar& value) { value = static_cast<AnsiChar>(at[0]); }
void LoadField(const std::uint8_t* at, DiamondPolygon& value) {
  for (IntPoint& point : value) {
    LoadField(at, point.X);
    LoadField(at + 4, point.Y);
    at += 8;
  }
}

}  // namespace stampora
