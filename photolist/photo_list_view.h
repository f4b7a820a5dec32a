#pragma once
// The photo list as a column of owner-drawn rows 58 pixels apart, each with
// the thumbnail and four lines of text, inside a box it scrolls in. Only the
// rows in sight are drawn, from the stored thumbnails, into one reusable
// bitmap. Mouse presses and drags choose the selected rows.

#include <QImage>
#include <QWidget>
#include <string>

#include "photolist/photo_list.h"
#include "photolist/photo_selection.h"

class QScrollBar;

namespace stampora {

// A file name or path as a row shows it: cut to 57 characters and "..." when
// it is longer than 60.
QString ShownInRow(const std::string& text);

class PhotoListView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int RowHeight = 58;

  // A child of the box; the bar's position is how far the list is scrolled.
  PhotoListView(QWidget& scrollBox, QScrollBar& verticalBar, const PhotoList& photos, PhotoSelection& selection);

  // Height PhotoCount × 58 + 5, at least the box's, with the bar's range to
  // match.
  void FitToList();
  // The list's top inside the box: 0 or negative.
  int Top() const { return y(); }
  // Positions beyond the bar's range are clamped to it.
  void SetScrollPosition(int position);
  void ScrollBy(int pixels);
  // The list's wheel rule: one step of exactly 120 (the usual notch) scrolls
  // one row, up or down; other steps do not scroll.
  void WheelStep(int angleDelta);

  // From a left press on a row to the next release.
  bool DragSelecting = false;
  // Where the last press was, in the list's coordinates.
  int PressRow = 0;
  int PressY = 0;

 signals:
  // Any button but the right one went up over the list.
  void Released();
  void RowDoubleClicked();
  void ContextMenuRequested(QPoint globalPosition);

 protected:
  // The list's own scroll bar follows the list's wheel rule, not its own.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void Press(int y, Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
  void DragTo(int y, bool keepSelection);
  void ScrollWithDrag(int row);
  bool IsRow(int y) const;
  void PaintRows();
  void PaintRow(QPainter& painter, int row, int top);

  QWidget& ScrollBox;
  QScrollBar& VerticalBar;
  const PhotoList& Photos;
  PhotoSelection& Selection;
  QImage RowBitmap;
};

}  // namespace stampora
