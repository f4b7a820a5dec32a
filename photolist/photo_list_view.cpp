#include "photolist/photo_list_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace stampora {
namespace {

const QColor ListBackground(215, 215, 215);
const QColor RowLine(180, 180, 180);
const QColor SelectedFill(50, 50, 250);
const QColor DimText(150, 150, 150);

// Seven rows are drawn per paint; the bitmap keeps the first five of them and
// a little of the sixth, which covers the box at any scroll position.
constexpr QSize RowBitmapSize(433, 296);
constexpr int RowsPerPaint = 7;

// Rows scroll along while a drag comes this near the box's edges.
constexpr int DragScrollBelow = 174;
constexpr int DragScrollAbove = 28;

// The rectangle from (left, top) to (right, bottom), the right and bottom
// edges excluded, outlined with the pen and filled with the brush.
void Rectangle(QPainter& painter, int left, int top, int right, int bottom) {
  painter.drawRect(left, top, right - left - 1, bottom - top - 1);
}

// Text placed by the top of its line, not its baseline.
void TextAt(QPainter& painter, int x, int top, const QString& text) {
  painter.drawText(x, top + painter.fontMetrics().ascent(), text);
}

QFont ListFont() {
  QFont font("Arial");
  font.setPixelSize(11);  // 8 points on a 96 dpi screen
  return font;
}

constexpr int LongestShownText = 60;
constexpr int WheelNotch = 120;

}  // namespace

QString ShownInRow(const std::string& text) {
  const QString shown = QString::fromStdString(text);
  return shown.size() > LongestShownText ? shown.left(LongestShownText - 3) + "..." : shown;
}

PhotoListView::PhotoListView(QWidget& scrollBox, QScrollBar& verticalBar, const PhotoList& photos,
                             PhotoSelection& selection)
    : QWidget(&scrollBox),
      ScrollBox(scrollBox),
      VerticalBar(verticalBar),
      Photos(photos),
      Selection(selection),
      RowBitmap(RowBitmapSize, QImage::Format_RGB32) {
  setObjectName("file_list_show");
  VerticalBar.setSingleStep(RowHeight);
  VerticalBar.installEventFilter(this);
  connect(&VerticalBar, &QScrollBar::valueChanged, this, [this](int position) {
    move(0, -position);
    update();
  });
  FitToList();
}

void PhotoListView::FitToList() {
  resize(RowBitmap.width(), std::max(Photos.PhotoCount() * RowHeight + 5, ScrollBox.height()));
  VerticalBar.setPageStep(ScrollBox.height());
  VerticalBar.setRange(0, height() - ScrollBox.height());
  update();
}

void PhotoListView::SetScrollPosition(int position) { VerticalBar.setValue(position); }

void PhotoListView::ScrollBy(int pixels) { SetScrollPosition(VerticalBar.value() + pixels); }

void PhotoListView::WheelStep(int angleDelta) {
  if (angleDelta == WheelNotch) ScrollBy(-RowHeight);
  if (angleDelta == -WheelNotch) ScrollBy(RowHeight);
}

bool PhotoListView::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &VerticalBar || event->type() != QEvent::Wheel) return false;
  WheelStep(static_cast<QWheelEvent*>(event)->angleDelta().y());
  return true;
}

bool PhotoListView::IsRow(int y) const { return y >= 0 && y / RowHeight < Photos.PhotoCount(); }

void PhotoListView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (Photos.PhotoCount() == 0) {
    painter.fillRect(rect(), ListBackground);
    return;
  }
  PaintRows();
  painter.drawImage(0, RowHeight * (-Top() / RowHeight), RowBitmap);
}

void PhotoListView::PaintRows() {
  RowBitmap.fill(ListBackground);
  QPainter painter(&RowBitmap);
  painter.setFont(ListFont());
  const int first = -Top() / RowHeight;
  const int last = std::min(first + RowsPerPaint, Photos.PhotoCount()) - 1;
  for (int row = first; row <= last; ++row) PaintRow(painter, row, RowHeight * (row - first));
}

