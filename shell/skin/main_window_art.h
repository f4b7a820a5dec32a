#pragma once
// The main window's pictures. Sprite cells: main_button1 75 × 48 (Add Files,
// Add Folder, Remove, Clear, Settings), main_button4 37 × 28 (Previous, Next,
// Rotate CW, Rotate CCW, Flip Horizontal, Flip Vertical, Full Screen),
// main_button5 67 × 21 (Help, About, Home, Email). The background carries
// no button faces; the window paints their normal faces on it.

#include <QImage>

namespace stampora::skin {

struct MainWindowArt {
  QImage Background;  // 832 × 505
  QImage MainButton1;
  QImage MainButton4;
  QImage MainButton5;
  QImage SysMin;     // strips of four see-through cells
  QImage SysMax;
  QImage Update;
  QImage NextImage;
  QImage SortTrue;   // 14 × 14, see-through
  QImage SortFalse;
};

MainWindowArt DrawMainWindowArt();

}  // namespace stampora::skin
