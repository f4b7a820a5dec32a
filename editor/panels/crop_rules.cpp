/*
 * Edge arithmetic for the crop panel, with no state of its own. It copies the four pixel or
 * percentage edges in and out of CropSettings and applies one typed edge at a time, clamped to the
 * opposite edge and to the photo. When a ratio links the edges, it also moves the edge across. It
 * builds the opening, reset and size-text values. Each function takes values and returns new ones,
 * so the panel decides when to store them.
 */
#include "editor/panels/crop_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/basic_types.h"

namespace stampora {

PixelEdges PixelEdgesOf(const CropSettings& crop) { return {crop.LeftPx, crop.TopPx, crop.RightPx, crop.BottomPx}; }

void SetPixelEdges(CropSettings& crop, const PixelEdges& edges) {
  crop.LeftPx = edges.Left;
  crop.TopPx = edges.Top;
  crop.RightPx = edges.Right;
  crop.BottomPx = edges.Bottom;
}

CropFrame PercentEdgesOf(const CropSettings& crop) {
  return {crop.LeftPercent, crop.TopPercent, crop.RightPercent, crop.BottomPercent};
}

void SetPercentEdges(CropSettings& crop, const CropFrame& edges) {
  crop.LeftPercent = edges.Left;
  crop.TopPercent = edges.Top;
  crop.RightPercent = edges.Right;
  crop.BottomPercent = edges.Bottom;
}

namespace {

// The near edge of a span: never past the far edge, always above 0.
double NearPercent(double value, double far) { return std::min(value, far) > 0 ? std::min(value, far) : SmallestPercent; }

// The value is first capped at 100 and then raised to the near edge: with near 30, a typed 120
// gives 100 and a typed 20 gives 30.
double FarPercent(double value, double near) { return std::max(std::min(value, 100.0), near); }

// A ratio from a rectangle without width or height links nothing.
bool Links(std::optional<double> ratio) { return ratio && std::isfinite(*ratio) && std::abs(*ratio) > 0; }

}  // namespace

CropFrame PercentEdgeTyped(CropFrame e, CropEdge edge, double value) {
  switch (edge) {
    case CropEdge::Left: e.Left = NearPercent(value, e.Right); break;
    case CropEdge::Top: e.Top = NearPercent(value, e.Bottom); break;
    case CropEdge::Right: e.Right = FarPercent(value, e.Left); break;
    case CropEdge::Bottom: e.Bottom = FarPercent(value, e.Top); break;
  }
  return e;
}

double CropRatio(const PixelEdges& edges) {
  // Example: edges 0, 0, 200, 100 give 100 ÷ 200 = 0.5.
  return edges.Width() > 0 ? double(edges.Height()) / edges.Width() : edges.Width();
}

PixelEdges PixelEdgeTyped(PixelEdges e, CropEdge edge, int value, QSize full, std::optional<double> ratio) {
  const bool linked = Links(ratio);
  const double r = linked ? std::abs(*ratio) : 0;
  const int W = full.width(), H = full.height();
  switch (edge) {
    case CropEdge::Left:
      // Left stays between 0 and Right. When linked, Top moves so that the height is r × width: r
      // 0.5, Left 20, Right 220 give width 200 and Top = Bottom − 100, never below 0.
      e.Left = std::clamp(value, 0, std::max(e.Right, 0));
      if (linked) e.Top = std::max(0, e.Bottom - Round(r * e.Width()));
      break;
    case CropEdge::Top:
      e.Top = std::clamp(value, 0, std::max(e.Bottom, 0));
      // Here the width follows the height, so Left = Right − height ÷ r, again not below 0.
      if (linked) e.Left = std::max(0, e.Right - Round(e.Height() / r));
      break;
    case CropEdge::Right:
      // A typed right or bottom edge may reach the photo's side W or H, but the edge across that
      // follows it stops at W − 1 or H − 1.
      e.Right = std::max(std::min(value, W), e.Left);
      if (linked) e.Bottom = std::min(e.Top + Round(r * e.Width()), H - 1);
      break;
    case CropEdge::Bottom:
      e.Bottom = std::max(std::min(value, H), e.Top);
      if (linked) e.Right = std::min(e.Left + Round(e.Height() / r), W - 1);
      break;
  }
  return e;
}

PixelEdges CheckedPixelEdges(PixelEdges e, QSize full) {
  // Right and bottom are checked first, so left and top are then bounded by the already checked
  // values; a negative side counts as 0.
  e.Right = std::clamp(e.Right, 0, std::max(full.width(), 0));
  e.Bottom = std::clamp(e.Bottom, 0, std::max(full.height(), 0));
  e.Left = std::clamp(e.Left, 0, e.Right);
  e.Top = std::clamp(e.Top, 0, e.Bottom);
  return e;
}

PixelEdges OpeningPixelEdges(PixelEdges e, QSize full) {
  const int W = full.width(), H = full.height();
  // A value of 0 counts as unset, so a left or top edge really at 0 is moved too. Example: W 1000
  // with Right 0 gives 800, and Left 0 gives 200.
  const auto unset = [](int value, int side) { return value == 0 || value > side; };
  if (unset(e.Right, W)) e.Right = Round(0.8 * W);
  if (unset(e.Bottom, H)) e.Bottom = Round(0.8 * H);
  if (unset(e.Left, W)) e.Left = Round(0.2 * W);
  if (unset(e.Top, H)) e.Top = Round(0.2 * H);
  return CheckedPixelEdges(e, full);
}

CropSettings ResetCrop(CropSettings crop, QSize full) {
  crop.PercentMode = true;
  SetPercentEdges(crop, {10, 10, 90, 90});
  const int W = full.width(), H = full.height();
  // Example: W 1000 and H 500 give pixel edges 100, 50, 900, 450.
  SetPixelEdges(crop, CheckedPixelEdges({Round(0.1 * W), Round(0.1 * H), Round(0.9 * W), Round(0.9 * H)}, full));
  crop.ConstrainProportion = false;
  return crop;
}

QString CropSizeText(const PixelEdges& edges, std::optional<double> constrainedRatio) {
  QString text = QString("[Size:%1*%2]").arg(edges.Width()).arg(edges.Height());
  // A width of 0 or below gets only the size part, with no proportion.
  if (edges.Width() <= 0) return text;
  // Three decimals, then trailing zeros and a bare point are cut: 0.500 shows as 0.5 and 1.000 as
  // 1.
  QString ratio = QString::number(constrainedRatio.value_or(CropRatio(edges)), 'f', 3);
  while (ratio.endsWith('0')) ratio.chop(1);
  if (ratio.endsWith('.')) ratio.chop(1);
  return text + "   Proportion 1:" + ratio;
}

}  // namespace stampora
