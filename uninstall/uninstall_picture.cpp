/*
 * Paints the uninstaller's 32 by 32 icon into a transparent pixmap: a framed photo with sky, hills
 * and a pale disc, then a red circle with a white cross, drawn last so that it covers the photo's
 * lower right corner.
 */
#include "uninstall/uninstall_picture.h"

#include <QPainter>

namespace stampora::uninstall {
namespace {

constexpr int Side = 32;

void DrawPhoto(QPainter& painter) {
  painter.setPen(QPen(QColor(70, 70, 70), 1));
  painter.setBrush(QColor(250, 250, 250));
  painter.drawRect(2, 5, 24, 20);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(120, 170, 220));
  painter.drawRect(4, 7, 20, 16);
  painter.setBrush(QColor(70, 140, 70));
  painter.drawPolygon(QPolygon({QPoint(4, 23), QPoint(11, 14), QPoint(17, 20), QPoint(20, 17), QPoint(24, 23)}));
  painter.setBrush(QColor(255, 255, 255, 170));
  painter.drawEllipse(QPoint(14, 15), 5, 5);
}

void DrawCross(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(200, 30, 30));
  painter.drawEllipse(QRect(17, 17, 14, 14));
  painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(21, 21, 27, 27);
  painter.drawLine(27, 21, 21, 27);
}

}  // namespace

QPixmap DrawUninstallPicture() {
  QPixmap picture(Side, Side);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  // Antialiasing smooths the disc, the circle and the round-capped strokes at this small size.
  painter.setRenderHint(QPainter::Antialiasing);
  DrawPhoto(painter);
  DrawCross(painter);
  return picture;
}

}  // namespace stampora::uninstall
