#pragma once
// The text settings dialog's pictures, drawn by the skin at start-up.

#include <QImage>

namespace stampora {

struct TextSetupPictures {
  QImage Background;    // 368 × 488
  QImage CloseButton;   // a strip of four see-through cells, 30 × 26
  QImage ButtonSprite;  // main_button3: OK at y 58
  QImage AlignLeft, AlignCenter, AlignRight, AddSymbol;  // 20 × 20 icons
};

}  // namespace stampora
