#pragma once
// Tlogo_flash, the splash window: fades in, holds, fades out and closes. A
// press or a release on the picture jumps ahead: during the fade-in to fully
// shown, during the hold to the fade-out.

#include <QDialog>
#include <QImage>

class QTimer;

namespace stampora {

class TVekImage;

class Tlogo_flash : public QDialog {
  Q_OBJECT

 public:
  explicit Tlogo_flash(const QImage& picture);  // 420 × 160

  // Timer1 (30 ms) steps the opacity; Timer2 (2 s) ends a hold.
  void Timer1Timer();
  void Timer2Timer();

  int SplashLevel = 0;
  bool SplashFadingOut = false;

  TVekImage* Image1;
  QTimer* Timer1;
  QTimer* Timer2;

 protected:
  void showEvent(QShowEvent* event) override;
  // Only the timers and the picture end the splash; Esc, which would close a
  // dialog at once, does nothing.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Image1Click();
};

}  // namespace stampora
