/*
 * Strokes each Glyph on a 24 × 24 grid. DrawGlyph saves the painter, moves and scales it so the
 * grid fills the box, and sets an antialiased, round-capped pen in the colour with no brush;
 * DrawLines then strokes the chosen shape and DrawGlyph restores the painter. The helpers assume
 * that set-up and share the one painter, so a pen or brush they change mid-glyph lasts only until
 * that restore. Shared shapes (arrow heads, the clockwise arc, magnifier, flip arrows, gear, eye)
 * have their own helpers, so mirrored or rotated variants reuse them.
 */
#include "shell/skin/glyph.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "shell/skin/skin_style.h"

namespace stampora::skin {
namespace {

using Points = std::initializer_list<QPointF>;

// Hands the initializer list's contiguous points straight to QPainter as an open line. Polygon
// below closes the shape and fills it with the current brush, which DrawGlyph leaves empty.
void Polyline(QPainter& p, Points points) { p.drawPolyline(std::data(points), static_cast<int>(points.size())); }

void Polygon(QPainter& p, Points points) { p.drawPolygon(std::data(points), static_cast<int>(points.size())); }

void Letters(QPainter& p, const QString& text, int size) {
  p.setFont(SkinFont(size, QFont::Bold));
  // The box is the whole 24 × 24 grid, so the text is centred and its font size is in grid units,
  // scaled with everything else.
  p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, text);
}

// An arrowhead at the tip, pointing along the direction (in degrees, y down).
void ArrowHead(QPainter& p, QPointF tip, double degrees) {
  const double length = 5.5;
  for (double side : {150.0, -150.0}) {
    // The two barbs leave the tip at ±150° from the direction, trailing 30° to either side.
    // Pointing up (-90) gives barbs at 60° and 120°, which run down-right and down-left.
    const double angle = (degrees + side) * std::numbers::pi / 180.0;
    p.drawLine(tip, tip + QPointF(std::cos(angle), std::sin(angle)) * length);
  }
}

// Most of a circle, open at the right, with the head at its upper end
// pointing on clockwise.
void ClockwiseArrow(QPainter& p) {
  const QRectF circle(4, 4, 16, 16);
  // In Qt's arc degrees (counter-clockwise from three o'clock), the arc runs clockwise from -20°
  // to -310°, that is to 50°, which leaves a 70° gap on the right.
  const double start = -20, sweep = -290;
  QPainterPath arc;
  arc.arcMoveTo(circle, start);
  arc.arcTo(circle, start, sweep);
  p.drawPath(arc);
  const double end = (start + sweep) * std::numbers::pi / 180.0;
  // Moving clockwise on a y-down screen, the tangent at angle θ is (sin θ, cos θ), so atan2(cos,
  // sin) gives ArrowHead its direction at the arc's end.
  ArrowHead(p, arc.currentPosition(), std::atan2(std::cos(end), std::sin(end)) * 180.0 / std::numbers::pi);
}

void Mirrored(QPainter& p, bool horizontally, const std::function<void()>& draw) {
  p.save();
  // Translating by 24 and then scaling by -1 maps x to 24 - x (or y to 24 - y), mirroring about
  // the grid's centre line while staying inside the box.
  p.translate(horizontally ? 24 : 0, horizontally ? 0 : 24);
  p.scale(horizontally ? -1 : 1, horizontally ? 1 : -1);
  draw();
  p.restore();
}

void Magnifier(QPainter& p, bool plus) {
  p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
  p.drawLine(QPointF(15, 15), QPointF(20.5, 20.5));
  p.drawLine(QPointF(7, 10), QPointF(13, 10));
  if (plus) p.drawLine(QPointF(10, 7), QPointF(10, 13));
}

void FlipArrows(QPainter& p) {
  p.save();
  // The dashed axis is drawn at 0.6 of the pen's width, and the save and restore keep that pen
  // away from the triangles.
  p.setPen(QPen(p.pen().color(), p.pen().widthF() * 0.6, Qt::DashLine, Qt::FlatCap));
  p.drawLine(QPointF(12, 2), QPointF(12, 22));
  p.restore();
  Polygon(p, {{9.5, 6}, {9.5, 18}, {3, 18}});
  Polygon(p, {{14.5, 6}, {14.5, 18}, {21, 18}});
}

void Gear(QPainter& p) {
  p.drawEllipse(QPointF(12, 12), 3, 3);
  p.drawEllipse(QPointF(12, 12), 6.5, 6.5);
  for (int tooth = 0; tooth < 8; ++tooth) {
    // Eight teeth, 45° apart, run from the ring's radius of 6.5 out to 9.5.
    const double angle = tooth * std::numbers::pi / 4;
    const QPointF direction(std::cos(angle), std::sin(angle));
    p.drawLine(QPointF(12, 12) + direction * 6.5, QPointF(12, 12) + direction * 9.5);
  }
}

void Eye(QPainter& p, bool open) {
  QPainterPath lid;
  lid.moveTo(2, 12);
  // When open, the upper lid bows up through control y 2 and a second curve returns below. When
  // closed, only a lid bowing down to y 16 at its middle is drawn.
  lid.quadTo(12, open ? 2 : 20, 22, 12);
  if (open) {
    lid.quadTo(12, 22, 2, 12);
    p.drawEllipse(QPointF(12, 12), 3, 3);
  } else {
    // The lashes start on the closed lid, which sits at y 15 at x 7 and 17, and at y 16 at x 12.
    for (double x : {7.0, 12.0, 17.0}) p.drawLine(QPointF(x, x == 12.0 ? 16 : 15), QPointF(x, 19.5));
  }
  p.drawPath(lid);
}

void FourWayArrows(QPainter& p) {
  p.drawLine(QPointF(12, 3), QPointF(12, 21));
  p.drawLine(QPointF(3, 12), QPointF(21, 12));
  ArrowHead(p, {12, 3}, -90);
  ArrowHead(p, {12, 21}, 90);
  ArrowHead(p, {3, 12}, 180);
  ArrowHead(p, {21, 12}, 0);
}

void DrawLines(QPainter& p, Glyph glyph) {
  switch (glyph) {
    case Glyph::Close:
      p.drawLine(QPointF(6, 6), QPointF(18, 18));
      p.drawLine(QPointF(18, 6), QPointF(6, 18));
      return;
    case Glyph::Minimise: p.drawLine(QPointF(6, 12), QPointF(18, 12)); return;
    case Glyph::AddFile:
      Polygon(p, {{5, 3}, {14, 3}, {19, 8}, {19, 21}, {5, 21}});
      Polyline(p, {{14, 3}, {14, 8}, {19, 8}});
      p.drawLine(QPointF(12, 11), QPointF(12, 18));
      p.drawLine(QPointF(8.5, 14.5), QPointF(15.5, 14.5));
      return;
    case Glyph::AddFolder:
      Polygon(p, {{2, 5}, {9, 5}, {11, 7.5}, {22, 7.5}, {22, 20}, {2, 20}});
      p.drawLine(QPointF(12, 10.5), QPointF(12, 17.5));
      p.drawLine(QPointF(8.5, 14), QPointF(15.5, 14));
      return;
    case Glyph::Remove:
      // The bottom line stops at 9, leaving room for the minus sign from 13 to 21.
      for (double y : {6.0, 11.0, 16.0}) p.drawLine(QPointF(3, y), QPointF(y == 16.0 ? 9 : 14, y));
      p.drawLine(QPointF(13, 17), QPointF(21, 17));
      return;
    case Glyph::Clear:
      p.drawLine(QPointF(3, 6.5), QPointF(21, 6.5));
      Polyline(p, {{9, 6.5}, {9, 3.5}, {15, 3.5}, {15, 6.5}});
      Polyline(p, {{5.5, 6.5}, {7, 21}, {17, 21}, {18.5, 6.5}});
      p.drawLine(QPointF(10, 10.5), QPointF(10, 17));
      p.drawLine(QPointF(14, 10.5), QPointF(14, 17));
      return;
    case Glyph::Settings: Gear(p); return;
    case Glyph::Previous: Polyline(p, {{15, 5}, {8, 12}, {15, 19}}); return;
    case Glyph::Next: Polyline(p, {{9, 5}, {16, 12}, {9, 19}}); return;
    case Glyph::RotateCw: ClockwiseArrow(p); return;
    // The clockwise arrow mirrored left to right, so the gap opens on the left and the head runs
    // counter-clockwise.
    case Glyph::RotateCcw: Mirrored(p, true, [&] { ClockwiseArrow(p); }); return;
    case Glyph::FlipHorizontal: FlipArrows(p); return;
    case Glyph::FlipVertical:
      p.save();
      // Rotating by 90° and then shifting right by 24 maps (x, y) to (24 - y, x), which lays the
      // flip arrows on their side about a horizontal axis at y 12.
      p.translate(24, 0);
      p.rotate(90);
      FlipArrows(p);
      p.restore();
      return;
    case Glyph::FullScreen:
      Polyline(p, {{3, 9}, {3, 3}, {9, 3}});
      Polyline(p, {{15, 3}, {21, 3}, {21, 9}});
      Polyline(p, {{21, 15}, {21, 21}, {15, 21}});
      Polyline(p, {{9, 21}, {3, 21}, {3, 15}});
      return;
    case Glyph::Help:
      p.drawEllipse(QPointF(12, 12), 10, 10);
      Letters(p, "?", 14);
      return;
    case Glyph::About:
      p.drawEllipse(QPointF(12, 12), 10, 10);
      Letters(p, "i", 14);
      return;
    case Glyph::Home:
      Polyline(p, {{2.5, 11.5}, {12, 3.5}, {21.5, 11.5}});
      Polyline(p, {{5, 9.5}, {5, 20.5}, {19, 20.5}, {19, 9.5}});
      Polyline(p, {{10, 20.5}, {10, 14.5}, {14, 14.5}, {14, 20.5}});
      return;
    case Glyph::Email:
      p.drawRoundedRect(QRectF(2.5, 5, 19, 14), 2, 2);
      Polyline(p, {{3, 6}, {12, 13}, {21, 6}});
      return;
    case Glyph::ArrowRight:
      p.drawLine(QPointF(3, 12), QPointF(20, 12));
      Polyline(p, {{13, 5}, {20, 12}, {13, 19}});
      return;
    case Glyph::Stop: p.drawRoundedRect(QRectF(6, 6, 12, 12), 2, 2); return;
    case Glyph::ActualSize: Letters(p, "1:1", 13); return;
    case Glyph::FitCanvas:
      p.drawRect(QRectF(2.5, 4.5, 19, 15));
      Polyline(p, {{6, 11}, {6, 8}, {9, 8}});
      Polyline(p, {{18, 13}, {18, 16}, {15, 16}});
      return;
    case Glyph::ZoomOut: Magnifier(p, false); return;
    case Glyph::ZoomIn: Magnifier(p, true); return;
    case Glyph::Move: FourWayArrows(p); return;
    case Glyph::Text: Letters(p, "T", 20); return;
    case Glyph::Picture:
      p.drawRoundedRect(QRectF(2.5, 4.5, 19, 15), 2, 2);
      Polyline(p, {{3, 17}, {9, 11}, {13, 15}, {16, 12}, {21, 17}});
      p.drawEllipse(QPointF(16, 8.5), 1.5, 1.5);
      return;
    case Glyph::Frame:
      p.drawRect(QRectF(3, 3, 18, 18));
      p.drawRect(QRectF(7.5, 7.5, 9, 9));
      return;
    case Glyph::Crop:
      Polyline(p, {{7, 2}, {7, 17}, {22, 17}});
      Polyline(p, {{2, 7}, {17, 7}, {17, 22}});
      return;
    case Glyph::Resize:
      p.drawRect(QRectF(3, 12, 9, 9));
      p.drawLine(QPointF(10, 14), QPointF(20, 4));
      Polyline(p, {{14, 4}, {20, 4}, {20, 10}});
      return;
    case Glyph::Rename:
      Polygon(p, {{16, 3.5}, {20.5, 8}, {9, 19.5}, {4, 20}, {4.5, 15}});
      p.drawLine(QPointF(13.5, 6), QPointF(18, 10.5));
      return;
    case Glyph::EyeOpen: Eye(p, true); return;
    case Glyph::EyeClosed: Eye(p, false); return;
    case Glyph::Sorted:
      // Filled in the pen's colour; DrawGlyph's restore puts the empty brush back afterwards.
      p.setBrush(p.pen().color());
      Polygon(p, {{5, 8}, {19, 8}, {12, 17}});
      return;
    case Glyph::Unsorted:
      Polygon(p, {{12, 4}, {18, 10}, {6, 10}});
      Polygon(p, {{6, 14}, {18, 14}, {12, 20}});
      return;
    case Glyph::MoveUp:
      p.drawLine(QPointF(12, 4), QPointF(12, 20));
      ArrowHead(p, {12, 4}, -90);
      return;
    case Glyph::MoveDown:
      p.drawLine(QPointF(12, 4), QPointF(12, 20));
      ArrowHead(p, {12, 20}, 90);
      return;
    case Glyph::Save:
      Polygon(p, {{3, 3}, {17, 3}, {21, 7}, {21, 21}, {3, 21}});
      p.drawRect(QRectF(7, 3, 9, 6));
      p.drawRect(QRectF(6.5, 13, 11, 8));
      return;
    case Glyph::Open:
      Polyline(p, {{2, 19}, {2, 5}, {9, 5}, {11, 7.5}, {19, 7.5}, {19, 10.5}});
      Polygon(p, {{2, 19}, {6, 10.5}, {22, 10.5}, {18, 19}});
      return;
  }
}

}  // namespace

void DrawGlyph(QPainter& painter, Glyph glyph, const QRectF& box, const QColor& colour) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.translate(box.topLeft());
  // Separate x and y scales let a non-square box stretch the grid. A 14 × 14 box gives 14/24 ≈
  // 0.58; 1.3/0.58 ≈ 2.2 grid units then beats 2, so the pen draws about 1.3 pixels wide.
  const double scale = box.width() / 24.0;
  painter.scale(scale, box.height() / 24.0);
  // Thin enough for small faces, never thinner than about a pixel and a third.
  painter.setPen(QPen(colour, std::max(2.0, 1.3 / scale), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  DrawLines(painter, glyph);
  painter.restore();
}

}  // namespace stampora::skin
