/*
 * Drawing helpers shared by every shipped picture. Pictures are premultiplied ARGB canvases from
 * NewArt, painted by ArtPainter with antialiasing. Text becomes QPainterPath outlines placed by
 * its ink box or along a circle. Shadows and halos reduce a picture to its alpha, blur it with
 * repeated box passes and recolour it. WearLikeInk, Turned, Trimmed and WithLongerSide reshape
 * finished pictures. Random wraps a seeded mt19937 so numbers repeat from run to run.
 */
#include "resources/art_kit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "resources/tiling_noise.h"

namespace stampora::art {

namespace {

// One box pass over a plane of bytes, along its rows (step 1, `lines` rows
// of `length`) or down its columns (step = width): reads `from`, writes `to`.
// Bytes beyond the plane count as 0.
void BoxPass(const std::uint8_t* from, std::uint8_t* to, int length, int lines, std::size_t step,
             std::size_t lineStep, int radius) {
  // The running sum is primed with the first `radius` samples. Each step then adds sample i +
  // radius, writes the rounded mean and drops sample i − radius, so output i averages i − r .. i +
  // r. For radius 1 over 0, 30, 60, the first output is (0 + 30 + 1) / 3 = 10.
  const int window = 2 * radius + 1;
  for (int line = 0; line < lines; ++line) {
    const std::uint8_t* in = from + line * lineStep;
    std::uint8_t* out = to + line * lineStep;
    int sum = 0;
    for (int i = 0; i < std::min(radius, length); ++i) sum += in[i * step];
    for (int i = 0; i < length; ++i) {
      if (i + radius < length) sum += in[(i + radius) * step];
      out[i * step] = static_cast<std::uint8_t>((sum + window / 2) / window);
      if (i - radius >= 0) sum -= in[(i - radius) * step];
    }
  }
}

// Three box passes each way: close to a Gaussian blur.
void BlurPlane(std::vector<std::uint8_t>& plane, int w, int h, int radius) {
  std::vector<std::uint8_t> scratch(plane.size());
  // Each pass uses half the requested radius, but at least 1. Radius 6 gives windows of 7, and
  // three rounds of two passes each spread roughly as far as a radius-6 blur.
  const int passRadius = std::max(1, radius / 2);
  for (int pass = 0; pass < 3; ++pass) {
    // Rows go into scratch, then columns come back into plane, so plane holds the result after
    // every round.
    BoxPass(plane.data(), scratch.data(), w, h, 1, static_cast<std::size_t>(w), passRadius);
    BoxPass(scratch.data(), plane.data(), h, w, static_cast<std::size_t>(w), 1, passRadius);
  }
}

// The picture's coverage as a flat colour.
QImage Silhouette(const QImage& picture, const QColor& colour) {
  QImage shape = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&shape);
  // SourceIn keeps each pixel's coverage and replaces its colour. The result alpha is the colour's
  // alpha times the picture's alpha.
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(shape.rect(), colour);
  return shape;
}

}  // namespace

QImage NewArt(int width, int height) {
  QImage art(width, height, QImage::Format_ARGB32_Premultiplied);
  art.fill(Qt::transparent);
  return art;
}

