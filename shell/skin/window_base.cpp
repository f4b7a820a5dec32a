/*
 * Paints window backgrounds and the product's mark with QPainter. DrawWindowBase fills a fresh
 * RGB32 image with the surface colour. It then has DrawTitleBand lay a gradient band holding the
 * mark from DrawLogo and the title, and last strokes a rounded hairline edge over the band and
 * body. DrawPanel and DrawLogo paint into a caller's painter, saving and restoring it so the
 * caller's pen, brush and hints come back unchanged.
 */
#include "shell/skin/window_base.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "shell/skin/glyph.h"
#include "shell/skin/skin_style.h"

namespace stampora::skin {
namespace {

void DrawTitleBand(QPainter& painter, int width, int height, const QString& title) {
  QLinearGradient band(0, 0, 0, height);
  band.setColorAt(0, TitleTop);
  band.setColorAt(1, TitleBottom);
  painter.fillRect(QRect(0, 0, width, height), band);
  // The mark is at most 22 pixels and shrinks to leave 5 pixels above and below. A 24-pixel band
  // gives a 14-pixel mark at y 5. The title starts 8 pixels right of the mark (12 + mark + 8) and
  // stops 20 pixels short of the right edge.
  const double mark = std::min(22, height - 10);
  DrawLogo(painter, QRectF(12, (height - mark) / 2, mark, mark));
  painter.setPen(TitleInk);
  painter.setFont(SkinFont(14, QFont::DemiBold));
  painter.drawText(QRectF(20 + mark, 0, width - 40 - mark, height), Qt::AlignLeft | Qt::AlignVCenter, title);
}

}  // namespace

QImage DrawWindowBase(QSize size, int titleHeight, const QString& title) {
  QImage base(size, QImage::Format_RGB32);
  base.fill(Surface);
  QPainter painter(&base);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  if (titleHeight > 0) DrawTitleBand(painter, size.width(), titleHeight, title);
  painter.setPen(QPen(Line, 1));
  painter.setBrush(Qt::NoBrush);
  // Stroked after the title band so that the edge lies over the band's corners as well as the
  // body.
  painter.drawRoundedRect(QRectF(1.5, 1.5, size.width() - 2, size.height() - 2), 4, 4);
  return base;
}

void DrawPanel(QPainter& painter, const QRectF& box) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Line, 1));
  painter.setBrush(Panel);
  // The half-pixel inset puts the 1-pixel pen on whole pixels just inside box, so the frame stays
  // sharp and within the given box.
  painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  painter.restore();
}

void DrawLogo(QPainter& painter, const QRectF& box) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient tile(box.topLeft(), box.bottomRight());
  tile.setColorAt(0, AccentHover);
  tile.setColorAt(1, AccentPressed);
  painter.setPen(Qt::NoPen);
  painter.setBrush(tile);
  painter.drawRoundedRect(box, box.width() * 0.22, box.width() * 0.22);

  // The stamp: a white square whose edges are bitten by small round holes.
  const QRectF stamp = box.adjusted(box.width() * 0.2, box.height() * 0.2, -box.width() * 0.2, -box.height() * 0.2);
  QPainterPath paper;
  paper.addRect(stamp);
  const int holes = 4;
  // Each edge gets holes + 1 = 5 hole centres at 0, 1/4 … 1 of its length, so every corner also
  // gets a hole. For a 12-pixel stamp the radius is 12 / 4 / 3.2 = 0.9375.
  const double radius = stamp.width() / holes / 3.2;
  QPainterPath bites;
  for (int i = 0; i <= holes; ++i) {
    const double along = static_cast<double>(i) / holes;
    const double x = stamp.left() + stamp.width() * along;
    const double y = stamp.top() + stamp.height() * along;
    for (QPointF centre : {QPointF(x, stamp.top()), QPointF(x, stamp.bottom()), QPointF(stamp.left(), y),
                           QPointF(stamp.right(), y)})
      bites.addEllipse(centre, radius, radius);
  }
  painter.setBrush(Qt::white);
  // Subtracting the circles cuts a half-round bite from each edge point and a quarter from each
  // corner, giving the perforated outline.
  painter.drawPath(paper.subtracted(bites));
  const QRectF picture = stamp.adjusted(stamp.width() * 0.2, stamp.height() * 0.2, -stamp.width() * 0.2, -stamp.height() * 0.2);
  // The inner picture glyph is drawn only on tiles at least 30 wide, so the title band's mark (at
  // most 22) is never given one.
  if (box.width() >= 30) DrawGlyph(painter, Glyph::Picture, picture, Accent);
  painter.restore();
}

}  // namespace stampora::skin