void PhotoListView::PaintRow(QPainter& painter, int row, int top) {
  const PhotoEntry& entry = Photos[row];
  const bool selected = Selection.Contains(row);
  const QColor fill = selected ? SelectedFill : QColor(Qt::white);
  painter.setPen(RowLine);
  painter.setBrush(fill);
  if (selected) Rectangle(painter, 3, top + 2, 431, top + 60);
  Rectangle(painter, 5, top + 4, 429, top + 58);

  painter.setBackgroundMode(Qt::OpaqueMode);
  painter.setBackground(fill);
  painter.setPen(selected ? Qt::white : Qt::black);
  const QString nameLabel = "File Name: ";
  TextAt(painter, 82, top + 8, nameLabel);
  // Fonts wider than the one the row was laid out for push the name on.
  const int nameLeft = std::max(132, 82 + painter.fontMetrics().horizontalAdvance(nameLabel));
  TextAt(painter, nameLeft, top + 8, ShownInRow(entry.FileName));
  painter.setPen(DimText);
  TextAt(painter, 182, top + 24, " Type: " + QString::fromStdString(entry.TypeText));
  TextAt(painter, 82, top + 24, "Size: " + QString::fromStdString(entry.SizeText));
  TextAt(painter, 82, top + 40, "Path: " + ShownInRow(entry.FilePath));

  painter.setBackgroundMode(Qt::TransparentMode);
  TextAt(painter, 250, top + 24, "DateTime: " + QString::fromStdString(entry.ExifRecord.DateTime));
  painter.drawImage(9, top + 6, entry.Thumbnail);
}

void PhotoListView::mousePressEvent(QMouseEvent* event) {
  Press(event->position().toPoint().y(), event->button(), event->buttons(), event->modifiers());
}

// A plain press selects its row alone, Ctrl+press toggles it and keeps the
// rest, Shift+press selects the rows from the anchor; any other combination
// counts as plain. A press below the last row selects nothing.
void PhotoListView::Press(int y, Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  const int count = Photos.PhotoCount();
  if (button == Qt::RightButton || count == 0) return;
  PressY = y;
  PressRow = y / RowHeight;
  if (button == Qt::LeftButton) DragSelecting = true;
  if (!IsRow(y)) return;

  const bool leftAlone = button == Qt::LeftButton && buttons == Qt::LeftButton;
  if (leftAlone && modifiers == Qt::ShiftModifier) {
    Selection.Clear();
    Selection.AddWalk(Selection.SelectionAnchor, PressRow, count);
  } else {
    if (!(leftAlone && modifiers == Qt::ControlModifier)) Selection.Clear();
    Selection.SelectionAnchor = PressRow;
    Selection.Toggle(PressRow);
  }
  update();
}

void PhotoListView::mouseMoveEvent(QMouseEvent* event) {
  if (!DragSelecting || Selection.Empty()) return;
  DragTo(event->position().toPoint().y(),
         event->buttons() == Qt::LeftButton && event->modifiers() == Qt::ControlModifier);
}

// Selects the rows from the pressed one to the one under the pointer, in
// that order, and scrolls on when the pointer nears the box's edge.
void PhotoListView::DragTo(int y, bool keepSelection) {
  const int count = Photos.PhotoCount();
  if (!keepSelection) Selection.Clear();
  const int row = std::clamp(PressRow + (y - PressY) / RowHeight, 0, count - 1);
  Selection.AddWalk(PressRow, row, count);
  ScrollWithDrag(row);
  update();
}

void PhotoListView::ScrollWithDrag(int row) {
  const int edge = RowHeight * (row < PressRow ? row + 1 : row) + Top();
  if (edge > DragScrollBelow) ScrollBy(RowHeight);
  if (edge < DragScrollAbove) ScrollBy(-RowHeight);
}

void PhotoListView::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  if (event->button() == Qt::RightButton) {
    if (IsRow(position.y())) emit ContextMenuRequested(event->globalPosition().toPoint());
    return;
  }
  DragSelecting = false;
  emit Released();
}

// The second press of a double click selects like a plain press whatever
// keys are held, and then moves on to the editor.
void PhotoListView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return mousePressEvent(event);
  Press(event->position().toPoint().y(), event->button(), event->buttons(), Qt::NoModifier);
  if (IsRow(PressY)) emit RowDoubleClicked();
  DragSelecting = false;
}

}  // namespace stampora
