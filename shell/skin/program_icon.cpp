/*
 * Draws the logo into clear squares, one per listed size, and gathers them into one icon.
 */
#include "shell/skin/program_icon.h"

#include <QPainter>
#include <QPixmap>

#include "shell/skin/window_base.h"

namespace stampora::skin {

QImage DrawProgramIcon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  // The margin is a sixteenth of the side, at least 1: 16 gives 1 and 256 gives 16.
  const double margin = std::max(1.0, size / 16.0);
  DrawLogo(painter, QRectF(margin, margin, size - 2 * margin, size - 2 * margin));
  painter.end();
  return icon.convertToFormat(QImage::Format_ARGB32);
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : ProgramIconSizes) icon.addPixmap(QPixmap::fromImage(DrawProgramIcon(size)));
  return icon;
}

}  // namespace stampora::skin
