/*
 * Turns an anchor into a watermark's centre, as fractions of the picture, such that the watermark
 * exactly touches the chosen edges, and moves text and image layers there with their kind's clamp.
 * Sides picks 0, 0.5 or 1 for each axis; Along turns that into the centre fraction from the
 * watermark's own length.
 */
#include "engine/anchors.h"

#include <algorithm>

#include "engine/layers/layer_kinds.h"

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
  // Center gives the middle; Free never gets here, as AnchoredCentre turns it away first.
  return {0.5, 0.5};
}

double Along(double side, int length, int pictureLength) {
  if (side == 0.5) return 0.5;
  const double half = length / 2.0;
  // A 200-wide mark on a 1000-wide picture: near side 100 / 1000 = 0.1, far side (1000 − 100) /
  // 1000 = 0.9. A mark wider than the picture gives a fraction beyond 0..1, which the kind's clamp
  // later cuts.
  return (side == 0 ? half : pictureLength - half) / pictureLength;
}

}  // namespace

std::optional<Centre> AnchoredCentre(Anchor anchor, int width, int height, int pictureWidth, int pictureHeight) {
  // A picture side of zero or less returns nothing, so Along never divides by zero.
  if (anchor == Anchor::Free || pictureWidth <= 0 || pictureHeight <= 0) return std::nullopt;
  const Centre side = Sides(anchor);
  return Centre{Along(side.X, width, pictureWidth), Along(side.Y, height, pictureHeight)};
}

double ClampTextPosition(double fraction) { return std::clamp(fraction, -0.5, 1.5); }

double ClampImagePosition(double fraction) { return std::clamp(fraction, -0.1, 1.1); }

namespace {

template <class Layer>
bool SnapCentre(Layer& layer, Anchor anchor, int width, int height, double (*clamp)(double)) {
  // No target, or no centre, leaves the layer's position untouched.
  if (layer.Target == nullptr) return false;
  const auto centre = AnchoredCentre(anchor, width, height, layer.Target->Width(), layer.Target->Height());
  if (!centre) return false;
  layer.CenterX = clamp(centre->X);
  layer.CenterY = clamp(centre->Y);
  return true;
}

}  // namespace

bool SnapToAnchor(TLayer& drawn, Anchor anchor, int width, int height) {
  if (auto* text = LayerAs<TTextLayer>(drawn)) return SnapCentre(*text, anchor, width, height, &ClampTextPosition);
  if (auto* image = LayerAs<TImageLayer>(drawn)) return SnapCentre(*image, anchor, width, height, &ClampImagePosition);
  return false;
}

}  // namespace stampora