ArtPainter::ArtPainter(QImage* art) : QPainter(art) {
  setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

QFont Font(const char* family, double pixelSize, bool bold, bool italic) {
  QFont font(family);
  // The pixel size is rounded and kept at 1 or more: 0.4 becomes 1.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  font.setBold(bold);
  font.setItalic(italic);
  // Outlines as designed, the same on every screen.
  font.setHintingPreference(QFont::PreferNoHinting);
  // Without font merging, Qt does not borrow glyphs for missing characters from other fonts.
  font.setStyleStrategy(QFont::NoFontMerging);
  // A missing family would be replaced by another without a word, and the
  // pictures would then differ from one machine to the next.
  if (QFontInfo(font).family() != font.family())
    throw std::runtime_error(std::string("the font family \"") + family +
                             "\" is not installed (scripts/install-deps installs it).");
  return font;
}

QPainterPath TextPath(const QString& text, const QFont& font, QPointF centre) {
  QPainterPath path;
  // addText puts the baseline at y = 0. Centring uses the outline's own bounding box, so it
  // follows the ink and not the font's ascent and descent.
  path.addText(0, 0, font, text);
  const QRectF ink = path.boundingRect();
  return path.translated(centre - ink.center());
}

QPainterPath FittedTextPath(const QString& text, const QFont& font, const QRectF& box) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF ink = path.boundingRect();
  // The scale is capped at 1, so text only shrinks. Ink 200 wide in a box 100 wide gives 0.5.
  const double scale = std::min({1.0, box.width() / ink.width(), box.height() / ink.height()});
  QTransform fit;
  // QTransform applies these steps to points in reverse order. Each point is first moved so the
  // ink centre is at the origin, then scaled, then moved to the box centre.
  fit.translate(box.center().x(), box.center().y());
  fit.scale(scale, scale);
  fit.translate(-ink.center().x(), -ink.center().y());
  return fit.map(path);
}

QPainterPath ArcText(const QString& text, const QFont& font, QPointF centre, double radius, double atDegrees,
                     bool alongBottom, double letterSpacing) {
  const QFontMetricsF metrics(font);
  std::vector<double> advances;
  double total = 0;
  for (const QChar character : text) {
    // Every advance includes the spacing. The total drops one spacing because nothing follows the
    // last letter.
    advances.push_back(metrics.horizontalAdvance(character) + letterSpacing);
    total += advances.back();
  }
  total -= letterSpacing;
  // Turns arc length into degrees on the circle. At radius 100 a half turn is about 314 px, so
  // each pixel is about 0.573°.
  const double degreesPerPixel = 180 / (std::numbers::pi * radius);
  QPainterPath path;
  double along = 0;
  for (int i = 0; i < text.size(); ++i) {
    // The angular offset of this letter's middle from the middle of the whole text. It is negative
    // for letters in the first half.
    const double middle = (along + advances[i] / 2 - total / 2) * degreesPerPixel;
    QPainterPath glyph;
    // The glyph is centred horizontally on the origin with its baseline at y = 0, so the rotation
    // below turns it about its own foot.
    glyph.addText(-metrics.horizontalAdvance(text[i]) / 2, 0, font, QString(text[i]));
    QTransform place;
    place.translate(centre.x(), centre.y());
    if (alongBottom) {
      // Subtracting the offset makes later letters move anticlockwise round the bottom, so they
      // run left to right below the centre.
      place.rotate(atDegrees - middle);
      place.translate(0, radius);
    } else {
      place.rotate(atDegrees + middle);
      place.translate(0, -radius);
    }
    path.addPath(place.map(glyph));
    along += advances[i];
  }
  return path;
}

QPointF Polar(QPointF centre, double radius, double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  // 0° points up because screen y grows downward; 90° points right. From centre (0, 0), radius 10
  // at 90° gives (10, 0).
  return {centre.x() + radius * std::sin(a), centre.y() - radius * std::cos(a)};
}

QPainterPath StrokeOutline(const QPainterPath& line, double width, Qt::PenCapStyle cap) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(cap);
  stroker.setJoinStyle(Qt::RoundJoin);
  QPainterPath outline = stroker.createStroke(line);
  outline.setFillRule(Qt::WindingFill);
  // The raw stroke can overlap itself at joins. Winding fill plus simplified() merges it into one
  // non-overlapping outline.
  return outline.simplified();
}

QPainterPath StarPath(QPointF centre, double outerRadius, double innerRadius, int points, double turnDegrees) {
  QPainterPath path;
  // There are 2 × points corners, alternating between the outer radius (even i) and the inner
  // radius (odd i), each 180 / points degrees apart. Five points gives 36° steps, starting with an
  // outer tip at turnDegrees.
  for (int i = 0; i < 2 * points; ++i) {
    const QPointF point = Polar(centre, i % 2 == 0 ? outerRadius : innerRadius, turnDegrees + i * 180.0 / points);
    if (i == 0) {
      path.moveTo(point);
    } else {
      path.lineTo(point);
    }
  }
  path.closeSubpath();
  return path;
}

