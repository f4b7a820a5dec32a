#pragma once
// The gallery's pictures, drawn by the skin at start-up.

#include <QImage>

#include <array>

namespace stampora {

struct GalleryPictures {
  QImage Background;   // 598 × 222
  QImage CloseButton;  // strips of four see-through cells
  std::array<QImage, 10> CategoryButtons;  // the fourth (disabled) cell marks the category shown
  QImage AddButton;
  QImage DeleteButton;
  QImage ButtonSprite;      // main_button3: 75 × 29 cells, OK at y 58, Cancel at 87
  QImage SelectionOverlay;  // 66 × 66, its mask as alpha
};

}  // namespace stampora
