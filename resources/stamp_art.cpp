/*
 * Builds the gallery's sticker-like pictures from Qt painter paths: outlined marks, rubber stamps,
 * round seals, rosettes, star bursts and price tags. Each picture is painted on a fresh canvas
 * inside a block, so the painter is destroyed before the image is worn, turned or shadowed. The
 * result then goes through ForGallery, which trims the image and scales its longer side to
 * GallerySize. Marks, rosettes, bursts and tags get a drop shadow from Lifted, while stamps and
 * seals are worn with WearLikeInk and turned instead. Seals take a callback that draws their
 * middle.
 */
#include "resources/stamp_art.h"

#include <QFontMetricsF>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace stampora::art {

QImage ForGallery(const QImage& art) { return WithLongerSide(Trimmed(art, 2), GallerySize); }

// The shadow is added before ForGallery, so the trimming and scaling include it.
QImage Lifted(const QImage& art) { return ForGallery(WithShadow(art, {5, 7}, 12, 0.35)); }

QImage OutlinedMark(const QPainterPath& shape, QSize canvas, const QColor& fill, const QColor& edge,
                    double edgeWidth) {
  QImage art = NewArt(canvas.width(), canvas.height());
  {
    ArtPainter painter(&art);
    // Round caps and joins keep a thick edge from spiking at the sharp corners of letters.
    painter.setPen(QPen(edge, edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(shape);
  }
  return Lifted(art);
}

QImage RubberStamp(const QString& word, const StampInk& ink, const QString& smallLine) {
  const QFont wordFont = Font(SansCondensed, 120, true);
  QPainterPath wordPath;
  wordPath.addText(0, 0, wordFont, word);
  const double wordWidth = wordPath.boundingRect().width();
  // The word is measured at the unfitted 120 font and the box is made 120 wider. A word path 400
  // wide gives a 520 by 190 box on a 560 by 230 canvas, with a margin of 20 on each side.
  const double width = wordWidth + 120;
  const double height = smallLine.isEmpty() ? 190 : 250;
  QImage stamp = NewArt(static_cast<int>(width + 40), static_cast<int>(height + 40));
  {
    ArtPainter painter(&stamp);
    painter.setBrush(Qt::NoBrush);
    const QRectF outer(20, 20, width, height);
    painter.setPen(QPen(ink.Ink, 12));
    // The thick rim is inset 6 from the box and the thin rim 24, so the two never touch.
    painter.drawRoundedRect(outer.adjusted(6, 6, -6, -6), 18, 18);
    painter.setPen(QPen(ink.Ink, 4));
    painter.drawRoundedRect(outer.adjusted(24, 24, -24, -24), 8, 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink.Ink);
    // The word box leaves 50 on each side and starts 40 below the top. It is 110 high, and
    // FittedTextPath fits the word into it.
    const QRectF wordBox(outer.left() + 50, outer.top() + 40, width - 100, 110);
    painter.drawPath(FittedTextPath(word, wordFont, wordBox));
    if (!smallLine.isEmpty()) {
      // The divider at 165 and the small line at 180 fit only the 250-high variant chosen above.
      painter.fillRect(QRectF(outer.left() + 60, outer.top() + 165, width - 120, 4), ink.Ink);
      const QRectF lineBox(outer.left() + 60, outer.top() + 180, width - 120, 36);
      painter.drawPath(FittedTextPath(smallLine, Font(Sans, 38, true), lineBox));
    }
  }
  // Wear is applied before turning, so the worn patches turn with the stamp.
  WearLikeInk(stamp, ink.Seed, ink.Wear);
  return ForGallery(Turned(stamp, ink.Tilt));
}

QImage RoundSeal(const QString& top, const QString& bottom, const StampInk& ink,
                 const std::function<void(ArtPainter&)>& middle) {
  const int size = 640;
  const QPointF centre(size / 2.0, size / 2.0);
  QImage seal = NewArt(size, size);
  {
    ArtPainter painter(&seal);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink.Ink, 14));
    painter.drawEllipse(centre, 290, 290);
    painter.setPen(QPen(ink.Ink, 5));
    painter.drawEllipse(centre, 266, 266);
    // Rings are drawn at radii 290, 266 and 190, and the ring text lies between the outer pair and
    // the inner one.
    painter.drawEllipse(centre, 190, 190);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink.Ink);
    const QFont ringFont = Font(Sans, 50, true);
    painter.drawPath(ArcText(top, ringFont, centre, 210, 0, false, 4));
    painter.drawPath(ArcText(bottom, ringFont, centre, 250, 0, true, 4));
    // Two stars sit left and right at radius 228 and separate the top text from the bottom text.
    painter.drawPath(StarPath(centre + QPointF(-228, 0), 20, 8));
    painter.drawPath(StarPath(centre + QPointF(228, 0), 20, 8));
    // save and restore keep the callback's transform, pen and brush from leaking out. Inside the
    // callback one unit is 170 pixels from the centre, so drawings within -1 to 1 stay inside the
    // 190 ring.
    painter.save();
    painter.translate(centre);
    painter.scale(170, 170);
    middle(painter);
    painter.restore();
  }
  WearLikeInk(seal, ink.Seed, ink.Wear);
  return ForGallery(Turned(seal, ink.Tilt));
}

