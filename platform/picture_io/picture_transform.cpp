/*
 * Applies the eight quarter-turn and mirror layouts to colour surfaces, one-byte planes, whole
 * pictures, headers and rectangles. Remap copies pixel by pixel from the source position the
 * PixelTransform flags select. ForExifOrientation and ForCommand turn EXIF values and user
 * commands into transforms, and Then merges two transforms into one. Transform keeps the colour
 * and alpha planes in step, and Oriented and the PlacedRect overload give the matching sizes and
 * positions without touching any pixels.
 */
#include "platform/picture_io/picture_transform.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace stampora {

namespace {

struct Plane {
  const std::uint8_t* Bits;
  int Stride;
};

struct MutablePlane {
  std::uint8_t* Bits;
  int Stride;
};

// Copies every output pixel from its source. Walking the output row by row
// keeps the writes sequential; with Transpose the reads go down a column.
template <int BytesPerPixel>
void Remap(Plane source, MutablePlane target, int outWidth, int outHeight, PixelTransform t) {
  // For QuarterTurnClockwise on a 3 x 2 source, output (0, 0) gets u = 1 and v = 0; transposed, it
  // reads source (0, 1), the bottom-left pixel, as a clockwise turn puts it top-left.
  for (int y = 0; y < outHeight; ++y) {
    const int v = t.MirrorRows ? outHeight - 1 - y : y;
    std::uint8_t* out = target.Bits + static_cast<std::ptrdiff_t>(y) * target.Stride;
    for (int x = 0; x < outWidth; ++x) {
      const int u = t.MirrorColumns ? outWidth - 1 - x : x;
      const int sx = t.Transpose ? v : u;
      const int sy = t.Transpose ? u : v;
      std::memcpy(out + x * BytesPerPixel, source.Bits + static_cast<std::ptrdiff_t>(sy) * source.Stride + sx * BytesPerPixel,
                  BytesPerPixel);
    }
  }
}

std::pair<int, int> OutputSize(int width, int height, PixelTransform t) {
  return t.Transpose ? std::pair{height, width} : std::pair{width, height};
}

}  // namespace

PixelTransform ForExifOrientation(int orientation) {
  static constexpr std::array<PixelTransform, 9> table = {
      Unchanged,       Unchanged,
      ReverseColumns,  HalfTurn,
      ReverseRows,     PixelTransform{true, false, false},
      QuarterTurnClockwise, PixelTransform{true, true, true},
      QuarterTurnCounterClockwise};
  // Index 0 is filled only so the table can be indexed by orientation directly; out-of-range
  // values give Unchanged.
  return orientation >= 1 && orientation <= 8 ? table[orientation] : Unchanged;
}

// A transform reads each output axis from one source axis, reversed or not:
// the output's x from the source's x, or from its y when transposed. Two
// transforms in a row read through both, and reversals on one axis cancel.
PixelTransform Then(PixelTransform first, PixelTransform second) {
  // Which source axis a transform reverses depends on Transpose, since a mirrored output axis
  // reads the other source axis once the two are swapped.
  auto reversesSourceX = [](PixelTransform t) { return t.Transpose ? t.MirrorRows : t.MirrorColumns; };
  auto reversesSourceY = [](PixelTransform t) { return t.Transpose ? t.MirrorColumns : t.MirrorRows; };
  const bool transpose = first.Transpose != second.Transpose;
  // The second transform reads from the first's output; when the first transposes, that output's x
  // axis is the source's y axis, so the second's flags are taken across.
  const bool sourceX = reversesSourceX(first) != (first.Transpose ? reversesSourceY(second) : reversesSourceX(second));
  const bool sourceY = reversesSourceY(first) != (first.Transpose ? reversesSourceX(second) : reversesSourceY(second));
  return {transpose, transpose ? sourceY : sourceX, transpose ? sourceX : sourceY};
}

PixelTransform ForCommand(TurnCommand command) {
  switch (command) {
    case TurnCommand::RotateCw: return QuarterTurnClockwise;
    case TurnCommand::RotateCcw: return QuarterTurnCounterClockwise;
    case TurnCommand::FlipHorizontal: return ReverseRows;
    case TurnCommand::FlipVertical: return ReverseColumns;
  }
  return Unchanged;
}

Surface Transformed(const Surface& source, PixelTransform transform) {
  // The unchanged case returns a copy of the source without remapping.
  if (transform == Unchanged) return source;
  const auto [w, h] = OutputSize(source.Width(), source.Height(), transform);
  Surface result(w, h);
  // An empty result has no pixels, so Remap is skipped.
  if (!result.Empty())
    Remap<3>({source.Bits(), source.Stride()}, {result.Bits(), result.Stride()}, w, h, transform);
  return result;
}

std::vector<std::uint8_t> Transformed(const std::vector<std::uint8_t>& plane, int width, int height,
                                      PixelTransform transform) {
  if (transform == Unchanged || plane.empty()) return plane;
  const auto [w, h] = OutputSize(width, height, transform);
  std::vector<std::uint8_t> result(plane.size());
  // The rows are unpadded, so each stride is just its width: the source's width and the output's
  // width w.
  Remap<1>({plane.data(), width}, {result.data(), w}, w, h, transform);
  return result;
}

void Transform(Picture& picture, PixelTransform transform) {
  if (transform == Unchanged) return;
  // Alpha goes first because it takes the picture's current width and height, which change once
  // Colour is replaced.
  picture.Alpha = Transformed(picture.Alpha, picture.Width(), picture.Height(), transform);
  picture.Colour = Transformed(picture.Colour, transform);
}

void ApplyOrientation(Picture& picture) {
  Transform(picture, ForExifOrientation(picture.Orientation));
  // The orientation is reset so that a second call does not turn the pixels again.
  picture.Orientation = 1;
}

PictureHeader Oriented(PictureHeader header) {
  // Only the orientations that transpose swap width and height.
  if (ForExifOrientation(header.Orientation).Transpose) std::swap(header.Width, header.Height);
  header.Orientation = 1;
  return header;
}

PlacedRect Transformed(const PlacedRect& rect, int screenWidth, int screenHeight, PixelTransform transform) {
  const auto outSize = OutputSize(screenWidth, screenHeight, transform);
  const int outWidth = outSize.first, outHeight = outSize.second;
  // Inverse of the pixel mapping: a source point (sx, sy) lands at (x, y).
  auto land = [&](int sx, int sy) {
    const int u = transform.Transpose ? sy : sx;
    const int v = transform.Transpose ? sx : sy;
    return std::pair{transform.MirrorColumns ? outWidth - 1 - u : u, transform.MirrorRows ? outHeight - 1 - v : v};
  };
  const auto [x0, y0] = land(rect.Left, rect.Top);
  // Opposite inclusive corners are mapped; after a mirror either one can be the top-left.
  const auto [x1, y1] = land(rect.Left + rect.Width - 1, rect.Top + rect.Height - 1);
  const auto [w, h] = OutputSize(rect.Width, rect.Height, transform);
  // The smaller coordinates give the new top-left, and the size is swapped only when the transform
  // transposes.
  return {std::min(x0, x1), std::min(y0, y1), w, h};
}

}  // namespace stampora
