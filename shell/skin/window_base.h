#pragma once
// What every window's background starts from, and the product's mark.

#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

namespace stampora::skin {

// The body in the surface colour with a hairline edge, and a title band of
// the given height with the mark and the title (no band for height 0).
QImage DrawWindowBase(QSize size, int titleHeight, const QString& title);

// A white panel with a hairline frame, for lists, previews and grids.
void DrawPanel(QPainter& painter, const QRectF& box);

// The product's mark: a stamp with perforated edges on a blue tile.
void DrawLogo(QPainter& painter, const QRectF& box);

}  // namespace stampora::skin
