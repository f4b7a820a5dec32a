#pragma once
// Quarter turns and mirrors of pictures: the EXIF orientations and the
// rotate and flip commands are all one of the eight ways to lay a rectangle
// on its grid, so one routine does them all, losslessly.

#include <cstdint>
#include <vector>

#include "engine/surface.h"
#include "platform/picture_io/picture.h"

namespace stampora {

// Output pixel (x, y) of a W' × H' result is taken from the source this way:
// first (x, y) is mirrored within W' × H' as the flags say, then, when
// Transpose is set, its coordinates are swapped (W' and H' being the source's
// height and width).
struct PixelTransform {
  bool Transpose = false;
  bool MirrorColumns = false;
  bool MirrorRows = false;

  friend bool operator==(const PixelTransform&, const PixelTransform&) = default;
};

inline constexpr PixelTransform Unchanged{};
inline constexpr PixelTransform QuarterTurnClockwise{true, true, false};
inline constexpr PixelTransform QuarterTurnCounterClockwise{true, false, true};
inline constexpr PixelTransform HalfTurn{false, true, true};
inline constexpr PixelTransform ReverseColumns{false, true, false};
inline constexpr PixelTransform ReverseRows{false, false, true};

// The transform that shows a picture stored with EXIF orientation 1..8 upright;
// other values leave it as it is.
PixelTransform ForExifOrientation(int orientation);

// First one transform, then the other: what Transformed(Transformed(s, first),
// second) does in one step.
PixelTransform Then(PixelTransform first, PixelTransform second);

// The four commands of the photo list. "Rotate CW" turns the picture a
// quarter clockwise (its top edge becomes its right edge) and "Rotate CCW" a
// quarter counter-clockwise, as their captions and arrows say; they once
// turned the other way round, which users met as a plain fault on their own
// photos. "Flip Horizontal" exchanges top and bottom and "Flip Vertical" left
// and right: those names are the program's own and stay.
enum class TurnCommand { RotateCw, RotateCcw, FlipHorizontal, FlipVertical };
PixelTransform ForCommand(TurnCommand command);

Surface Transformed(const Surface& source, PixelTransform transform);

// A plane of one byte per pixel (alpha, palette indices), rows unpadded.
std::vector<std::uint8_t> Transformed(const std::vector<std::uint8_t>& plane, int width, int height,
                                      PixelTransform transform);

// Colour and alpha together.
void Transform(Picture& picture, PixelTransform transform);

// Turns the pixels upright by the picture's EXIF orientation and sets it to 1.
void ApplyOrientation(Picture& picture);

// Width and height as shown once the orientation is applied; orientation 1.
PictureHeader Oriented(PictureHeader header);

// Where a w × h rectangle at (left, top) inside a screenWidth × screenHeight
// area lands after the transform of that area.
struct PlacedRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  friend bool operator==(const PlacedRect&, const PlacedRect&) = default;
};
PlacedRect Transformed(const PlacedRect& rect, int screenWidth, int screenHeight, PixelTransform transform);

}  // namespace stampora
