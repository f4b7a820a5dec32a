#pragma once
// The text tool's pictures: the anchor sprite main_button2 (14 × 14 cells,
// columns normal, hover, pressed; one row per anchor code: centre, top, top
// right, right, bottom right, bottom, bottom left, left, top left), the text
// panel's text_button (80 × 29, normal, hover, pressed), and the text
// settings dialog's background, close box and small icons.

#include <QImage>

#include "shell/skin/dialog_art.h"

namespace stampora::skin {

struct TextToolArt {
  QImage AnchorSprite;
  QImage SetupButton;
  DialogArt Setup;  // 368 × 488, close box 30 × 26
  QImage AlignLeft, AlignCenter, AlignRight, AddSymbol;  // 20 × 20
};

TextToolArt DrawTextToolArt();

}  // namespace stampora::skin
