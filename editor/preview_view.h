#pragma once
// PaintBox1, the editor's preview, with its scroll bars ScrollBar1 (below)
// and ScrollBar2 (at its right): paints the composite as the model's layout
// says, the crop rectangle while the crop tool is in use, and hands every
// pointer event on to the model.

#include <QWidget>

class QScrollBar;

namespace stampora {

class EditorModel;

class PreviewView : public QWidget {
  Q_OBJECT

 public:
  // Places itself and its scroll bars on the window.
  PreviewView(EditorModel& model, QWidget& window);

  // Paints again and sets the scroll bars to the layout.
  void Refresh();

  QScrollBar* ScrollBar1;
  QScrollBar* ScrollBar2;

 signals:
  void DoubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool ShowsCropRectangle() const;
  void PaintCropRectangle(QPainter& painter) const;
  void FollowScrollBars();

  EditorModel& Model;
};

}  // namespace stampora
