#pragma once
// The editor's pictures that other windows share. Sprite cells: main_button1
// 26 × 23 (the view and strip buttons pre, next, full, true, canvas, out, in,
// move); main_button3 75 × 29, the dialogs' buttons (OK at y 58, Cancel 87,
// the EXIF dialog's OK 145, Yes to all 174, No 203). LayerImageList holds the
// layer rows' 25 × 25 icons: the six layer kinds, then the open and closed eye.

#include <QImage>

#include <vector>

namespace stampora::skin {

struct EditorArt {
  QImage MainButton1;
  QImage MainButton3;
  std::vector<QImage> LayerImageList;
};

EditorArt DrawEditorArt();

}  // namespace stampora::skin
