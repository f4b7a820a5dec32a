#pragma once
// Backgrounds and close boxes of the dialogs, and the splash picture.

#include <QImage>

namespace stampora::skin {

struct DialogArt {
  QImage Background;
  QImage CloseButton;  // a strip of four see-through cells; none for the progress window
};

DialogArt DrawSureFormArt();      // 350 × 200, close box 30 × 26
DialogArt DrawProgressFormArt();  // 381 × 102
DialogArt DrawSetupArt();         // 454 × 313, close box 56 × 22
DialogArt DrawAboutArt();         // 431 × 267, close box 34 × 33
DialogArt DrawExifArt();          // 418 × 478, close box 56 × 22
QImage DrawSplash();              // 420 × 160

}  // namespace stampora::skin
