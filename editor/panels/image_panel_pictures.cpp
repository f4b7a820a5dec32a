/*
 * Shows the watermark picture the image panel edits, scaled into the box with its own proportions
 * on white, and passes a left double-click to whatever OnDoubleClick holds. InvertColours flips a
 * picture's colours byte by byte, in place.
 */
#include "editor/panels/image_panel_pictures.h"

#include <QMouseEvent>
#include <QPainter>

#include "engine/fit_rectangle.h"
#include "engine/placement.h"
#include "platform/canvas/surface_image.h"

namespace stampora {

void InvertColours(Surface& picture) {
  // Three bytes a pixel: only each row's first Width*3 bytes are flipped, and any bytes a row
  // holds past them are left as they were.
  const int bytes = picture.Width() * 3;
  for (int y = 0; y < picture.Height(); ++y) {
    std::uint8_t* row = picture.Row(y);
    for (int i = 0; i < bytes; ++i) row[i] = static_cast<std::uint8_t>(~row[i]);
  }
}

WatermarkPictureBox::WatermarkPictureBox(const Surface& picture, QWidget& panel) : QWidget(&panel), Picture(picture) {}

// The picture's own proportions decide the rectangle it is drawn in, on white.
void WatermarkPictureBox::paintEvent(QPaintEvent*) {
  // An empty picture leaves the box unpainted, not even white.
  if (Picture.Empty()) return;
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  const PixelArea fit = FitRectangle(Picture.Width(), Picture.Height(), width(), height());
  // A fitted rectangle with no area leaves the box white, and nothing is resized.
  if (fit.Empty()) return;
  const Surface shown = SmoothResized(Picture, fit.Right - fit.Left, fit.Bottom - fit.Top);
  painter.drawImage(QPoint(fit.Left, fit.Top), WrapSurface(shown));
}

void WatermarkPictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
  // Only the left button, and only when a handler is set; any other double-click does nothing.
  if (event->button() == Qt::LeftButton && OnDoubleClick) OnDoubleClick();
}

}  // namespace stampora
