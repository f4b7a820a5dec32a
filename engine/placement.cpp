/*
 * Places one prepared watermark on a picture and returns the part it may have changed. Tiling is
 * handed to PlaceTiled. Otherwise the watermark is centred at fractions of the picture and shrunk
 * in up to two steps: first for an overhang on the right or bottom, then on the left or top. Each
 * step resamples the source surfaces again into colour and mask. Fit carries the corner and the
 * shrunk size from one step to the next. The result is blended flat, or turned about its own
 * centre.
 */
#include "engine/placement.h"

#include <algorithm>
#include <cmath>

#include "engine/blend.h"
#include "engine/geometry.h"
#include "engine/rotate_blend.h"

namespace stampora {

namespace {

// Far outside the picture every position fits the watermark the same way, so
// centres are kept in a range where the integer arithmetic cannot overflow.
int CentrePosition(int size, double fraction) {
  // 2^29 keeps sums such as a centre plus a watermark width well inside an int.
  constexpr double Limit = 1 << 29;
  return Round(std::clamp(size * fraction, -Limit, Limit));
}

struct Fit {
  int left = 0, top = 0;
  int e = 0, f = 0;  // the size shrunk to, 0 when not shrunk in that step
};

void ReplaceBySources(Surface& colour, Surface& mask, const Surface& colourSource, const Surface& maskSource,
                      int width, int height) {
  colour = SmoothResized(colourSource, width, height);
  mask = SmoothResized(maskSource, width, height);
}

// Never narrower than 20 pixels, keeping the aspect ratio.
void KeepMinimumWidth(Fit& fit, double ratio) {
  if (fit.e < 20) {
    fit.e = 20;
    fit.f = Round(20 / ratio);
  }
}

// Shrinks a watermark that runs over the right or bottom edge.
void FitRightAndBottom(Fit& fit, int W, int H, int w, int h) {
  const double ratio = static_cast<double>(w) / h;
  // e and f are the room left up to the right and bottom edges. The axis that runs over more sets
  // the size, and the other follows the aspect ratio. Example: W=H=100, a 40×20 watermark at left
  // 80, top 10 gives e=20; the bottom overhang of −70 is less than 20, so f=Round(20/2)=10.
  fit.e = fit.left + w > W ? W - fit.left : 0;
  fit.f = fit.top + h > H ? H - fit.top : 0;
  if (fit.top + h - H < fit.left + w - W) {
    fit.f = Round(fit.e / ratio);
  } else {
    fit.e = Round(fit.f * ratio);
  }
  KeepMinimumWidth(fit, ratio);
  // A watermark starting beyond an edge is moved back so that its shrunk size ends at that edge.
  if (fit.left > W) fit.left = W - fit.e;
  if (fit.top > H) fit.top = H - fit.f;
}

// Shrinks a watermark that runs over the left or top edge.
void FitLeftAndTop(Fit& fit, int w, int h) {
  const double ratio = static_cast<double>(w) / h;
  if (fit.left < 0) {
    // e is the width still inside the picture: w=40 at left −10 gives 30.
    fit.e = w + fit.left;
    fit.left = 0;
  } else {
    fit.e = 0;
  }
  if (fit.top < 0) {
    fit.f = h + fit.top;
    fit.top = 0;
  } else {
    fit.f = 0;
  }
  if (fit.left < fit.top) {
    fit.f = Round(fit.e / ratio);
  } else {
    fit.e = Round(fit.f * ratio);
  }
  KeepMinimumWidth(fit, ratio);
}

// Tiling ignores the centre: the tile grid starts at the top-left corner of
// a square as wide as the picture's diagonal, centred on the picture.
void PlaceTiled(Surface& picture, const Surface& colour, const Surface& mask, const WatermarkPlacement& p) {
  const int W = picture.Width(), H = picture.Height();
  // A square as wide as the diagonal covers the picture at any angle. For a 300×400 picture, side
  // is 500, so the unturned grid starts at (−100, −50).
  const int side = Round(std::sqrt(static_cast<double>(W) * W + static_cast<double>(H) * H));
  const WatermarkView square = WatermarkView::TiledSquare(colour, mask, p.TileGap, side);
  // Angles 0 and 360 are both unturned. A turned grid is handed the picture centre instead of the
  // square's corner.
  if (p.Angle == 0 || p.Angle == 360) {
    BlendViewThroughMask(square, picture, p.Opacity, H / 2 - side / 2, W / 2 - side / 2);
  } else if (p.Fast) {
    RotateBlendNearest(square, picture, true, p.Angle, p.Opacity, H / 2, W / 2);
  } else {
    RotateBlendBilinear(square, picture, true, p.Angle, p.Opacity, H / 2, W / 2);
  }
}

PixelArea TurnAboutCentre(Surface& picture, const Surface& colour, const Surface& mask, int left, int top,
                          const WatermarkPlacement& p) {
  // r is the top-left corner's distance from the watermark centre and phi its bearing from it.
  // Subtracting the angle turns that bearing, and the corner is placed again at distance r; the
  // rotate blend takes this turned corner as (y, x).
  const int mx = left + colour.Width() / 2, my = top + colour.Height() / 2;
  const double r = PointDistance(left, top, mx, my);
  const double phi = BearingDegrees(my, mx, top, left);
  const double beta = (phi - p.Angle) * ShortPi / 180;
  const int x = Round(mx - r * std::sin(beta));
  const int y = Round(my - r * std::cos(beta));
  if (p.Fast) {
    RotateBlendNearest(colour, mask, picture, false, p.Angle, p.Opacity, y, x);
  } else {
    RotateBlendBilinear(colour, mask, picture, false, p.Angle, p.Opacity, y, x);
  }
  // The reach is clamped to the picture, so the returned area never leaves it.
  return TurnedReach(colour.Width(), colour.Height(), p.Angle, y, x, picture);
}

}  // namespace

Surface SmoothResized(const Surface& source, int width, int height) {
  Surface result(width, height);
  SmoothResize(source, result);
  return result;
}

PixelArea PlaceWatermark(Surface& picture, Surface& colour, Surface& mask, const Surface& colourSource,
                         const Surface& maskSource, const WatermarkPlacement& p) {
  // Nothing to draw: the empty area tells the caller that no pixel changed.
  if (picture.Empty() || colour.Empty()) return {};
  if (p.Tiled) {
    PlaceTiled(picture, colour, mask, p);
    return picture.Area();
  }
  const int W = picture.Width(), H = picture.Height();
  const int centreX = CentrePosition(W, p.CenterX), centreY = CentrePosition(H, p.CenterY);
  // The corner that centres the watermark at its fractional position; e and f start at 0, meaning
  // not shrunk.
  Fit fit{centreX - colour.Width() / 2, centreY - colour.Height() / 2};
  if (fit.left + colour.Width() > W || fit.top + colour.Height() > H) {
    FitRightAndBottom(fit, W, H, colour.Width(), colour.Height());
    // The fitted copy is made from the sources, not from the prepared surfaces. A size below 1
    // leaves colour empty, which the next two checks catch.
    ReplaceBySources(colour, mask, colourSource, maskSource, fit.e, fit.f);
  }
  if ((fit.left < 0 || fit.top < 0) && !colour.Empty()) {
    FitLeftAndTop(fit, colour.Width(), colour.Height());
    ReplaceBySources(colour, mask, colourSource, maskSource, fit.e, fit.f);
  }
  if (colour.Empty()) return {};

  // The corner is taken again from the centre and the final size, then pushed inside the right and
  // bottom edges, then the left and top.
  int left = centreX - colour.Width() / 2, top = centreY - colour.Height() / 2;
  if (left + fit.e > W) left = W - fit.e;
  if (top + fit.f > H) top = H - fit.f;
  left = std::max(left, 0);
  top = std::max(top, 0);

  if (p.Angle != 0 && p.Angle != 360) return TurnAboutCentre(picture, colour, mask, left, top, p);
  BlendThroughMask(colour, mask, picture, p.Opacity, top, left);
  // left and top are already at least 0, so only the right and bottom need cutting to the picture.
  return {left, top, std::min(W, left + colour.Width()), std::min(H, top + colour.Height())};
}

}  // namespace stampora
