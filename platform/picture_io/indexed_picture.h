#pragma once
// A palette picture: what GIF frames are, and what every reduced-colour
// output (1, 4 and 8 bits) is made of before it is encoded.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/basic_types.h"
#include "engine/surface.h"

namespace stampora {

struct IndexedPicture {
  int Width = 0;
  int Height = 0;
  std::vector<Colour> Palette;  // at most 256 colours
  // Width × Height palette positions, top row first, rows not padded.
  std::vector<std::uint8_t> Indices;
  // The palette position viewers show as transparent, if any.
  std::optional<int> TransparentIndex;

  friend bool operator==(const IndexedPicture&, const IndexedPicture&) = default;
};

// The picture in 24 bits; transparent pixels take the palette colour.
Surface ToSurface(const IndexedPicture& picture);

// Leaves out the palette entries no pixel uses, keeping the others in their
// order (and the transparent one, if it is used).
void DropUnusedColours(IndexedPicture& picture);

// Palette positions that point past the palette, or a transparent index
// outside it, make a picture invalid.
bool IsValid(const IndexedPicture& picture);

// Throws PictureError unless the picture is valid and has pixels, as every
// encoder needs it.
void RequireEncodable(const IndexedPicture& picture);

// The bits a file needs for each palette position: 1, 4 or 8.
int BitsPerIndex(std::size_t paletteSize);

// `count` palette positions packed into bytes of 1, 4 or 8 bits each, the
// first in the highest bits, the last byte filled with zero bits.
void PackIndices(const std::uint8_t* indices, int count, int bits, std::uint8_t* out);

// A colour's grey level (Rec. 601 luma), for files that keep black and white
// as grey.
std::uint8_t GreyOf(Colour colour);

}  // namespace stampora