std::function<void(ArtPainter&)> SealWord(const QString& word, const QColor& ink, double height) {
  return [word, ink, height](ArtPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPath(FittedTextPath(word, Font(SansCondensed, 200, true), QRectF(-0.92, -height / 2, 1.84, height)));
  };
}

QImage Rosette(const QString& line1, const QString& line2, const QColor& ribbon) {
  const int size = 640;
  const QPointF centre(size / 2.0, 250);
  QImage art = NewArt(size, size);
  {
    ArtPainter painter(&art);
    // Two tails, cut with a notch, behind the rosette.
    for (const int side : {-1, 1}) {
      QPainterPath tail;
      tail.moveTo(centre + QPointF(side * 40, 60));
      tail.lineTo(centre + QPointF(side * 140, 330));
      tail.lineTo(centre + QPointF(side * 95, 300));
      tail.lineTo(centre + QPointF(side * 60, 350));
      tail.lineTo(centre + QPointF(side * -30, 90));
      tail.closeSubpath();
      painter.setPen(QPen(ribbon.darker(140), 3));
      painter.setBrush(VerticalGradient(QRectF(0, centre.y(), size, 360), ribbon, ribbon.darker(130)));
      painter.drawPath(tail);
    }
    QPainterPath scallops;
    // Winding fill lets the 28 overlapping bumps and the central disc fill as one shape.
    // simplified() then turns them into a single outline, so the pen strokes only the outer
    // scalloped edge and not every circle.
    scallops.setFillRule(Qt::WindingFill);
    const int bumps = 28;
    for (int i = 0; i < bumps; ++i) {
      // The bump centres sit on radius 200, one every 360/28 degrees, about 12.9, starting
      // straight up.
      const double a = 2 * std::numbers::pi * i / bumps;
      scallops.addEllipse(centre + QPointF(200 * std::sin(a), -200 * std::cos(a)), 36, 36);
    }
    scallops.addEllipse(centre, 205, 205);
    scallops = scallops.simplified();
    QRadialGradient gold(centre - QPointF(60, 80), 300);
    gold.setColorAt(0, QColor(255, 240, 170));
    gold.setColorAt(0.55, QColor(232, 180, 48));
    gold.setColorAt(1, QColor(176, 120, 20));
    painter.setPen(QPen(QColor(130, 86, 10), 4));
    painter.setBrush(gold);
    painter.drawPath(scallops);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(150, 100, 16), 5));
    painter.drawEllipse(centre, 165, 165);
    painter.setPen(QPen(QColor(255, 246, 200), 3));
    painter.drawEllipse(centre, 155, 155);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(110, 66, 6));
    const QRectF firstLine(centre - QPointF(130, 80), QSizeF(260, 84));
    const QRectF secondLine(centre + QPointF(-120, 18), QSizeF(240, 56));
    painter.drawPath(FittedTextPath(line1, Font(SansCondensed, 120, true), firstLine));
    painter.drawPath(FittedTextPath(line2, Font(SansCondensed, 80, true), secondLine));
    painter.drawPath(StarPath(centre + QPointF(0, 112), 22, 9));
  }
  return Lifted(art);
}

