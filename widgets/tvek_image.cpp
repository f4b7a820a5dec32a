/*
 * Paints its stored picture and turns pointer enter, leave, press and release into signals.
 */
#include "widgets/tvek_image.h"

#include <QMouseEvent>
#include <QPainter>

namespace stampora {

TVekImage::TVekImage(QWidget* parent) : QWidget(parent) {}

void TVekImage::SetPicture(const QImage& picture) {
  Shown = picture;
  update();
}

void TVekImage::paintEvent(QPaintEvent*) {
  if (Shown.isNull()) return;
  QPainter painter(this);
  painter.drawImage(0, 0, Shown);
}

void TVekImage::enterEvent(QEnterEvent*) { emit OnMouseEnter(); }

void TVekImage::leaveEvent(QEvent*) { emit OnMouseLeave(); }

// Every button is reported with the position inside the widget. Receivers such as SpriteButton
// choose which buttons to act on.
void TVekImage::mousePressEvent(QMouseEvent* event) { emit OnMouseDown(event->button(), event->position().toPoint()); }

void TVekImage::mouseReleaseEvent(QMouseEvent* event) { emit OnMouseUp(event->button(), event->position().toPoint()); }

}  // namespace stampora
