#pragma once
// Where an anchored watermark's centre goes: against the picture's edges or
// corners, touching them, its halves exact (no rounding, no margin). The
// editor holds its pending watermarks there, and a batch run holds the
// anchored layer there on every photo, measured on that photo.

#include <optional>

namespace stampora {

class TLayer;

// Free where it was put, or against an edge or corner of the picture.
enum class Anchor : int {
  Free = -1,
  Center = 0,
  Top = 1,
  TopRight = 2,
  Right = 3,
  BottomRight = 4,
  Bottom = 5,
  BottomLeft = 6,
  Left = 7,
  TopLeft = 8,
};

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

// Moves the text or image layer being drawn to its anchor on its target,
// from the width × height it just measured, its centre cut to its kind's
// range. False, with the layer unchanged, for a free anchor, another kind of
// layer or no target.
bool SnapToAnchor(TLayer& drawn, Anchor anchor, int width, int height);

}  // namespace stampora
