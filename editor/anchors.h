#pragma once
// Where an anchored watermark's centre goes: against the picture's edges or
// corners, touching them, its halves exact (no rounding, no margin).

#include <optional>

#include "editor/pending_watermarks.h"

namespace stampora {

struct Centre {
  double X = 0.5;  // fractions of the picture's width and height
  double Y = 0.5;
  friend bool operator==(const Centre&, const Centre&) = default;
};

// The centre of a width × height watermark anchored on a pictureWidth ×
// pictureHeight picture; nothing for a free one or an empty picture.
std::optional<Centre> AnchoredCentre(Anchor anchor, int width, int height, int pictureWidth, int pictureHeight);

// Text positions run from -50 % to 150 % of the picture, picture positions
// from -10 % to 110 %.
double ClampTextPosition(double fraction);
double ClampImagePosition(double fraction);

}  // namespace stampora
