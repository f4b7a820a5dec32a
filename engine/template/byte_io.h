#pragma once
// Little-endian reading and writing of the template file's integers, reals
// and length-prefixed strings. The reader never reads past its data: a read
// beyond the end marks it failed and returns zeros.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/basic_types.h"
#include "engine/layers/layer_fields.h"

namespace stampora {

class ByteWriter {
 public:
  void Int32(std::int32_t value);
  void Raw(std::span<const std::uint8_t> bytes);
  void Raw(std::string_view bytes);
  // A 4-byte byte count, then the bytes, no terminator.
  void CountedBytes(std::string_view bytes);
  std::vector<std::uint8_t>& Bytes() { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

  std::int32_t Int32();
  // The next n bytes, or nothing (and failed) when fewer are left.
  std::span<const std::uint8_t> Take(std::size_t n);
  // A 4-byte byte count and that many bytes; a count beyond the data fails.
  std::string CountedBytes();

  bool Failed() const { return failed_; }
  std::size_t Offset() const { return offset_; }
  std::size_t Left() const { return data_.size() - offset_; }

 private:
  std::span<const std::uint8_t> data_;
  std::size_t offset_ = 0;
  bool failed_ = false;
};

// One persisted field stored at its offset inside a block, little-endian.
void StoreField(std::uint8_t* at, Int value);
void StoreField(std::uint8_t* at, Colour value);
void StoreField(std::uint8_t* at, Real value);
void StoreField(std::uint8_t* at, Flag value);
void StoreField(std::uint8_t* at, AnsiChar value);
void StoreField(std::uint8_t* at, const DiamondPolygon& value);

void LoadField(const std::uint8_t* at, Int& value);
void LoadField(const std::uint8_t* at, Colour& value);
void LoadField(const std::uint8_t* at, Real& value);
void LoadField(const std::uint8_t* at, Flag& value);
void LoadField(const std::uint8_t* at, AnsiChar& value);
void LoadField(const std::uint8_t* at, DiamondPolygon& value);

// A block as its byte image: every field at its offset, reserved bytes 0.
template <class Block>
std::vector<std::uint8_t> EncodeBlock(const Block& block) {
  std::vector<std::uint8_t> bytes(Block::BlockSize, 0);
  Block::VisitFields(block, [&](const char*, int offset, const auto& value) { StoreField(bytes.data() + offset, value); });
  return bytes;
}

// Fills the block's fields from exactly Block::BlockSize bytes.
template <class Block>
void DecodeBlock(std::span<const std::uint8_t> bytes, Block& block) {
  Block::VisitFields(block, [&](const char*, int offset, auto& value) { LoadField(bytes.data() + offset, value); });
}

}  // namespace stampora
