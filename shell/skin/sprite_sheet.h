#pragma once
// Button pictures in the layouts the windows cut them from.

#include <QImage>
#include <QSize>

#include <vector>

#include "shell/skin/button_face.h"

namespace stampora::skin {

struct SpriteRow {
  int Y;
  Face Look;
};

// Three columns of cells (normal, hover, pressed), one row per button at its
// y, on the body colour on which the buttons sit. Rows not listed stay blank.
QImage DrawSprite(QSize cell, int height, const std::vector<SpriteRow>& rows);

// A picture button's strip of four cells (normal, hover, pressed, disabled),
// see-through around the face so that it can be laid over any background.
QImage DrawButtonStrip(QSize cell, const Face& look);

// One face alone, see-through around it.
QImage DrawIcon(QSize size, Glyph glyph, const QColor& colour, const QColor& background = Qt::transparent);

}  // namespace stampora::skin
