/*
 * Builds each symbol as a filled QPainterPath from fractions of the given box, so it stretches
 * with the box. Open lines become fillable areas through StrokeOutline. The parts are then
 * combined with united, subtracted and intersected, which merges them into one outline rather than
 * overlapping subpaths. The snowflake and the aperture take a centre and a radius instead of a
 * box.
 */
#include "resources/symbol_paths.h"

#include "resources/art_kit.h"

namespace stampora::art {

// The lens ring is a 0.3 h circle cut out with a 0.2 h glass disc put back, leaving a 0.1 h gap.
// The flash disc is cut last, so it stays a hole. All circles use the height, so they stay round
// in a wide box.
QPainterPath CameraPath(const QRectF& box) {
  const double x = box.left(), y = box.top(), w = box.width(), h = box.height();
  QPainterPath body;
  body.addRoundedRect(QRectF(x, y + 0.2 * h, w, 0.8 * h), 0.09 * w, 0.09 * w);
  QPainterPath hump;
  hump.addRoundedRect(QRectF(x + 0.3 * w, y, 0.32 * w, 0.3 * h), 0.05 * w, 0.05 * w);
  const QPointF lens(x + 0.5 * w, y + 0.6 * h);
  QPainterPath ring;
  ring.addEllipse(lens, 0.3 * h, 0.3 * h);
  QPainterPath glass;
  glass.addEllipse(lens, 0.2 * h, 0.2 * h);
  QPainterPath flash;
  flash.addEllipse(QPointF(x + 0.85 * w, y + 0.36 * h), 0.05 * h, 0.05 * h);
  return body.united(hump).subtracted(ring).united(glass).subtracted(flash);
}

// The shackle is an open line stroked 0.12 w thick. It goes up the left, over a half circle 0.5 w
// across, and down the right to 0.5 h. That is below the body's top at 0.45 h, so the two overlap
// and unite.
QPainterPath PadlockPath(const QRectF& box) {
  const double x = box.left(), y = box.top(), w = box.width(), h = box.height();
  QPainterPath shackleLine;
  shackleLine.moveTo(x + 0.25 * w, y + 0.5 * h);
  shackleLine.lineTo(x + 0.25 * w, y + 0.3 * h);
  shackleLine.arcTo(QRectF(x + 0.25 * w, y + 0.06 * h, 0.5 * w, 0.5 * w), 180, -180);
  shackleLine.lineTo(x + 0.75 * w, y + 0.5 * h);
  QPainterPath body;
  body.addRoundedRect(QRectF(x, y + 0.45 * h, w, 0.55 * h), 0.1 * w, 0.1 * w);
  QPainterPath keyhole;
  keyhole.addEllipse(QPointF(x + 0.5 * w, y + 0.66 * h), 0.08 * w, 0.08 * w);
  keyhole.addRect(QRectF(x + 0.46 * w, y + 0.68 * h, 0.08 * w, 0.18 * h));
  // simplified merges the overlapping circle and slot first. QPainterPath fills odd-even by
  // default, so without it their overlap would count as outside and be left uncut.
  return StrokeOutline(shackleLine, 0.12 * w).united(body).subtracted(keyhole.simplified());
}

// The line runs from the left down to the low corner at 40% of the width and up to the top right.
// thickness is in absolute units and does not scale with the box.
QPainterPath TickPath(const QRectF& box, double thickness) {
  QPainterPath line;
  line.moveTo(box.left() + 0.1 * box.width(), box.top() + 0.55 * box.height());
  line.lineTo(box.left() + 0.4 * box.width(), box.top() + 0.85 * box.height());
  line.lineTo(box.left() + 0.92 * box.width(), box.top() + 0.15 * box.height());
  return StrokeOutline(line, thickness);
}

// The top middle is the highest point. Curves fall to shoulders at 0.11 h on both edges, run
// straight down to 0.45 h, then curve in to the point at the bottom middle.
QPainterPath ShieldPath(const QRectF& box) {
  const double x = box.left(), y = box.top(), w = box.width(), h = box.height();
  QPainterPath path;
  path.moveTo(x + 0.5 * w, y);
  path.cubicTo(x + 0.68 * w, y + 0.09 * h, x + 0.85 * w, y + 0.11 * h, x + w, y + 0.11 * h);
  path.lineTo(x + w, y + 0.45 * h);
  path.cubicTo(x + w, y + 0.74 * h, x + 0.76 * w, y + 0.9 * h, x + 0.5 * w, y + h);
  path.cubicTo(x + 0.24 * w, y + 0.9 * h, x, y + 0.74 * h, x, y + 0.45 * h);
  path.lineTo(x, y + 0.11 * h);
  path.cubicTo(x + 0.15 * w, y + 0.11 * h, x + 0.32 * w, y + 0.09 * h, x + 0.5 * w, y);
  path.closeSubpath();
  return path;
}

// Two control points sit 2% outside the box, so the outline can reach just past its left and
// bottom edges.
QPainterPath LeafPath(const QRectF& box) {
  const double x = box.left(), y = box.top(), w = box.width(), h = box.height();
  QPainterPath path;
  path.moveTo(x, y + h);
  path.cubicTo(x - 0.02 * w, y + 0.35 * h, x + 0.35 * w, y, x + w, y);
  path.cubicTo(x + w, y + 0.65 * h, x + 0.65 * w, y + 1.02 * h, x, y + h);
  path.closeSubpath();
  return path;
}

QPainterPath SnowflakePath(QPointF centre, double radius, double armWidth) {
  QPainterPath lines;
  for (int arm = 0; arm < 6; ++arm) {
    const double a = arm * 60.0;
    lines.moveTo(centre);
    lines.lineTo(Polar(centre, radius, a));
    // Each arm gets two pairs of branches, leaning 45° to either side. One pair sits at 45% of the
    // radius and is 0.3 radius long; the other sits at 70% and is 0.22 long.
    for (const auto& [at, length] : {std::pair{0.45, 0.3}, std::pair{0.7, 0.22}}) {
      const QPointF root = Polar(centre, radius * at, a);
      for (const int side : {-1, 1}) {
        lines.moveTo(root);
        lines.lineTo(Polar(root, radius * length, a + side * 45));
      }
    }
  }
  QPainterPath hub;
  hub.addEllipse(centre, armWidth * 1.6, armWidth * 1.6);
  // The hub of 1.6 arm widths covers the crossing of the six strokes at the centre.
  return StrokeOutline(lines, armWidth).united(hub);
}

// The hole is a regular polygon with one corner per blade, on a circle of 0.42 radius. Each
// 1.2-radius seam crosses the rim and is cut as a flat-capped strip 6% of the radius wide. With 6
// blades the corners lie every 60°, and each seam leaves at its corner's angle plus 120°.
QPainterPath AperturePath(QPointF centre, double radius, int blades) {
  QPainterPath disc;
  disc.addEllipse(centre, radius, radius);
  QPainterPath hole;
  QPainterPath seams;
  const double holeRadius = 0.42 * radius;
  for (int i = 0; i < blades; ++i) {
    const double a = 360.0 * i / blades;
    const QPointF corner = Polar(centre, holeRadius, a);
    if (i == 0) {
      hole.moveTo(corner);
    } else {
      hole.lineTo(corner);
    }
    // Each seam leaves a corner of the hole along the next side's direction.
    seams.moveTo(corner);
    seams.lineTo(Polar(corner, radius * 1.2, a + 90 + 180.0 / blades));
  }
  hole.closeSubpath();
  return disc.subtracted(hole).subtracted(StrokeOutline(seams, radius * 0.06, Qt::FlatCap)).intersected(disc);
}

}  // namespace stampora::art
