#pragma once
// The output settings window's pictures.

#include <QImage>

namespace stampora::skin {

struct OutputArt {
  QImage Background;    // 459 × 341
  QImage CloseButton;   // a strip of four see-through 30 × 26 cells
  QImage StopSprite;    // 86 × 86 cells: normal, hover, pressed
  QImage BrowseButton;  // a strip of four see-through 56 × 26 cells
};

OutputArt DrawOutputArt();

}  // namespace stampora::skin
