/*
 * Lays button faces out as images by calling PaintFace on cells. It produces opaque sheets on the
 * body colour with one row per button, see-through four-state strips, and lone glyph icons.
 */
#include "shell/skin/sprite_sheet.h"

#include <QPainter>

#include "shell/skin/skin_style.h"

namespace stampora::skin {

std::vector<SpriteRow> SpriteRows(int cellHeight, FaceStyle style,
                                  const std::vector<std::pair<QString, Glyph>>& buttons) {
  std::vector<SpriteRow> rows;
  int y = 0;
  for (const auto& [label, glyph] : buttons) {
    // Rows sit one cell height apart from y 0; three 29-high buttons land at 0, 29 and 58.
    rows.push_back({y, {style, label, glyph}});
    y += cellHeight;
  }
  return rows;
}

QImage DrawSprite(QSize cell, int height, const std::vector<SpriteRow>& rows, const std::vector<FaceState>& columns) {
  // The sheet is opaque and filled with Surface, so it has no alpha. Its width is one cell per
  // column.
  QImage sprite(cell.width() * static_cast<int>(columns.size()), height, QImage::Format_RGB32);
  sprite.fill(Surface);
  QPainter painter(&sprite);
  for (const SpriteRow& row : rows) {
    int column = 0;
    for (FaceState state : columns)
      PaintFace(painter, QRect(QPoint(column++ * cell.width(), row.Y), cell), row.Look, state);
  }
  return sprite;
}

QImage DrawButtonStrip(QSize cell, const Face& look) {
  // Premultiplied and cleared to transparent, so only the face's own pixels show.
  QImage strip(cell.width() * 4, cell.height(), QImage::Format_ARGB32_Premultiplied);
  strip.fill(Qt::transparent);
  QPainter painter(&strip);
  int column = 0;
  for (FaceState state : {FaceState::Normal, FaceState::Hover, FaceState::Pressed, FaceState::Disabled})
    PaintFace(painter, QRect(QPoint(column++ * cell.width(), 0), cell), look, state);
  return strip;
}

QImage DrawIcon(QSize size, Glyph glyph, const QColor& colour, const QColor& background) {
  QImage icon(size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(background);
  QPainter painter(&icon);
  // The glyph fills the whole image, so its grid is scaled to the requested size.
  DrawGlyph(painter, glyph, QRectF(QPointF(0, 0), size), colour);
  return icon;
}

}  // namespace stampora::skin
