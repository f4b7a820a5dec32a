/*
 * Builds the rounded mask of the borderless windows and centres them.
 */
#include "widgets/window_shape.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QScreen>
#include <QWidget>

namespace stampora {

QRegion RoundedWindowRegion(const QSize& size) {
  QPainterPath path;
  path.addRoundedRect(QRectF(1, 1, size.width() - 1, size.height() - 1), 4.5, 4.5);
  return QRegion(path.toFillPolygon().toPolygon());
}

void RoundCorners(QWidget& window) { window.setMask(RoundedWindowRegion(window.size())); }

QPoint CentredPosition(const QRect& around, const QSize& size) {
  // A 381 × 102 window on a 1920 × 1080 screen at (0,0) goes to x 960 − 190 = 770 and y 540 − 51 =
  // 489.
  return {around.left() + around.width() / 2 - size.width() / 2, around.top() + around.height() / 2 - size.height() / 2};
}

void CentreOn(QWidget& window, const QRect& around) { window.move(CentredPosition(around, window.size())); }

void CentreOnScreen(QWidget& window) {
  // A window not yet on a screen uses the primary one; with neither, the window stays where it is.
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (screen) CentreOn(window, screen->geometry());
}

}  // namespace stampora