QPainterPath HeartPath(const QRectF& box) {
  const double x = box.left(), y = box.top(), w = box.width(), h = box.height();
  QPainterPath path;
  // The heart starts at the dip between the lobes, 26% down. It runs over the left lobe to the
  // bottom point and back over the right lobe.
  path.moveTo(x + w * 0.5, y + h * 0.26);
  path.cubicTo(x + w * 0.5, y + h * 0.05, x + w * 0.05, y - h * 0.04, x + w * 0.02, y + h * 0.3);
  path.cubicTo(x - w * 0.01, y + h * 0.55, x + w * 0.3, y + h * 0.72, x + w * 0.5, y + h);
  path.cubicTo(x + w * 0.7, y + h * 0.72, x + w * 1.01, y + h * 0.55, x + w * 0.98, y + h * 0.3);
  path.cubicTo(x + w * 0.95, y - h * 0.04, x + w * 0.5, y + h * 0.05, x + w * 0.5, y + h * 0.26);
  path.closeSubpath();
  return path;
}

QBrush VerticalGradient(const QRectF& over, const QColor& top, const QColor& bottom) {
  // The gradient runs from top-left to bottom-left, so the colour changes with y only.
  QLinearGradient gradient(over.topLeft(), over.bottomLeft());
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  return gradient;
}

QImage SoftSilhouette(const QImage& picture, const QColor& colour, int blurRadius) {
  // Alpha is the same in premultiplied and straight form, so it can be read without converting
  // further.
  const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int w = source.width(), h = source.height();
  std::vector<std::uint8_t> alpha(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    for (int x = 0; x < w; ++x) alpha[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>(qAlpha(row[x]));
  }
  if (blurRadius > 0) BlurPlane(alpha, w, h, blurRadius);
  QImage shadow(w, h, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(shadow.scanLine(y));
    for (int x = 0; x < w; ++x) {
      // The blurred coverage is scaled by the colour's alpha with integer division: coverage 200
      // with alpha 128 gives 100.
      const int a = alpha[static_cast<std::size_t>(y) * w + x] * colour.alpha() / 255;
      // The canvas is premultiplied, so each pixel must be premultiplied before it is stored.
      row[x] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), a));
    }
  }
  return shadow;
}

QImage WithShadow(const QImage& picture, QPointF offset, int blurRadius, double opacity) {
  const QImage shadow =
      SoftSilhouette(picture, QColor(0, 0, 0, static_cast<int>(std::lround(255 * opacity))), blurRadius);
  QImage result = NewArt(picture.width(), picture.height());
  ArtPainter painter(&result);
  // The shadow is drawn first so the picture covers it. Any part shifted past the canvas edge is
  // cut off, because the canvas keeps the picture's size.
  painter.drawImage(offset, shadow);
  painter.drawImage(0, 0, picture);
  return result;
}

QImage WithHalo(const QImage& picture, const QColor& colour, int width) {
  const QImage shape = Silhouette(picture, colour);
  QImage halo = NewArt(picture.width(), picture.height());
  {
    QPainter painter(&halo);
    // 24 copies, 15° apart on a circle of radius `width`, plus one copy in place, thicken the
    // shape by about `width` pixels all round.
    const int steps = 24;
    for (int i = 0; i < steps; ++i) {
      const double angle = 2 * std::numbers::pi * i / steps;
      painter.drawImage(QPointF(width * std::cos(angle), width * std::sin(angle)), shape);
    }
    painter.drawImage(0, 0, shape);
  }
  // The thickened shape is softened with radius 2 before the picture is drawn over it.
  halo = SoftSilhouette(halo, colour, 2);
  ArtPainter painter(&halo);
  painter.drawImage(0, 0, picture);
  return halo;
}