QImage StarBurst(const QString& line1, const QString& line2, const QColor& light, const QColor& dark) {
  const int size = 640;
  const QPointF centre(size / 2.0, size / 2.0);
  QImage art = NewArt(size, size);
  {
    ArtPainter painter(&art);
    QRadialGradient fill(centre - QPointF(70, 90), 340);
    fill.setColorAt(0, light.lighter(125));
    fill.setColorAt(0.6, light);
    fill.setColorAt(1, dark);
    painter.setPen(QPen(dark.darker(130), 4));
    painter.setBrush(fill);
    painter.drawPath(StarPath(centre, 290, 240, 20));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 5, Qt::DashLine));
    painter.drawEllipse(centre, 205, 205);
    painter.setPen(QPen(QColor(0, 0, 0, 90), 10));
    painter.setBrush(Qt::white);
    // The first line is drawn twice. The first pass uses a 10-wide translucent black pen as an
    // outline; the second pass, without a pen, lets the white fill cover the inner half of that
    // stroke.
    const QPainterPath first =
        FittedTextPath(line1, Font(SansCondensed, 200, true), QRectF(centre.x() - 170, centre.y() - 120, 340, 150));
    painter.drawPath(first);
    painter.setPen(Qt::NoPen);
    painter.drawPath(first);
    if (!line2.isEmpty()) {
      painter.drawPath(
          FittedTextPath(line2, Font(Sans, 80, true), QRectF(centre.x() - 150, centre.y() + 50, 300, 70)));
    }
  }
  // Turning happens before Lifted, so the shadow's offset is not rotated with the art.
  return Lifted(Turned(art, -12));
}

QImage PriceTag(const QString& line1, const QString& line2, const QColor& colour) {
  QImage art = NewArt(700, 420);
  {
    ArtPainter painter(&art);
    QPainterPath tag;
    tag.moveTo(180, 80);
    tag.lineTo(640, 80);
    tag.quadTo(670, 80, 670, 110);
    tag.lineTo(670, 330);
    tag.quadTo(670, 360, 640, 360);
    tag.lineTo(180, 360);
    // The tag's point is at the left, at (60, 220), and the right corners are rounded with
    // quadratic curves.
    tag.lineTo(60, 220);
    tag.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(145, 220), 24, 24);
    painter.setPen(QPen(colour.darker(150), 4));
    painter.setBrush(VerticalGradient(QRectF(0, 80, 1, 280), colour.lighter(120), colour.darker(115)));
    // The hole is cut out of the path, so the photo shows through it.
    painter.drawPath(tag.subtracted(hole));
    painter.setPen(QPen(QColor(255, 255, 255, 190), 4, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    QTransform inset;
    // Translating, scaling and translating back scales the dashed inset about (375, 220) and not
    // about the origin.
    inset.translate(375, 220);
    inset.scale(0.9, 0.84);
    inset.translate(-375, -220);
    painter.drawPath(inset.map(tag).subtracted(hole));
    painter.setPen(QPen(QColor(120, 90, 60), 6, Qt::SolidLine, Qt::RoundCap));
    // drawArc takes angles in sixteenths of a degree: this arc starts at 100 degrees and spans
    // 120, to the left of the hole.
    painter.drawArc(QRectF(60, 120, 200, 200), 100 * 16, 120 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(FittedTextPath(line1, Font(SansCondensed, 160, true), QRectF(220, 110, 420, 140)));
    if (!line2.isEmpty())
      painter.drawPath(FittedTextPath(line2, Font(Sans, 70, true), QRectF(220, 265, 420, 64)));
  }
  return Lifted(Turned(art, -10));
}

}  // namespace stampora::art
