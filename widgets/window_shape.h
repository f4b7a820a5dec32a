#pragma once
// Shape and placement of the borderless windows.

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

class QWidget;

namespace stampora {

// The round rectangle from (1,1) to the window's width and height, corners
// cut with a 9 × 9 ellipse.
QRegion RoundedWindowRegion(const QSize& size);
void RoundCorners(QWidget& window);

// left = left + width / 2 − window width / 2, top likewise, integer halves.
QPoint CentredPosition(const QRect& around, const QSize& size);
void CentreOn(QWidget& window, const QRect& around);
void CentreOnScreen(QWidget& window);

}  // namespace stampora
