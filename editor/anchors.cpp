/*
 * Turns an anchor into the centre of a block as fractions of the picture. Sides gives each axis 0,
 * 0.5 or 1. Along then moves a 0 or 1 inward by half the block, so the block touches that edge
 * instead of being centred on it. The two clamps bound the centres that drags produce.
 */
#include "editor/anchors.h"

#include <algorithm>

namespace stampora {
namespace {

// 0 against the near edge, 1 against the far one, 0.5 in the middle.
Centre Sides(Anchor anchor) {
  switch (anchor) {
    case Anchor::Top: return {0.5, 0};
    case Anchor::TopRight: return {1, 0};
    case Anchor::Right: return {1, 0.5};
    case Anchor::BottomRight: return {1, 1};
    case Anchor::Bottom: return {0.5, 1};
    case Anchor::BottomLeft: return {0, 1};
    case Anchor::Left: return {0, 0.5};
    case Anchor::TopLeft: return {0, 0};
    case Anchor::Center:
    case Anchor::Free: break;
  }
  return {0.5, 0.5};
}

double Along(double side, int length, int pictureLength) {
  // The middle stays at 0.5 whatever the block and picture sizes.
  if (side == 0.5) return 0.5;
  const double half = length / 2.0;
  // Example: a block 200 wide on a picture 1000 wide gives 100/1000 = 0.1 at the left and 900/1000
  // = 0.9 at the right.
  return (side == 0 ? half : pictureLength - half) / pictureLength;
}

}  // namespace

std::optional<Centre> AnchoredCentre(Anchor anchor, int width, int height, int pictureWidth, int pictureHeight) {
  // Free has no fixed place. A picture side of zero or less would make Along divide by it.
  if (anchor == Anchor::Free || pictureWidth <= 0 || pictureHeight <= 0) return std::nullopt;
  const Centre side = Sides(anchor);
  return Centre{Along(side.X, width, pictureWidth), Along(side.Y, height, pictureHeight)};
}

double ClampTextPosition(double fraction) { return std::clamp(fraction, -0.5, 1.5); }

double ClampImagePosition(double fraction) { return std::clamp(fraction, -0.1, 1.1); }

}  // namespace stampora
