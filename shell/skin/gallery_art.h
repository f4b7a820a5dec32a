#pragma once
// The gallery's background, its category, Add and Delete buttons, close box
// and the overlay that marks the selected thumbnail.

#include <QImage>

#include <array>

namespace stampora::skin {

struct GalleryArt {
  QImage Background;  // 598 × 222
  QImage CloseButton;
  std::array<QImage, 10> CategoryButtons;  // 24 high, as wide as the label: normal, hover, pressed, shown
  QImage AddButton;     // 92 × 28 cells
  QImage DeleteButton;
  QImage SelectionOverlay;  // 66 × 66, see-through but for its ring
};

GalleryArt DrawGalleryArt();

}  // namespace stampora::skin
