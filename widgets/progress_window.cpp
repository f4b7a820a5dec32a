#include "widgets/progress_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

#include "widgets/sprite_button.h"
#include "widgets/window_shape.h"

namespace stampora {

Tprogress_form::Tprogress_form(const DialogPictures& pictures)
    : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      Kit(*this, {381, 102}, pictures.Background, WindowKit::BackgroundPress::DoesNothing) {
  setObjectName("progress_form");
  Image1 = &Kit.Background();

  Label4 = new QLabel("Loading...", this);
  Label4->setObjectName("Label4");
  Label4->move(13, 16);
  Label4->setMinimumWidth(355);

  Gauge1 = new QProgressBar(this);
  Gauge1->setObjectName("Gauge1");
  Gauge1->setGeometry(12, 37, 359, 14);
  Gauge1->setRange(0, 100);
  Gauge1->setTextVisible(false);

  cancel_button = &Kit.AddSpriteButton("cancel_button", {287, 64, 75, 29}, pictures.ButtonSprite, 87,
                                       [this] { cancel_buttonClick(); })
                       .Image();
  Kit.PaintFaces();
}

void Tprogress_form::Begin(QWidget* owner, int itemCount, const QString& caption, bool disableOwner) {
  StopRequested = false;
  Label4->setText(caption);
  if (owner)
    CentreOn(*this, owner->frameGeometry());
  else
    CentreOnScreen(*this);
  setWindowOpacity(1.0);
  show();
  if (owner && disableOwner) {
    owner->setEnabled(false);
    DisabledOwner = owner;
  }
  raise();
  // With no items the bar stays empty: Qt shows a range of 0 to 0 as a busy
  // animation instead.
  Gauge1->setRange(0, std::max(itemCount, 1));
  Gauge1->setValue(0);
  QApplication::processEvents();
}

bool Tprogress_form::Advance(int itemNumber) {
  if (StopRequested) return false;
  Gauge1->setValue(itemNumber);
  QApplication::processEvents();
  return true;
}

void Tprogress_form::Finish() {
  Label4->setText("Current Progress :");
  hide();
  QApplication::processEvents();
  if (DisabledOwner) DisabledOwner->setEnabled(true);
  DisabledOwner = nullptr;
}

void Tprogress_form::cancel_buttonClick() {
  StopRequested = true;
  hide();
}

// Closing the window by the window system's means is a Cancel too; otherwise
// the loop would run on unseen with its owner disabled.
void Tprogress_form::closeEvent(QCloseEvent* event) {
  if (event->spontaneous()) StopRequested = true;
  QWidget::closeEvent(event);
}

}  // namespace stampora
