/*
 * Surface owns one block of BGR pixel rows from malloc or calloc, freed with free; its sizes,
 * stride and capacity always change together, and moves leave the source empty. The constructors
 * size and zero the block, and copy assignment reuses it when it is large enough. PixelAt,
 * SetPixel and the free functions reach pixels through Row, which adds y × stride to the block
 * start. The free functions resample, copy or tile between surfaces without ever changing the
 * destination's size.
 */
#include "engine/surface.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace stampora {

namespace {

// Padding of width mod 4 always brings the row to a multiple of 4 bytes, since 3w + (w mod 4) ≡
// 4w: width 5 gives 15 + 1 = 16 and width 6 gives 18 + 2 = 20.
int StrideFor(int width) { return width * 3 + width % 4; }

// Photo-sized blocks in huge pages: a 24-megapixel picture otherwise takes
// eighteen thousand page faults each time it is allocated.
void PreferHugePages(void* block, std::size_t bytes) {
#ifdef __linux__
  // Huge pages are 2 MiB, and blocks under 4 MiB are skipped.
  constexpr std::size_t Huge = std::size_t{2} << 20;
  if (bytes < 2 * Huge) return;
  // Only whole 2 MiB pages inside the block are advised: the start rounds up to a page boundary
  // and the end rounds down, so a block holding no whole page gets no call.
  const auto start = (reinterpret_cast<std::uintptr_t>(block) + Huge - 1) & ~(Huge - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(Huge - 1);
  if (end > start) ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#else
  (void)block, (void)bytes;
#endif
}

}  // namespace

SurfaceTooLarge::SurfaceTooLarge(long long width, long long height)
    : std::runtime_error("A picture of " + std::to_string(width) + " x " + std::to_string(height) +
                         " pixels is larger than Stampora can hold; use a smaller size.") {}

Surface::Surface(int width, int height) {
  // A zero or negative size leaves the default empty surface, with no memory.
  if (width <= 0 || height <= 0) return;
  // The product is taken in long long before anything is set: 20000 × 20000 is 400 million pixels,
  // above 2^27, and throws instead of overflowing int.
  if (static_cast<long long>(width) * height > MaxPixels) throw SurfaceTooLarge(width, height);
  width_ = width;
  height_ = height;
  stride_ = StrideFor(width);
  capacity_ = Bytes();
  // The block comes from calloc, so every byte starts at zero and the picture is black, padding
  // included.
  bits_.reset(static_cast<std::uint8_t*>(std::calloc(capacity_, 1)));
  if (!bits_) throw std::bad_alloc();
  PreferHugePages(bits_.get(), capacity_);
}

Surface::Surface(const Surface& other)
    : width_(other.width_), height_(other.height_), stride_(other.stride_), capacity_(other.Bytes()) {
  // The copy takes other.Bytes() rather than other's capacity, so spare capacity is not copied; a
  // source with no memory leaves the copy with none.
  if (other.bits_ == nullptr) return;
  // Plain malloc is enough here because the memcpy below overwrites every byte.
  bits_.reset(static_cast<std::uint8_t*>(std::malloc(capacity_)));
  if (!bits_) throw std::bad_alloc();
  PreferHugePages(bits_.get(), capacity_);
  std::memcpy(bits_.get(), other.bits_.get(), capacity_);
}

Surface::Surface(Surface&& other) noexcept
    : width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      stride_(std::exchange(other.stride_, 0)),
      capacity_(std::exchange(other.capacity_, 0)),
      bits_(std::move(other.bits_)) {}

Surface& Surface::operator=(Surface&& other) noexcept {
  width_ = std::exchange(other.width_, 0);
  height_ = std::exchange(other.height_, 0);
  stride_ = std::exchange(other.stride_, 0);
  capacity_ = std::exchange(other.capacity_, 0);
  bits_ = std::move(other.bits_);
  return *this;
}

// A picture copied over another keeps the other's memory when it fits: the
// preview renders into the same composite many times a second, and fresh
// memory costs a page fault every few kilobytes.
Surface& Surface::operator=(const Surface& other) {
  if (this == &other) return *this;
  // With no memory, or too little, a fresh copy is built and move-assigned; otherwise the old
  // block is kept and capacity_ stays at its larger value, still at least Bytes().
  if (bits_ == nullptr || capacity_ < other.Bytes()) return *this = Surface(other);
  width_ = other.width_;
  height_ = other.height_;
  stride_ = other.stride_;
  // Copying an empty surface only zeroes the sizes and keeps the memory for a later copy.
  if (other.bits_ != nullptr) std::memcpy(bits_.get(), other.bits_.get(), Bytes());
  return *this;
}

Colour Surface::PixelAt(int x, int y) const {
  const std::uint8_t* p = Row(y) + x * 3;
  // SetPixel stores red in byte 2 and blue in byte 0, so the bytes are passed back as red, green,
  // blue. Neither x nor y is checked against the size.
  return MakeColour(p[2], p[1], p[0]);
}

void Surface::SetPixel(int x, int y, Colour colour) {
  std::uint8_t* p = Row(y) + x * 3;
  p[0] = static_cast<std::uint8_t>(BlueOf(colour));
  p[1] = static_cast<std::uint8_t>(GreenOf(colour));
  p[2] = static_cast<std::uint8_t>(RedOf(colour));
}

void Surface::Fill(Colour colour) {
  if (Empty()) return;
  std::uint8_t* first = Row(0);
  for (int x = 0; x < width_; ++x) {
    first[x * 3] = static_cast<std::uint8_t>(BlueOf(colour));
    first[x * 3 + 1] = static_cast<std::uint8_t>(GreenOf(colour));
    first[x * 3 + 2] = static_cast<std::uint8_t>(RedOf(colour));
  }
  // The first row is built once and copied down; padding bytes are never written and keep what
  // they held.
  for (int y = 1; y < height_; ++y) std::memcpy(Row(y), first, static_cast<std::size_t>(width_) * 3);
}

bool operator==(const Surface& a, const Surface& b) {
  if (a.width_ != b.width_ || a.height_ != b.height_) return false;
  for (int y = 0; y < a.height_; ++y) {
    // Only width × 3 bytes per row are compared, so differing padding does not make two pictures
    // unequal.
    if (std::memcmp(a.Row(y), b.Row(y), static_cast<std::size_t>(a.width_) * 3) != 0) return false;
  }
  return true;
}

void SmoothResize(const Surface& source, Surface& destination) {
  const int sw = source.Width(), sh = source.Height();
  const int dw = destination.Width(), dh = destination.Height();
  if (destination.Empty() || source.Empty()) return;
  if (sw == dw && sh == dh) {
    // The same size is a plain copy, which reuses the destination's memory.
    destination = source;
    return;
  }
  // A one-column source has no right neighbour to mix with, so it falls back to nearest.
  if (sw == 1) {
    NearestResize(source, destination);
    return;
  }
  // Sample positions in 16.16 fixed point: x = j × (sw − 1) ÷ dw stays below
  // sw − 1, so the right neighbour x0 + 1 is always inside the source.
  std::vector<int> columnIndex(dw), columnWeight(dw);
  for (int j = 0; j < dw; ++j) {
    // For sw = 5 and dw = 3, j = 2 gives fx = (8 << 16) / 3 = 174762, which is column 2 with
    // weight 43690 >> 8 = 170 of 256 toward column 3.
    const long long fx = (static_cast<long long>(j) * (sw - 1) << 16) / dw;
    columnIndex[j] = static_cast<int>(fx >> 16) * 3;
    columnWeight[j] = static_cast<int>(fx & 0xFFFF) >> 8;
  }
  for (int i = 0; i < dh; ++i) {
    const long long fy = (static_cast<long long>(i) * (sh - 1) << 16) / dh;
    const int y0 = static_cast<int>(fy >> 16);
    // The clamp matters only for a one-row source, where both rows are row 0.
    const int y1 = std::min(y0 + 1, sh - 1);
    const int wy = static_cast<int>(fy & 0xFFFF) >> 8;
    const std::uint8_t* top = source.Row(y0);
    const std::uint8_t* bottom = source.Row(y1);
    std::uint8_t* out = destination.Row(i);
    for (int j = 0; j < dw; ++j) {
      const int c = columnIndex[j], wx = columnWeight[j];
      for (int k = 0; k < 3; ++k) {
        const int t = top[c + k] + (((top[c + 3 + k] - top[c + k]) * wx) >> 8);
        const int b = bottom[c + k] + (((bottom[c + 3 + k] - bottom[c + k]) * wx) >> 8);
        // Each channel mixes horizontally in the top and bottom rows, then vertically between the
        // two results, with 8-bit weights.
        out[j * 3 + k] = static_cast<std::uint8_t>(t + (((b - t) * wy) >> 8));
      }
    }
  }
}

void NearestResize(const Surface& source, Surface& destination) {
  const int sw = source.Width(), sh = source.Height();
  const int dw = destination.Width(), dh = destination.Height();
  if (destination.Empty() || source.Empty()) return;
  std::vector<int> columnOffset(dw);
  // The sums are taken in long long so that j × sw cannot overflow; flooring keeps the index below
  // sw, so for sw = 4 and dw = 6, j = 5 gives 20 / 6 = 3.
  for (int j = 0; j < dw; ++j) columnOffset[j] = static_cast<int>(static_cast<long long>(j) * sw / dw) * 3;
  for (int i = 0; i < dh; ++i) {
    const std::uint8_t* in = source.Row(static_cast<int>(static_cast<long long>(i) * sh / dh));
    std::uint8_t* out = destination.Row(i);
    for (int j = 0; j < dw; ++j) std::memcpy(out + j * 3, in + columnOffset[j], 3);
  }
}

void CopySurfaceRect(const Surface& source, Surface& destination, int x, int y, int w, int h, int sx, int sy) {
  // Cut the rectangle on every side so that it lies inside both surfaces.
  long long left = std::max({0LL, -static_cast<long long>(x), -static_cast<long long>(sx)});
  long long top = std::max({0LL, -static_cast<long long>(y), -static_cast<long long>(sy)});
  long long right = std::min({static_cast<long long>(w), static_cast<long long>(destination.Width()) - x,
                              static_cast<long long>(source.Width()) - sx});
  long long bottom = std::min({static_cast<long long>(h), static_cast<long long>(destination.Height()) - y,
                               static_cast<long long>(source.Height()) - sy});
  // A rectangle cut to nothing, or with w or h of zero or below, copies nothing.
  if (right <= left || bottom <= top) return;
  const std::size_t bytes = static_cast<std::size_t>(right - left) * 3;
  for (long long row = top; row < bottom; ++row) {
    std::memmove(destination.Row(static_cast<int>(y + row)) + (x + left) * 3,
                 source.Row(static_cast<int>(sy + row)) + (sx + left) * 3, bytes);
  }
}

void TileWithGap(const Surface& source, Surface& destination, int gap) {
  if (source.Empty() || destination.Empty()) return;
  // A negative gap overlaps the tiles; the period never drops below one pixel.
  const long long periodX = std::max(1LL, static_cast<long long>(source.Width()) + gap);
  const long long periodY = std::max(1LL, static_cast<long long>(source.Height()) + gap);
  for (long long y = 0; y < destination.Height(); y += periodY) {
    for (long long x = 0; x < destination.Width(); x += periodX) {
      // Tiles are copied left to right and top to bottom, so where they overlap the later tile
      // wins. Tiles past the right or bottom edge are cut by CopySurfaceRect.
      CopySurfaceRect(source, destination, static_cast<int>(x), static_cast<int>(y), source.Width(),
                      source.Height(), 0, 0);
    }
  }
}

}  // namespace stampora
