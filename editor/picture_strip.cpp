/*
 * Draws the photo list as a horizontally scrolled strip of thumbnail cells and turns clicks into
 * photo changes. The scroll bar's value is the strip x at the box's left edge, and both painting
 * and StripX read it. A press records the strip x, a release picks the cell and moves the model
 * there, and a double click uses the recorded press.
 */
#include "editor/picture_strip.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#include "editor/editor_model.h"
#include "photolist/photo_list.h"

namespace stampora {
namespace {

constexpr QRect BoxPlace(24, 490, 689, 73);
const QColor StripGrey(235, 235, 235);
const QColor CellEdge(180, 180, 180);
const QColor CurrentCell(0, 50, 250);

}  // namespace

PictureStrip::PictureStrip(EditorModel& model, QWidget& window)
    : QWidget(&window), bsSkinScrollBar1(new QScrollBar(Qt::Horizontal, &window)), Model(model) {
  setObjectName("file_samll_bmp");
  setGeometry(BoxPlace);
  setAttribute(Qt::WA_OpaquePaintEvent);
  bsSkinScrollBar1->setObjectName("bsSkinScrollBar1");
  bsSkinScrollBar1->setGeometry(BoxPlace.left(), BoxPlace.bottom() + 1, BoxPlace.width(), 14);
  bsSkinScrollBar1->setSingleStep(CellWidth);
  bsSkinScrollBar1->setPageStep(BoxPlace.width());
  connect(bsSkinScrollBar1, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
  FitToList();
}

int PictureStrip::PhotoCount() const { return Model.Links().Photos->PhotoCount(); }

int PictureStrip::StripX(int boxX) const { return boxX + bsSkinScrollBar1->value(); }

void PictureStrip::FitToList() {
  // Example: ten photos make a strip 750 long in a box 689 wide, so the bar runs 0..61. A list
  // that fits gives a range of 0..0.
  const int length = CellWidth * PhotoCount() + 10;
  bsSkinScrollBar1->setRange(0, std::max(0, length - width()));
  update();
}

void PictureStrip::ScrollBySteps(int steps) {
  if (PhotoCount() == 0) return;
  // Integer division: with a range of 61 and ten photos, each step moves 6 pixels. With no photos
  // the method returns first, so it never divides by zero.
  bsSkinScrollBar1->setValue(bsSkinScrollBar1->value() + steps * (bsSkinScrollBar1->maximum() / PhotoCount()));
}

void PictureStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), StripGrey);
  const PhotoList& photos = *Model.Links().Photos;
  const int scroll = bsSkinScrollBar1->value();
  const int first = scroll / CellWidth;
  // Scroll 100 gives first cell 1 and last (100 + 689) / 74 + 1 = 11, cut to the photo count.
  const int last = std::min(photos.PhotoCount(), (scroll + width()) / CellWidth + 1);
  const int current = Model.CurrentPhoto();
  for (int k = first; k < last; ++k) {
    const int x = k * CellWidth - scroll;
    if (k == current) {
      painter.setPen(CellEdge);
      painter.setBrush(CurrentCell);
      painter.drawRect(QRect(QPoint(x + 8, 3), QPoint(x + 81, 59)));
    }
    painter.drawImage(x + 12, 6, photos[k].Thumbnail);
  }
}

void PictureStrip::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) return;
  PressX = StripX(event->position().toPoint().x());
  // Each press uses up one pending ignore from the model's counter, while it is positive.
  if (int* ignored = Model.Links().IgnoreMouseDowns; ignored && *ignored > 0) --*ignored;
}

void PictureStrip::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton || PhotoCount() == 0) return;
  // A release left of the strip falls back to the press position. The clamp makes a release past
  // the last cell pick the last photo, for example x 900 with ten photos gives index 9.
  const int x = event->position().x() < 0 ? PressX : StripX(event->position().toPoint().x());
  const int index = std::clamp(x / CellWidth, 0, PhotoCount() - 1);
  Model.MoveToPhoto(index);
}

void PictureStrip::mouseDoubleClickEvent(QMouseEvent*) {
  if (PressX / CellWidth <= PhotoCount() - 1) emit DoubleClicked();
}

}  // namespace stampora
