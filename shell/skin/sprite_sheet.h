#pragma once
// Button pictures in the layouts the windows cut them from.

#include <QImage>
#include <QSize>

#include <utility>
#include <vector>

#include "shell/skin/button_face.h"

namespace stampora::skin {

struct SpriteRow {
  int Y;
  Face Look;
};

// One row per button, each a cell height below the one before.
std::vector<SpriteRow> SpriteRows(int cellHeight, FaceStyle style,
                                  const std::vector<std::pair<QString, Glyph>>& buttons);

// Columns of cells in the given states (normal, hover, pressed unless told),
// one row per button at its y, on the body colour on which the buttons sit.
// Rows not listed stay blank.
QImage DrawSprite(QSize cell, int height, const std::vector<SpriteRow>& rows,
                  const std::vector<FaceState>& columns = {FaceState::Normal, FaceState::Hover, FaceState::Pressed});

// A picture button's strip of four cells (normal, hover, pressed, disabled),
// see-through around the face so that it can be laid over any background.
QImage DrawButtonStrip(QSize cell, const Face& look);

// One face alone, see-through around it.
QImage DrawIcon(QSize size, Glyph glyph, const QColor& colour, const QColor& background = Qt::transparent);

}  // namespace stampora::skin