// engine_() gives 0 .. 2^32 − 1, so dividing by 2^32 stays below 1 and `high` is never returned.
// Uniform(2, 4) at 2^31 gives 3.
double Random::Uniform(double low, double high) { return low + (high - low) * (engine_() / 4294967296.0); }

// Requires count > 0, since count 0 would be a modulo by zero.
int Random::Below(int count) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(count)); }

void WearLikeInk(QImage& picture, std::uint32_t seed, double wear) {
  // Premultiplied pixels let all four channels be scaled by the same factor and still form a valid
  // pixel.
  if (picture.format() != QImage::Format_ARGB32_Premultiplied)
    picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const TilingNoise noise(seed);
  const int w = picture.width(), h = picture.height();
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < w; ++x) {
      // Noise coordinates run from 0 to 1 across the picture, so the pattern stretches with the
      // picture's size.
      const double u = static_cast<double>(x) / w, v = static_cast<double>(y) / h;
      // Broad patches of thin ink, and fine specks where none took.
      const double patches = noise.Fractal(u, v, 6, 3);
      const double specks = noise.Fractal(u * 1.0, v * 1.0, 48, 2);
      // Patches up to 0.45 keep full ink; above that the ink falls linearly until about 0.905.
      // With wear 0.5 and patches 0.7, (0.25 × 2.2) = 0.55, so keep = 0.725.
      double keep = 1 - wear * std::clamp((patches - 0.45) * 2.2, 0.0, 1.0);
      // A larger wear lowers the speck threshold: at wear 1, specks above 0.82 keep only 15% of
      // their ink.
      if (specks > 1 - 0.18 * wear) keep *= 0.15;
      const QRgb p = row[x];
      // Scaling colour and alpha together fades the pixel without changing its hue.
      const auto scale = [&](int c) { return static_cast<int>(std::lround(c * keep)); };
      row[x] = qRgba(scale(qRed(p)), scale(qGreen(p)), scale(qBlue(p)), scale(qAlpha(p)));
    }
  }
}

QImage Turned(const QImage& picture, double degrees) {
  QTransform turn;
  turn.rotate(degrees);
  // The bounding box of the turned rectangle. 100×50 turned 90° gives 50×100; turned 45° it is
  // about 106.07 square, which ceil makes 107×107.
  const QRectF bounds = turn.mapRect(QRectF(picture.rect()));
  QImage result = NewArt(static_cast<int>(std::ceil(bounds.width())), static_cast<int>(std::ceil(bounds.height())));
  ArtPainter painter(&result);
  // The painter's origin moves to the canvas centre before rotating, and the picture is drawn
  // centred on that origin, so it turns about its own centre.
  painter.translate(result.width() / 2.0, result.height() / 2.0);
  painter.rotate(degrees);
  painter.drawImage(QPointF(-picture.width() / 2.0, -picture.height() / 2.0), picture);
  return result;
}

QImage Trimmed(const QImage& picture, int margin) {
  // The bounds start inverted so the first covered pixel sets them; right stays −1 only if nothing
  // is covered.
  int left = picture.width(), right = -1, top = picture.height(), bottom = -1;
  for (int y = 0; y < picture.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      if (qAlpha(row[x]) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  // A fully clear picture comes back unchanged, not shrunk to nothing.
  if (right < 0) return picture;
  // A QRect built from two points includes both, so left 10 and right 19 give width 10. A margin
  // of 4 then gives width 18. Margin beyond the picture stays transparent from NewArt.
  const QRect box = QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-margin, -margin, margin, margin);
  QImage result = NewArt(box.width(), box.height());
  QPainter painter(&result);
  // Drawing at minus the box's top-left moves the box corner to (0, 0).
  painter.drawImage(-box.topLeft(), picture);
  return result;
}

QImage WithLongerSide(const QImage& picture, int size) {
  const Qt::AspectRatioMode keep = Qt::KeepAspectRatio;
  // KeepAspectRatio fits the picture inside size × size: 400×200 at size 100 gives 100×50. The
  // result is converted back to premultiplied ARGB for painting.
  return picture.scaled(size, size, keep, Qt::SmoothTransformation)
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace stampora::art
