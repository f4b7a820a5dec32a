#include "resources/default_watermark.h"

#include "resources/art_kit.h"
#include "resources/symbol_paths.h"

namespace stampora::art {

// A round emblem, white with a dark rim: the program's name along a ring
// around a camera's iris. It reads on light and dark photos alike, and its
// soft shadow shows what the mask does.
QImage DrawDefaultWatermark() {
  const int size = 480;
  const QPointF centre(size / 2.0, size / 2.0);
  const auto ring = [&centre](double outer, double inner) {
    QPainterPath disc, hole;
    disc.addEllipse(centre, outer, outer);
    hole.addEllipse(centre, inner, inner);
    return disc.subtracted(hole);
  };
  QPainterPath emblem = ring(214, 202)
                            .united(ring(140, 132))
                            .united(ArcText("STAMPORA", Font(Sans, 44, true), centre, 152, 0, false, 10))
                            .united(ArcText("WATERMARK", Font(Sans, 34, true), centre, 190, 0, true, 8))
                            .united(StarPath(centre + QPointF(-172, 0), 12, 5))
                            .united(StarPath(centre + QPointF(172, 0), 12, 5))
                            .united(AperturePath(centre, 112, 6));

  QImage art = NewArt(size, size);
  {
    ArtPainter painter(&art);
    painter.setPen(QPen(QColor(20, 24, 32, 220), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(255, 255, 255, 240));
    painter.drawPath(emblem);
  }
  return Trimmed(WithShadow(art, {4, 5}, 10, 0.45), 2);
}

}  // namespace stampora::art
