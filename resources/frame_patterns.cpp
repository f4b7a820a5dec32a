/*
 * Draws the frame panel's twelve patterns, each a W by H picture that is opaque toward the border
 * and clear in the middle. ShadeByPixel sets every pixel's alpha from a function, as the vignette
 * and the torn edge do. The rest paint paths with ArtPainter on NewArt, usually a full rectangle
 * with a window cut out of it. Many are then laid over a soft shadow, and FramePatterns pairs file
 * names with these functions without running them.
 */
#include "resources/frame_patterns.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>

#include "resources/tiling_noise.h"

namespace stampora::art {

namespace {

constexpr int W = PatternWidth, H = PatternHeight;
const QColor Paper(252, 251, 247);
// What shows through holes punched in a frame: the table it lies on.
const QColor Backdrop(44, 46, 50);

// Fills every pixel with the colour at the alpha the function gives (0..1).
QImage ShadeByPixel(const QColor& colour, const std::function<double(int x, int y)>& alphaAt) {
  // Written unpremultiplied so the one colour can take any alpha, then converted at the end;
  // alphaAt runs once for every pixel.
  QImage art(W, H, QImage::Format_ARGB32);
  for (int y = 0; y < H; ++y) {
    auto* row = reinterpret_cast<QRgb*>(art.scanLine(y));
    for (int x = 0; x < W; ++x) {
      const int alpha = static_cast<int>(std::lround(255 * std::clamp(alphaAt(x, y), 0.0, 1.0)));
      row[x] = qRgba(colour.red(), colour.green(), colour.blue(), alpha);
    }
  }
  return art.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Eases from 0 at from to 1 at to, flat at both ends; with from above to it steps down instead, as
// TornPaper uses it. For 0.72 to 1.42, a value of 1.07 gives t = 0.5 and a result of 0.5.
double SmoothStep(double from, double to, double value) {
  const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// How far in from the nearest side a pixel lies, and how far along that
// side (0..1), for edges that follow the picture's border.
struct EdgePlace {
  double Inwards;
  double Along;
  int Side;  // 0 top, 1 right, 2 bottom, 3 left
};

// min_element keeps the first of equal distances, so a pixel on a corner diagonal goes to the side
// listed first. For (10, 600) the distances are 600, 1589, 599 and 10, giving side 3, Inwards 10
// and Along 0.5.
EdgePlace PlaceOnEdge(int x, int y) {
  const double distances[] = {static_cast<double>(y), static_cast<double>(W - 1 - x), static_cast<double>(H - 1 - y),
                              static_cast<double>(x)};
  const int side = static_cast<int>(std::min_element(distances, distances + 4) - distances);
  const double along = side % 2 == 0 ? static_cast<double>(x) / W : static_cast<double>(y) / H;
  return {distances[side], along, side};
}

// The frame over a soft shadow of itself, cast a little down into the photo.
QImage CastingShadow(const QImage& frame, int blur, double opacity) { return WithShadow(frame, {0, 5}, blur, opacity); }

// A paper mat with a 48-pixel margin and a window rounded by 110, edged with a faint dark line.
QImage RoundedCorners() {
  QImage art = NewArt(W, H);
  {
    ArtPainter painter(&art);
    QPainterPath mat;
    mat.addRect(QRectF(0, 0, W, H));
    QPainterPath window;
    window.addRoundedRect(QRectF(48, 48, W - 96, H - 96), 110, 110);
    painter.fillPath(mat.subtracted(window), Paper);
    painter.setPen(QPen(QColor(0, 0, 0, 40), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(window);
  }
  return CastingShadow(art, 10, 0.3);
}

// dx and dy are fractions of width and height, so the darkening is elliptical. At the middle of a
// side d = 1, so t = 0.4, the step is 0.352 and the alpha is about 0.26; only the corners come
// near the full 0.92.
QImage Vignette() {
  return ShadeByPixel(QColor(8, 6, 4), [](int x, int y) {
    const double dx = (x + 0.5) / W - 0.5, dy = (y + 0.5) / H - 0.5;
    const double d = std::sqrt(dx * dx + dy * dy) * 2;  // 0 in the middle, about 1.4 in the corners
    return 0.92 * std::pow(SmoothStep(0.72, 1.42, d), 1.2);
  });
}

// There are twenty sprocket holes per band, every 80 pixels from x = 24. They are filled light
// first and the film is painted with them cut out, so they stay light; no shadow is added.
QImage FilmStrip() {
  QImage art = NewArt(W, H);
  {
    ArtPainter painter(&art);
    const double band = 150;
    QPainterPath film;
    film.addRect(QRectF(0, 0, W, H));
    QPainterPath picture;
    picture.addRoundedRect(QRectF(36, band, W - 72, H - 2 * band), 14, 14);
    QPainterPath holes;
    for (double x = 24; x + 50 < W; x += 80) {
      holes.addRoundedRect(QRectF(x, 40, 50, 70), 10, 10);
      holes.addRoundedRect(QRectF(x, H - 110, 50, 70), 10, 10);
    }
    // The sprocket holes show the light box the strip lies on.
    painter.fillPath(holes, QColor(246, 244, 236));
    painter.fillPath(film.subtracted(picture).subtracted(holes), QColor(22, 20, 18));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(236, 150, 40));
    painter.drawPath(FittedTextPath("STAMPORA 400", Font(Sans, 30, true), QRectF(120, band - 36, 260, 28)));
    painter.drawPath(FittedTextPath("24", Font(Sans, 30, true), QRectF(W - 220, band - 36, 60, 28)));
    painter.drawPath(FittedTextPath("\u25B8 24A", Font(Sans, 30, true), QRectF(W - 420, H - band + 8, 110, 28)));
  }
  return art;
}

// The window spans y = 150 to 1144. Twenty-one holes of radius 20 along y = 75 are filled with
// Backdrop before the paper is painted round them.
QImage PerforatedEdge() {
  QImage art = NewArt(W, H);
  {
    ArtPainter painter(&art);
    QPainterPath mat;
    mat.addRect(QRectF(0, 0, W, H));
    QPainterPath window;
    window.addRect(QRectF(56, 150, W - 112, H - 206));
    QPainterPath holes;
    for (double x = 80; x < W - 60; x += 72) holes.addEllipse(QPointF(x, 75), 20, 20);
    painter.fillPath(holes, Backdrop);
    painter.fillPath(mat.subtracted(window).subtracted(holes), Paper);
    painter.setPen(QPen(QColor(0, 0, 0, 50), 2, Qt::DashLine));
    painter.drawLine(QPointF(0, 120), QPointF(W, 120));
  }
  return CastingShadow(art, 8, 0.3);
}

// Two white outlines with no fill, 12 pixels thick inset by 46 and 4 thick inset by 74, over a
// closer and darker shadow than the mats get.
QImage DoubleRule() {
  QImage art = NewArt(W, H);
  {
    ArtPainter painter(&art);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 235), 12, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(46, 46, W - 92, H - 92));
    painter.setPen(QPen(QColor(255, 255, 255, 235), 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(74, 74, W - 148, H - 148));
  }
  return WithShadow(art, {2, 3}, 6, 0.55);
}

// A white border whose inner edge is torn: ragged at two scales, with a
// fibrous rim a shade darker.
QImage TornPaper() {
  const TilingNoise noise(44);
  QImage art = ShadeByPixel(Paper, [&noise](int x, int y) {
    const EdgePlace place = PlaceOnEdge(x, y);
    if (place.Inwards > 112) return 0.0;  // beyond the deepest tear
    // Each side samples the noise at Along plus a quarter per side, so the four sides get
    // different stretches of tear.
    const double offset = place.Side * 0.25;
    // The tear depth is 70 pixels plus a broad wobble weighted 28 and a fine one weighted 12.
    const double rag = 70 + 28 * noise.Fractal(place.Along + offset, 0.3, 8, 2) +
                       12 * noise.Fractal(place.Along + offset, 0.7, 96, 3);
    // The step runs downward: full paper up to rag - 1.5 and clear beyond rag + 1.5, which softens
    // the tear over 3 pixels.
    return SmoothStep(rag + 1.5, rag - 1.5, place.Inwards);
  });
  return CastingShadow(art, 9, 0.4);
}

// Borders are 70 pixels at the top and sides; the window ends at y = 950, leaving a 250-pixel
// strip below.
QImage Polaroid() {
  QImage art = NewArt(W, H);
  {
    ArtPainter painter(&art);
    QPainterPath card;
    card.addRect(QRectF(0, 0, W, H));
    QPainterPath window;
    window.addRect(QRectF(70, 70, W - 140, H - 70 - 250));
    QLinearGradient sheen(QPointF(0, 0), QPointF(W, H));
    sheen.setColorAt(0, QColor(253, 252, 248));
    sheen.setColorAt(1, QColor(240, 238, 230));
    painter.fillPath(card.subtracted(window), sheen);
    painter.setPen(QPen(QColor(0, 0, 0, 45), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(window);
  }
  return CastingShadow(art, 12, 0.35);
}

// A white brush stroke along each side: a body with a wavering inner edge,
// and the streaks of single bristles running on past it, thinning out.
QImage BrushStroke() {
  // Both seeds are fixed. The painter is unscoped, so end() must run before art is returned; no
  // shadow is added.
  const TilingNoise noise(55);
  Random random(56);
  QImage art = NewArt(W, H);
  ArtPainter painter(&art);
  for (int side = 0; side < 4; ++side) {
    const double length = side % 2 == 0 ? W : H;
    painter.save();
    // Each side drawn as if it were the top one.
    const QPointF origins[] = {{0, 0}, {W, 0}, {W, H}, {0, H}};
    painter.translate(origins[side]);
    painter.rotate(90.0 * side);
    QPainterPath body;
    // The body overhangs 40 pixels past both ends and past the edge, so neighbouring sides overlap
    // at the corners; its inner edge is sampled every 8 pixels.
    body.moveTo(-40, -40);
    for (double s = -40; s <= length + 40; s += 8)
      body.lineTo(s, 62 + 30 * noise.Fractal(s / length + side * 0.25, 0.2, 6, 3));
    body.lineTo(length + 40, -40);
    body.closeSubpath();
    painter.fillPath(body, Qt::white);
    // Depth runs from 70 to 180, leaning toward 70. Reach scales by 1.2 at depth 70 down to about
    // 0.41 at 180, so depth 70 with a draw of 0.5 gives the top side 1600 × 0.5 × 1.2 = 960
    // pixels.
    for (int i = 0; i < 420; ++i) {
      const double depth = 70 + 110 * std::pow(random.Uniform(0, 1), 1.5);
      const double reach = length * random.Uniform(0.15, 0.9) * (1.2 - (depth - 70) / 140);
      const double start = random.Uniform(-60, length - reach * 0.6);
      QPainterPath bristle;
      bristle.moveTo(start, depth);
      bristle.cubicTo(start + reach / 3, depth + random.Uniform(-5, 5), start + 2 * reach / 3,
                      depth + random.Uniform(-5, 5), start + reach, depth + random.Uniform(-4, 4));
      const QColor paint(255, 255, 255, static_cast<int>(255 * random.Uniform(0.45, 1)));
      painter.strokePath(bristle, QPen(paint, random.Uniform(1.5, 6), Qt::SolidLine, Qt::FlatCap));
    }
    painter.restore();
  }
  painter.end();
  return art;
}

// Circles of radius 22 every 64 pixels sit centred on the border, 25 along the top and bottom and
// 19 down each side. Only their inner halves show, as Backdrop.
QImage StampEdge() {
  QImage art = NewArt(W, H);
  {
    ArtPainter painter(&art);
    QPainterPath stamp;
    stamp.addRect(QRectF(0, 0, W, H));
    QPainterPath bites;
    const double r = 22, step = 64;
    for (double x = step / 2; x < W; x += step) {
      bites.addEllipse(QPointF(x, 0), r, r);
      bites.addEllipse(QPointF(x, H), r, r);
    }
    for (double y = step / 2; y < H; y += step) {
      bites.addEllipse(QPointF(0, y), r, r);
      bites.addEllipse(QPointF(W, y), r, r);
    }
    QPainterPath window;
    window.addRect(QRectF(80, 80, W - 160, H - 160));
    painter.fillPath(bites.intersected(stamp), Backdrop);
    painter.fillPath(stamp.subtracted(bites).subtracted(window), Paper);
    painter.setPen(QPen(QColor(120, 120, 120, 90), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(80, 80, W - 160, H - 160));
  }
  return CastingShadow(art, 8, 0.3);
}

QImage PhotoCorners() {
  QImage art = NewArt(W, H);
  {
    ArtPainter painter(&art);
    const double leg = 190;
    for (int corner = 0; corner < 4; ++corner) {
      painter.save();
      // Corners 0 to 3 map to (0,0), (W,0), (W,H) and (0,H); turning by 90 × corner lays both legs
      // along the edges that meet there.
      painter.translate(corner % 3 == 0 ? 0 : W, corner < 2 ? 0 : H);
      painter.rotate(90.0 * corner);
      QPainterPath mount;
      mount.moveTo(0, 0);
      mount.lineTo(leg, 0);
      mount.lineTo(0, leg);
      mount.closeSubpath();
      QLinearGradient sheen(QPointF(0, 0), QPointF(leg, leg));
      sheen.setColorAt(0, QColor(20, 20, 22));
      sheen.setColorAt(0.55, QColor(60, 60, 66));
      sheen.setColorAt(1, QColor(16, 16, 18));
      painter.fillPath(mount, sheen);
      painter.setPen(QPen(QColor(255, 255, 255, 50), 3));
      painter.drawLine(QPointF(leg - 8, 4), QPointF(4, leg - 8));
      painter.restore();
    }
  }
  return CastingShadow(art, 8, 0.45);
}

// A gilded moulding: each side shaded as if lit from the top left, with a
// bright lip on the inside.
QImage GildedFrame() {
  QImage art = NewArt(W, H);
  {
    ArtPainter painter(&art);
    const double band = 100;
    const QPolygonF outer({QPointF(0, 0), QPointF(W, 0), QPointF(W, H), QPointF(0, H)});
    const QPolygonF inner({QPointF(band, band), QPointF(W - band, band), QPointF(W - band, H - band),
                           QPointF(band, H - band)});
    const int brightness[] = {150, 85, 70, 125};  // top, right, bottom, left
    for (int side = 0; side < 4; ++side) {
      // Both polygons list their corners clockwise from the top left, so side i's trapezoid is
      // top, right, bottom and left in turn.
      QPolygonF trapezoid({outer[side], outer[(side + 1) % 4], inner[(side + 1) % 4], inner[side]});
      const QPointF edge = outer[side], in = inner[side];
      // The gradient crosses the band straight from the outer to the inner edge, (0, 0) to (0,
      // 100) for the top. QColor::lighter with a factor under 100 darkens, so the right and bottom
      // sides come out shaded.
      const QPointF across = side % 2 == 0 ? QPointF(edge.x(), in.y()) : QPointF(in.x(), edge.y());
      QLinearGradient gold(edge, across);
      const QColor base(214, 160, 52);
      gold.setColorAt(0, base.darker(160));
      gold.setColorAt(0.3, base.lighter(brightness[side]));
      gold.setColorAt(0.55, base.darker(130));
      gold.setColorAt(0.8, base.lighter(brightness[side] + 10));
      gold.setColorAt(1, base.darker(150));
      painter.setPen(Qt::NoPen);
      painter.setBrush(gold);
      painter.drawPolygon(trapezoid);
    }
    painter.setPen(QPen(QColor(255, 236, 170), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(inner);
    painter.setPen(QPen(QColor(90, 60, 14), 2));
    for (int i = 0; i < 4; ++i) painter.drawLine(outer[i], inner[i]);
  }
  return CastingShadow(art, 12, 0.5);
}

QImage Letterbox() {
  QImage art = NewArt(W, H);
  // Bars that leave the 2.39 : 1 picture of a cinema screen.
  const double bar = (H - W / 2.39) / 2;
  QPainter painter(&art);
  painter.fillRect(QRectF(0, 0, W, std::round(bar)), Qt::black);
  painter.fillRect(QRectF(0, H - std::round(bar), W, std::round(bar)), Qt::black);
  return art;
}

}  // namespace

// Names are paired with functions here; nothing is drawn until a caller runs one.
std::vector<Drawing> FramePatterns() {
  return {{"rounded_corners.vek", RoundedCorners}, {"vignette.vek", Vignette},
          {"film_strip.vek", FilmStrip},           {"perforated_edge.vek", PerforatedEdge},
          {"double_rule.vek", DoubleRule},         {"torn_paper.vek", TornPaper},
          {"polaroid.vek", Polaroid},              {"brush_stroke.vek", BrushStroke},
          {"stamp_edge.vek", StampEdge},           {"photo_corners.vek", PhotoCorners},
          {"gilded_frame.vek", GildedFrame},       {"letterbox.vek", Letterbox}};
}

}  // namespace stampora::art
