#pragma once
// Button pictures for the tests: cells of one flat colour each.

#include <QColor>
#include <QImage>
#include <QPainter>

#include <vector>

namespace stampora::test {

// Cells side by side, each cellSize, in the given colours.
inline QImage SolidStrip(QSize cellSize, const std::vector<QColor>& colours) {
  QImage strip(cellSize.width() * static_cast<int>(colours.size()), cellSize.height(), QImage::Format_RGB888);
  QPainter painter(&strip);
  for (std::size_t i = 0; i < colours.size(); ++i)
    painter.fillRect(QRect(QPoint(static_cast<int>(i) * cellSize.width(), 0), cellSize), colours[i]);
  return strip;
}

// The colour of an image's middle pixel.
inline QColor Middle(const QImage& image) { return image.pixelColor(image.width() / 2, image.height() / 2); }

}  // namespace stampora::test
