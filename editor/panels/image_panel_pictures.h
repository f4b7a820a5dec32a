#pragma once
// The image panel's pictures: the box that shows the watermark picture being
// edited (PaintBox2), fitted with its own proportions, and the inversion of a
// picture's colours.

#include <QWidget>

#include <functional>

#include "engine/surface.h"

namespace stampora {

// Every bit of every colour flipped, over the whole picture.
void InvertColours(Surface& picture);

class WatermarkPictureBox : public QWidget {
 public:
  // picture: the watermark picture the panel edits, read at each paint.
  WatermarkPictureBox(const Surface& picture, QWidget& panel);

  std::function<void()> OnDoubleClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  const Surface& Picture;
};

}  // namespace stampora
