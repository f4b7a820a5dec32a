#pragma once
// The editor's pictures. Sprite cells: main_button 91 × 31 in four columns
// (normal, hover, pressed, selected), one row per tool: text, image, frame,
// crop, resize, rename; main_button1 26 × 23 (the view and strip buttons
// pre, next, full, true, canvas, out, in, move); main_button3 75 × 29, the
// dialogs' buttons (OK at y 58, Cancel 87, the EXIF dialog's OK 145, Yes to
// all 174, No 203); main_button5 22 × 22, the layer list's buttons (down,
// up, add text, add image, delete, open, save); main_button6 75 × 29, the panels' OK at y 58; the Run
// button 86 × 86. LayerImageList holds the layer rows' 25 × 25 icons: the
// six layer kinds, then the open and closed eye.

#include <QImage>

#include <vector>

namespace stampora::skin {

struct EditorArt {
  QImage Background;  // 921 × 627, without the button faces
  QImage MainButton;
  QImage MainButton1;
  QImage MainButton3;
  QImage MainButton5;
  QImage MainButton6;
  QImage RunButton;
  QImage SysMin;  // strips of four see-through cells
  QImage SysClose;
  QImage Back;
  QImage PanelBackground;   // 242 × 400, the tool panels' ground
  QImage DefaultWatermark;  // the watermark shown before any picture is chosen, with its alpha
  std::vector<QImage> LayerImageList;
  QImage ChainLinked;  // 20 × 52: the resize panel's chain, its link joined
  QImage ChainOpen;    // and open
  QImage ImageOpenButton;  // 28 × 28: the image panel's open_button, normal, hover, pressed
};

EditorArt DrawEditorArt();

}  // namespace stampora::skin
