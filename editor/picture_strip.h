#pragma once
// The picture strip under the preview (file_samll_bmp in its scroll box
// bsSkinScrollBox2, with the scroll bar bsSkinScrollBar1): the photo list's
// thumbnails in cells 74 pixels wide, the current photo's cell marked. Only
// the cells in sight are drawn, from the list's own thumbnails, so a list of
// any length scrolls alike. A click makes a photo current; a double click
// asks for the full-screen view.

#include <QWidget>

class QScrollBar;

namespace stampora {

class EditorModel;

class PictureStrip : public QWidget {
  Q_OBJECT

 public:
  static constexpr int CellWidth = 74;

  // Places itself and its scroll bar on the window.
  PictureStrip(EditorModel& model, QWidget& window);

  // The length of the list may have changed: the scroll range follows.
  void FitToList();
  // Scrolls by steps of the wheel: one step is the range divided by the
  // number of photos.
  void ScrollBySteps(int steps);

  QScrollBar* bsSkinScrollBar1;

 signals:
  void DoubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  int PhotoCount() const;
  // The strip's own x of a point of the box, which its scrolling moves.
  int StripX(int boxX) const;

  EditorModel& Model;
  int PressX = 0;
};

}  // namespace stampora
