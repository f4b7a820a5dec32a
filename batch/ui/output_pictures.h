#pragma once
// The output settings window's pictures, drawn by the skin at start-up.

#include <QImage>

namespace stampora {

struct OutputPictures {
  QImage Background;    // 459 × 341
  QImage CloseButton;   // a strip of four see-through cells
  QImage RunSprite;     // 86 × 86 cells: normal, hover, pressed; the editor's Run
  QImage StopSprite;    // the same cells for Stop while a run is under way
  QImage BrowseButton;  // a strip of four see-through cells
};

}  // namespace stampora
