/*
 * Keeps the four-face strip and cuts quarter-width cells from it on demand; Show stores a face and
 * schedules a repaint. With Ani, enter and leave start a 10 ms timer. Each tick blends the normal
 * face towards hover at Level and steps Level by 10. Press, release and enable changes stop any
 * fade and set a face outright.
 */
#include "widgets/tvek_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "widgets/fade_blend_table.h"

namespace stampora {

TVekButton::TVekButton(QWidget* parent) : QWidget(parent), FadeTimer(new QTimer(this)) {
  resize(105, 105);
  FadeTimer->setInterval(10);
  connect(FadeTimer, &QTimer::timeout, this, &TVekButton::FadeTimerTick);
}

void TVekButton::SetPicture(const QImage& picture) {
  // RGB888 gives three bytes per pixel, which BlendTowardsHover relies on.
  Strip = picture.convertToFormat(QImage::Format_RGB888);
  StopFade();
  Level = 0;
  // A strip narrower than 4 pixels or with no height leaves the size and Ani as they were.
  if (picture.width() >= 4 && picture.height() > 0) {
    resize(picture.width() / 4, picture.height());
    Ani = true;
  }
  Show(CellImage(isEnabled() ? NormalCell : DisabledCell));
}

void TVekButton::SetPictureOver(const QImage& strip, const QImage& background) {
  const int cellWidth = strip.width() / 4;
  QImage flat(strip.size(), QImage::Format_RGB888);
  QPainter painter(&flat);
  for (int cell = 0; cell < 4; ++cell)
    painter.drawImage(cell * cellWidth, 0, background, x(), y(), cellWidth, strip.height());
  painter.drawImage(0, 0, strip);
  painter.end();
  SetPicture(flat);
}

QImage TVekButton::CellImage(Cell cell) const {
  if (Strip.isNull()) return {};
  const int width = Strip.width() / 4;
  return Strip.copy(cell * width, 0, width, Strip.height());
}

void TVekButton::Show(const QImage& face) {
  Shown = face;
  update();
}

void TVekButton::paintEvent(QPaintEvent*) {
  if (Shown.isNull()) return;
  QPainter painter(this);
  painter.drawImage(0, 0, Shown);
}

void TVekButton::enterEvent(QEnterEvent*) {
  if (isEnabled()) {
    if (Ani)
      StartFade(true);
    else
      Show(CellImage(HoverCell));
  }
  emit OnMouseEnter();
}

void TVekButton::leaveEvent(QEvent*) {
  if (isEnabled()) {
    if (Ani)
      StartFade(false);
    else
      Show(CellImage(NormalCell));
  }
  emit OnMouseLeave();
}

void TVekButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  StopFade();
  // Level 255 makes a later fade-out start from the full hover face.
  Level = 255;
  Show(CellImage(PressedCell));
}

void TVekButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  StopFade();
  Show(CellImage(HoverCell));
  // A release outside the button still shows hover but emits no click.
  if (rect().contains(event->position().toPoint())) emit OnClick();
}

void TVekButton::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) {
    StopFade();
    Level = 0;
    Show(CellImage(isEnabled() ? NormalCell : DisabledCell));
  }
  QWidget::changeEvent(event);
}

// Leaving during a fade-in turns it round from the level it has reached.
void TVekButton::StartFade(bool in) {
  FadingIn = in;
  FadingOut = !in;
  FadeTimer->start();
}

void TVekButton::StopFade() {
  FadeTimer->stop();
  FadingIn = false;
  FadingOut = false;
}

void TVekButton::FadeTimerTick() {
  // Both work faces are cut afresh on each tick, so every blend starts from the pure normal face
  // and depends only on Level.
  NormalWork = CellImage(NormalCell);
  HoverWork = CellImage(HoverCell);
  if (Fading()) {
    BlendTowardsHover();
    Show(NormalWork);
    // From 0, the 26th tick blends at 250 and takes Level to 260. The check below then snaps it to
    // 255 and shows the plain hover face.
    Level += FadingIn ? 10 : -10;
  }
  if (Level < 0 || Level > 255) {
    Level = FadingIn ? 255 : 0;
    Show(CellImage(FadingIn ? HoverCell : NormalCell));
    StopFade();
  }
}

// Each channel n of the normal face moves towards h of the hover face by
// table[level][h − n].
void TVekButton::BlendTowardsHover() {
  if (NormalWork.isNull()) return;
  const FadeBlendTable& table = FadeBlendTable::Shared();
  // Only width × 3 bytes per row are touched, so any padding at the end of a scan line is skipped.
  const int bytesPerRow = NormalWork.width() * 3;
  for (int y = 0; y < NormalWork.height(); ++y) {
    uchar* normal = NormalWork.scanLine(y);
    const uchar* hover = HoverWork.constScanLine(y);
    for (int i = 0; i < bytesPerRow; ++i) normal[i] = static_cast<uchar>(normal[i] + table.At(Level, hover[i] - normal[i]));
  }
}

}  // namespace stampora
