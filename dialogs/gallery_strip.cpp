/*
 * Draws and scrolls the gallery's thumbnail strip. Entries keep every file in the order ShowFiles
 * got them, and Shown maps each visible cell to its entry. A file dropped by a null thumbnail
 * therefore shifts later cells left, while SetThumbnail keeps indexing by file. Relayout rebuilds
 * Shown and the bar's range after each list change, and painting and clicks add the bar's value to
 * widget x.
 */
#include "dialogs/gallery_strip.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#include "dialogs/gallery_files.h"

namespace stampora {
namespace {

constexpr int BarHeight = 14;

// The strip's full width: a cell per picture and a blank tail.
int StripWidth(int count) { return GalleryCellWidth * count + GalleryStripTail; }

}  // namespace

GalleryStrip::GalleryStrip(QWidget& window, QRect place, const QImage& selectionOverlay)
    : QWidget(&window), bsSkinScrollBar1(new QScrollBar(Qt::Horizontal, &window)), Overlay(selectionOverlay) {
  setObjectName("paintbox4");
  setGeometry(place);
  setAttribute(Qt::WA_OpaquePaintEvent);
  bsSkinScrollBar1->setObjectName("bsSkinScrollBar1");
  // The scroll bar is a child of the window, not of the strip, and sits just below it; any change
  // of its value repaints the strip.
  bsSkinScrollBar1->setGeometry(place.left(), place.bottom() + 1, place.width(), BarHeight);
  connect(bsSkinScrollBar1, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
  Relayout();
}

void GalleryStrip::ShowFiles(std::vector<std::string> files) {
  Entries.clear();
  for (std::string& file : files) Entries.push_back({std::move(file), {}, false});
  SelectedCell = 0;
  Relayout();
  bsSkinScrollBar1->setValue(0);
  update();
}

void GalleryStrip::SetThumbnail(int fileIndex, const QImage& thumbnail) {
  if (fileIndex < 0 || fileIndex >= static_cast<int>(Entries.size())) return;
  Entry& entry = Entries[static_cast<std::size_t>(fileIndex)];
  if (!thumbnail.isNull()) {
    entry.Thumbnail = thumbnail;
    const auto cell = std::find(Shown.begin(), Shown.end(), fileIndex);
    // Only the cell showing this file is repainted, and nothing is repainted if the file is no
    // longer shown.
    if (cell != Shown.end()) update(CellOnScreen(static_cast<int>(cell - Shown.begin())));
    return;
  }
  entry.Dropped = true;
  Relayout();
  update();
}

const std::string& GalleryStrip::FileOf(int cell) const {
  return Entries[static_cast<std::size_t>(Shown[static_cast<std::size_t>(cell)])].File;
}

bool GalleryStrip::HasThumbnail(int cell) const {
  return !Entries[static_cast<std::size_t>(Shown[static_cast<std::size_t>(cell)])].Thumbnail.isNull();
}

std::optional<int> GalleryStrip::Selected() const {
  if (SelectedCell < 0 || SelectedCell >= Count()) return std::nullopt;
  return SelectedCell;
}

// The cell comes into sight if it was not.
void GalleryStrip::Select(int cell) {
  SelectedCell = cell;
  const int left = GalleryCellWidth * cell, right = left + GalleryCellWidth + 9;
  QScrollBar& bar = *bsSkinScrollBar1;
  if (left < bar.value()) bar.setValue(left);
  // In a 589-pixel strip, cell 10 spans 730 to 812, so from scroll 0 the bar moves to 223; the bar
  // clamps values outside its range.
  if (right > bar.value() + width()) bar.setValue(right - width());
  update();
}

void GalleryStrip::Wheel(int notches) {
  if (Count() == 0 || notches == 0) return;
  // Twenty cells at 589 pixels give a range of 1478 − 589 = 889 and a step of 44; the bar clamps
  // the result to its range.
  const int step = bsSkinScrollBar1->maximum() / Count();
  bsSkinScrollBar1->setValue(bsSkinScrollBar1->value() - notches * step);
}

// The cells left after dropped files; the bar spans the part of the strip
// out of sight, and a selection past the end comes back to the last cell.
void GalleryStrip::Relayout() {
  Shown.clear();
  for (int i = 0; i < static_cast<int>(Entries.size()); ++i)
    if (!Entries[static_cast<std::size_t>(i)].Dropped) Shown.push_back(i);
  // Five cells give 5 × 73 + 18 = 383, which is under a 589-pixel width, so the range is 0 to 0.
  bsSkinScrollBar1->setRange(0, std::max(0, StripWidth(Count()) - width()));
  bsSkinScrollBar1->setPageStep(width());
  bsSkinScrollBar1->setSingleStep(GalleryCellWidth);
  SelectedCell = std::clamp(SelectedCell, 0, std::max(0, Count() - 1));
  setEnabled(Count() > 0);
}

int GalleryStrip::StripX(int x) const { return x + bsSkinScrollBar1->value(); }

QRect GalleryStrip::CellOnScreen(int cell) const {
  return QRect(GalleryCellWidth * cell - bsSkinScrollBar1->value(), 0, GalleryCellWidth + 9, height());
}

void GalleryStrip::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), Qt::white);
  const int scroll = bsSkinScrollBar1->value();
  // The 9-pixel shift keeps the cell to the left, whose thumbnail starts 9 pixels into it and runs
  // past its edge. With no cells, last is -1 and nothing is drawn.
  const int first = std::max(0, (event->rect().left() + scroll - 9) / GalleryCellWidth);
  const int last = std::min(Count() - 1, (event->rect().right() + scroll) / GalleryCellWidth);
  for (int cell = first; cell <= last; ++cell) {
    const QImage& thumbnail = Entries[static_cast<std::size_t>(Shown[static_cast<std::size_t>(cell)])].Thumbnail;
    if (!thumbnail.isNull()) {
      const PixelArea place = GalleryThumbnailPlace(cell, thumbnail.width(), thumbnail.height());
      painter.drawImage(place.Left - scroll, place.Top, thumbnail);
    }
    // The overlay is drawn after the thumbnail so that it lies on top of it.
    if (cell == SelectedCell) painter.drawImage(9 + GalleryCellWidth * cell - scroll, 4, Overlay);
  }
}

void GalleryStrip::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) return;
  if (const auto cell = GalleryCellAt(StripX(event->position().toPoint().x()), Count())) Select(*cell);
}

void GalleryStrip::mouseDoubleClickEvent(QMouseEvent* event) {
  // The first press of a double click has already selected the cell.
  if (event->button() != Qt::RightButton && Selected() && OnChoose) OnChoose();
}

}  // namespace stampora
