/*
 * Geometry of the crop rectangle under the pointer, kept apart from any widget. GripAt finds the
 * grip under a point, GripCursor gives that grip's cursor, and MoveGripEdges shifts only the edges
 * the grip owns. MovePercentFrame and MovePixelSpan shift the whole rectangle inside the picture.
 * The percent version stops at 0 and 100; the pixel version refuses an axis that would leave the
 * picture. EditorModel calls these on each pointer move, in the units of the crop's mode.
 */
#include "editor/crop_drag.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace stampora {
namespace {

// A distance exactly equal to the tolerance is a miss.
bool Near(double a, double b, double tolerance) { return std::abs(a - b) < tolerance; }

bool Between(double value, double low, double high) { return low < value && value < high; }

// One axis of a whole move: the span shifted, stopped at 0 and 100.
std::pair<double, double> MovePercentSpan(double low, double high, double delta) {
  // The width is kept at the far edge. Example: 70..90 moved by +15 would end at 105, so the span
  // becomes 80..100.
  if (delta >= 0) return high + delta > 100 ? std::pair{low + 100 - high, 100.0} : std::pair{low + delta, high + delta};
  // Moving past 0 pins the low end and keeps the width. Example: 10..30 moved by −15 becomes
  // 0..20.
  return low + delta >= 0 ? std::pair{low + delta, high + delta} : std::pair{0.0, high - low};
}

}  // namespace

// Either side reaching its threshold is enough. A photo of 1024 × 500, for example, gets 16.
double GripTolerance(QSize fullSize) { return fullSize.width() >= 1024 || fullSize.height() >= 768 ? 16 : 8; }

CropGrip GripAt(QPointF p, const CropFrame& f, double e) {
  const double x = p.x(), y = p.y();
  // Each grip's hit is worked out up front; the loop below then takes the first hit in array
  // order.
  const struct {
    CropGrip Grip;
    bool Hit;
  } grips[] = {
      {CropGrip::TopLeft, Near(x, f.Left, e) && Near(y, f.Top, e)},
      {CropGrip::TopRight, Near(x, f.Right, e) && Near(y, f.Top, e)},
      {CropGrip::BottomRight, Near(x, f.Right, e) && Near(y, f.Bottom, e)},
      {CropGrip::BottomLeft, Near(x, f.Left, e) && Near(y, f.Bottom, e)},
      {CropGrip::Left, Near(x, f.Left, e) && Between(y, f.Top + e, f.Bottom - e)},
      {CropGrip::Right, Near(x, f.Right, e) && Between(y, f.Top + e, f.Bottom - e)},
      {CropGrip::Top, Near(y, f.Top, e) && Between(x, f.Left + e, f.Right - e)},
      {CropGrip::Bottom, Near(y, f.Bottom, e) && Between(x, f.Left + e, f.Right - e)},
  };
  // Order matters: where a corner and an edge both hit, the corner wins. The edge tests already
  // stop e short of each end.
  for (const auto& grip : grips)
    if (grip.Hit) return grip.Grip;
  return CropGrip::None;
}

bool Inside(QPointF p, const CropFrame& f, double margin) {
  return Between(p.x(), f.Left + margin, f.Right - margin) && Between(p.y(), f.Top + margin, f.Bottom - margin);
}

Qt::CursorShape GripCursor(CropGrip grip) {
  switch (grip) {
    case CropGrip::TopLeft:
    case CropGrip::BottomRight: return Qt::SizeFDiagCursor;
    case CropGrip::TopRight:
    case CropGrip::BottomLeft: return Qt::SizeBDiagCursor;
    case CropGrip::Left:
    case CropGrip::Right: return Qt::SplitHCursor;
    case CropGrip::Top:
    case CropGrip::Bottom: return Qt::SplitVCursor;
    case CropGrip::Whole: return Qt::SizeAllCursor;
    case CropGrip::None: break;
  }
  return Qt::ArrowCursor;
}

CropFrame MoveGripEdges(CropFrame f, CropGrip grip, QPointF d) {
  // Each corner grip moves two edges and each side grip one. Whole and None set no flag, so they
  // return the frame unchanged.
  const bool left = grip == CropGrip::TopLeft || grip == CropGrip::BottomLeft || grip == CropGrip::Left;
  const bool right = grip == CropGrip::TopRight || grip == CropGrip::BottomRight || grip == CropGrip::Right;
  const bool top = grip == CropGrip::TopLeft || grip == CropGrip::TopRight || grip == CropGrip::Top;
  const bool bottom = grip == CropGrip::BottomLeft || grip == CropGrip::BottomRight || grip == CropGrip::Bottom;
  if (left) f.Left += d.x();
  if (right) f.Right += d.x();
  if (top) f.Top += d.y();
  if (bottom) f.Bottom += d.y();
  return f;
}

CropFrame MovePercentFrame(CropFrame f, QPointF d) {
  std::tie(f.Left, f.Right) = MovePercentSpan(f.Left, f.Right, d.x());
  std::tie(f.Top, f.Bottom) = MovePercentSpan(f.Top, f.Bottom, d.y());
  return f;
}

std::optional<std::pair<int, int>> MovePixelSpan(double low, double high, double delta, int length) {
  // The axis is refused as a whole rather than clamped. Example: length 800, span 700..790, delta
  // +15 reaches 805 > 799, so the result is nullopt.
  if (low + delta < 0 || high + delta > length - 1) return std::nullopt;
  return std::pair{Round(low + delta), Round(high + delta)};
}

}  // namespace stampora
