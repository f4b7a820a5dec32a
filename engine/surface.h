#pragma once
// The 24-bit picture every layer draws on: blue, green, red bytes per pixel,
// top row first, each row padded to a multiple of 4 bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/basic_types.h"

namespace stampora {

// Thrown when a picture would need more memory than Stampora allows one
// picture to take; the message says what size was asked for.
class SurfaceTooLarge : public std::runtime_error {
 public:
  SurfaceTooLarge(long long width, long long height);
};

class Surface {
 public:
  // Pictures above this many pixels are refused: a 24-bit surface of this size
  // already takes 384 MiB.
  static constexpr long long MaxPixels = 1LL << 27;

  Surface() = default;
  // A black picture; negative sizes give an empty one.
  Surface(int width, int height);
  Surface(const Surface& other);
  Surface& operator=(const Surface& other);
  Surface(Surface&& other) noexcept;
  Surface& operator=(Surface&& other) noexcept;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  PixelArea Area() const { return {0, 0, width_, height_}; }
  // Bytes from one row start to the next: width × 3 plus (width mod 4) padding.
  int Stride() const { return stride_; }

  std::uint8_t* Row(int y) { return bits_.get() + static_cast<std::size_t>(y) * stride_; }
  const std::uint8_t* Row(int y) const { return bits_.get() + static_cast<std::size_t>(y) * stride_; }
  std::uint8_t* Bits() { return bits_.get(); }
  const std::uint8_t* Bits() const { return bits_.get(); }

  Colour PixelAt(int x, int y) const;
  void SetPixel(int x, int y, Colour colour);
  void Fill(Colour colour);

  friend bool operator==(const Surface& a, const Surface& b);

 private:
  struct Free {
    void operator()(std::uint8_t* bits) const { std::free(bits); }
  };
  std::size_t Bytes() const { return static_cast<std::size_t>(stride_) * height_; }

  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  std::size_t capacity_ = 0;  // bytes held, at least Bytes()
  // From calloc: the system hands large blocks over already zeroed, so a new
  // black picture costs no pass over its memory.
  std::unique_ptr<std::uint8_t[], Free> bits_;
};

// Bilinear resample of the whole source into the whole destination. The
// destination keeps its size; an empty destination or source is left alone.
void SmoothResize(const Surface& source, Surface& destination);

// Nearest-neighbour resample of the whole source into the whole destination.
void NearestResize(const Surface& source, Surface& destination);

// Copies the w × h rectangle at (sx, sy) of the source to (x, y) of the
// destination; the rectangle is first cut to what lies inside both.
void CopySurfaceRect(const Surface& source, Surface& destination, int x, int y, int w, int h, int sx, int sy);

// Covers the destination with copies of the source repeated every
// (source width + gap, source height + gap) pixels from the top-left corner;
// the gap strips keep what the destination held.
void TileWithGap(const Surface& source, Surface& destination, int gap);

}  // namespace stampora
