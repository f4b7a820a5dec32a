#pragma once
// Tprogress_form, the progress window of long loops on the user-interface
// thread: a caption, a bar and Cancel. The loop itself stays with the caller:
//
//   progress.Begin(owner, count, "Loading...", true);
//   for (int i = 0; i < count; ++i) {
//     if (!progress.Advance(i + 1)) break;
//     ...one item's work...
//   }
//   progress.Finish();
//
// Advance lets pending window events run, so a Cancel click is seen at the
// next item.

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "widgets/window_kit.h"

class QLabel;
class QProgressBar;

namespace stampora {

class TVekImage;

class Tprogress_form : public QWidget {
  Q_OBJECT

 public:
  // A background of 381 × 102 and the dialog buttons' sprite; no close box.
  explicit Tprogress_form(const DialogPictures& pictures);

  // Clears StopRequested, shows the caption, centres the window on the owner
  // (on the screen without one) and shows it on top of every window with the
  // bar at 0 of itemCount; disables the owner when asked.
  void Begin(QWidget* owner, int itemCount, const QString& caption, bool disableOwner);
  // False when the loop is to stop; otherwise sets the bar to the item's
  // 1-based number and lets pending events run.
  bool Advance(int itemNumber);
  // Closes the window and enables the owner again.
  void Finish();

  bool StopRequested = false;

  TVekImage* Image1;
  QLabel* Label4;
  QProgressBar* Gauge1;
  TVekImage* cancel_button;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void cancel_buttonClick();

  WindowKit Kit;
  QPointer<QWidget> DisabledOwner;
};

}  // namespace stampora
