/*
 * Paints a fixed scene straight into a Surface through a QImage wrapped around it. It draws a sky
 * gradient with a sun glow, three noise-drawn ridges from far to near, and a lake with glints
 * below the sun. A shore with pines comes last. Everything is placed as fractions of the width and
 * height, with the horizon at 62% of the height, and the noise and random generators are built
 * with fixed seeds.
 */
#include "resources/sample_landscape.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "platform/canvas/surface_image.h"
#include "resources/art_kit.h"
#include "resources/tiling_noise.h"

namespace stampora::art {

namespace {

// A ridge line across the picture at `base` (a fraction of the height),
// rising by up to `rise`, closed along the bottom.
QPainterPath Ridge(const TilingNoise& noise, double w, double h, double base, double rise, int cells, double phase) {
  QPainterPath ridge;
  ridge.moveTo(0, h);
  // The ridge line is stepped every 4 pixels, and u advances by 0.5 across the whole width on top
  // of the phase, so each ridge samples a different stretch of noise.
  for (int x = 0; x <= static_cast<int>(w); x += 4) {
    const double u = x / w * 0.5 + phase;
    const double height = noise.Fractal(u, phase, cells, 4, 0.55);
    // A noise height of 0 leaves the line at base, and larger heights raise it by rise times the
    // height. With base 0.58, rise 0.26 and noise 0.5, the line sits at 0.45 of the picture's
    // height.
    ridge.lineTo(x, h * (base - rise * height));
  }
  ridge.lineTo(w, h);
  ridge.closeSubpath();
  return ridge;
}

void Pine(QPainter& painter, QPointF foot, double height, const QColor& colour) {
  QPainterPath tree;
  const double w = height * 0.36;
  for (int tier = 0; tier < 4; ++tier) {
    // Each of the four tiers starts 20% of the tree's height lower than the one above and is 0.18
    // of w wider in half-width, so the tiers overlap.
    const double top = foot.y() - height + tier * height * 0.2;
    const double bottom = top + height * 0.42;
    const double half = w * (0.45 + 0.18 * tier);
    tree.moveTo(foot.x(), top);
    tree.lineTo(foot.x() + half, bottom);
    tree.lineTo(foot.x() - half, bottom);
    tree.closeSubpath();
  }
  tree.addRect(QRectF(foot.x() - w * 0.06, foot.y() - height * 0.2, w * 0.12, height * 0.2));
  // A path's default odd-even fill would leave the overlaps between tiers and trunk as holes.
  // simplified() merges them into one outline first.
  painter.fillPath(tree.simplified(), colour);
}

}  // namespace

Surface PaintLandscape(int width, int height) {
  Surface photo(width, height);
  QImage canvas = WrapSurface(photo);
  ArtPainter painter(&canvas);
  const double w = width, h = height;
  const TilingNoise noise(2026);

  QLinearGradient sky(0, 0, 0, h * 0.62);
  sky.setColorAt(0, QColor(58, 104, 170));
  sky.setColorAt(0.55, QColor(150, 178, 210));
  sky.setColorAt(1, QColor(250, 206, 150));
  painter.fillRect(QRectF(0, 0, w, h * 0.62), sky);
  QRadialGradient glow(QPointF(w * 0.68, h * 0.5), h * 0.45);
  glow.setColorAt(0, QColor(255, 236, 190, 230));
  glow.setColorAt(0.12, QColor(255, 214, 150, 150));
  glow.setColorAt(1, QColor(255, 200, 140, 0));
  // The glow is laid over the sky in the same rectangle and fades to full transparency at 0.45 of
  // the height around the sun.
  painter.fillRect(QRectF(0, 0, w, h * 0.62), glow);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 248, 226));
  painter.drawEllipse(QPointF(w * 0.68, h * 0.5), h * 0.045, h * 0.045);

  // The ridges run from far to near: each has a lower base, a smaller rise, more noise cells and a
  // darker colour. They are painted in array order, so nearer ridges cover farther ones.
  const struct {
    double Base, Rise;
    int Cells;
    double Phase;
    QColor Colour;
  } ridges[] = {{0.58, 0.26, 3, 0.11, QColor(122, 140, 172)},
                {0.6, 0.18, 4, 0.37, QColor(84, 104, 136)},
                {0.62, 0.1, 5, 0.71, QColor(52, 74, 92)}};
  for (const auto& r : ridges) painter.fillPath(Ridge(noise, w, h, r.Base, r.Rise, r.Cells, r.Phase), r.Colour);

  QLinearGradient lake(0, h * 0.62, 0, h);
  lake.setColorAt(0, QColor(232, 196, 150));
  lake.setColorAt(0.25, QColor(120, 140, 170));
  lake.setColorAt(1, QColor(36, 62, 94));
  painter.fillRect(QRectF(0, h * 0.62, w, h * 0.38), lake);
  painter.setPen(QPen(QColor(255, 240, 210, 90), 2));
  // The glint lines start at 0.64 of the height and step down by 0.018, widening as they go. The
  // last one lies at 0.874 of the height and is 0.196 of the width across.
  for (int i = 0; i < 14; ++i) {
    const double y = h * (0.64 + 0.018 * i);
    const double half = w * (0.02 + 0.006 * i);
    painter.drawLine(QPointF(w * 0.68 - half, y), QPointF(w * 0.68 + half, y));
  }
  painter.setPen(Qt::NoPen);

  QPainterPath shore;
  shore.moveTo(0, h * 0.7);
  shore.cubicTo(w * 0.18, h * 0.66, w * 0.3, h * 0.78, w * 0.46, h * 0.86);
  shore.cubicTo(w * 0.6, h * 0.93, w * 0.7, h * 0.96, w * 0.8, h);
  shore.lineTo(0, h);
  shore.closeSubpath();
  painter.fillPath(shore, QColor(30, 52, 34));
  Random random(7);
  for (int i = 0; i < 26; ++i) {
    // Pines grow only on the left 42% of the width.
    const double x = random.Uniform(0, 0.42) * w;
    // The ground follows a straight line from 0.7 of the height at the left edge, so at x equal to
    // 0.4 of the width it lies at 0.84. Each tree then drops by up to a further 8%.
    const double ground = h * (0.7 + 0.35 * (x / w));
    Pine(painter, QPointF(x, ground + random.Uniform(0, 0.08) * h), random.Uniform(0.14, 0.3) * h,
         QColor(16 + random.Below(14), 38 + random.Below(16), 24 + random.Below(10)));
  }
  return photo;
}

}  // namespace stampora::art
