#pragma once
// A picture as read from a file: 24-bit colour, an optional alpha plane, and
// what the file said about itself.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/surface.h"
#include "platform/picture_io/picture_format.h"

namespace stampora {

struct Picture {
  Surface Colour;
  // One byte per pixel, top row first, rows not padded; 255 is opaque.
  // Empty for a picture without alpha.
  std::vector<std::uint8_t> Alpha;
  // Depth of the picture as the file stores it, counted as a bitmap of eight
  // bits per channel would be: 1, 4, 8 (palette or grey), 16, 24 (colour),
  // 32 (colour with alpha).
  int BitsPerPixel = 24;
  PictureFormat Format = PictureFormat::Bmp;
  // The file's EXIF orientation (1 to 8) while the pixels are as stored; the
  // readers turn the pixels upright and leave 1.
  int Orientation = 1;
  // The file's ICC colour profile when it describes RGB data, to be written
  // into the output; empty otherwise.
  std::vector<std::uint8_t> IccProfile;
  // JPEG only: the quality the file's quantisation tables correspond to.
  std::optional<int> JpegQuality;

  int Width() const { return Colour.Width(); }
  int Height() const { return Colour.Height(); }
  bool HasAlpha() const { return !Alpha.empty(); }
};

// Size and depth of a picture file without decoding its pixels.
struct PictureHeader {
  int Width = 0;
  int Height = 0;
  int BitsPerPixel = 24;
  PictureFormat Format = PictureFormat::Bmp;
  int Orientation = 1;  // as in Picture
};

// The colour drawn over a background by the alpha plane: what a viewer shows.
Surface FlattenOnto(const Picture& picture, Colour background);

// The alpha plane as grey levels (white opaque, black transparent); all white
// for a picture without alpha.
Surface AlphaAsGrey(const Picture& picture);

// True for an ICC profile whose data colour space is RGB, the only kind that
// fits the 24-bit pictures Stampora writes.
bool IsRgbIccProfile(const std::vector<std::uint8_t>& profile);

}  // namespace stampora
