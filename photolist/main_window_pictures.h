#pragma once
// The main window's pictures, drawn by the skin at start-up.

#include <QImage>

namespace stampora {

struct MainWindowPictures {
  QImage Background;   // 832 × 505, without the button faces
  QImage MainButton1;  // 75 × 48 cells: Add Files, Add Folder, Remove, Clear, Settings
  QImage MainButton4;  // 37 × 28 cells: Previous, Next, Rotate CW, Rotate CCW, Flip Horizontal,
                       // Flip Vertical, Full Screen
  QImage MainButton5;  // 67 × 21 cells: Help, About, Home, Email
  QImage SysMin;       // strips of four see-through cells
  QImage SysMax;
  QImage Update;
  QImage NextImage;
  QImage SortTrue;  // 14 × 14
  QImage SortFalse;
};

}  // namespace stampora
