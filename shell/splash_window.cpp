/*
 * Fades the splash in, holds it, fades it out and closes it, all on two timers. Timer1 changes
 * SplashLevel every 30 ms and sets the window opacity from it. Timer2's 2-second timeout switches
 * to fading out and hands control back to Timer1. Clicks on the picture skip ahead in the same
 * sequence.
 */
#include "shell/splash_window.h"

#include <QKeyEvent>
#include <QTimer>

#include "widgets/tvek_image.h"

namespace stampora {

Tlogo_flash::Tlogo_flash(const QImage& picture)
    : QDialog(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      Image1(new TVekImage(this)),
      Timer1(new QTimer(this)),
      Timer2(new QTimer(this)) {
  setObjectName("logo_flash");
  setFixedSize(420, 160);
  setWindowOpacity(0);
  Image1->setObjectName("Image1");
  Image1->setGeometry(rect());
  Image1->SetPicture(picture);
  Timer1->setInterval(30);
  Timer2->setInterval(2000);
  connect(Timer1, &QTimer::timeout, this, &Tlogo_flash::Timer1Timer);
  connect(Timer2, &QTimer::timeout, this, &Tlogo_flash::Timer2Timer);
  connect(Image1, &TVekImage::OnMouseDown, this, &Tlogo_flash::Image1Click);
  connect(Image1, &TVekImage::OnMouseUp, this, &Tlogo_flash::Image1Click);
}

void Tlogo_flash::showEvent(QShowEvent* event) {
  Timer1->start();
  // Resetting here means a splash shown again starts transparent and fading in.
  SplashLevel = 0;
  SplashFadingOut = false;
  QDialog::showEvent(event);
}

// The level passes 255 once at the end of the fade-in and is held there;
// the first tick after the hold finds it still above 255 and holds again.
void Tlogo_flash::Timer1Timer() {
  if (SplashLevel >= 256) {
    SplashLevel = 255;
    Timer1->stop();
    Timer2->start();
  }
  setWindowOpacity((SplashLevel & 0xff) / 255.0);
  // The fade-in reaches 255 after 17 steps of 15. The fade-out starts from 245 and takes 25 steps
  // of 10 to reach −5, which closes the window.
  SplashLevel += SplashFadingOut ? -10 : 15;
  if (SplashLevel < 0) close();
}

void Tlogo_flash::Timer2Timer() {
  SplashFadingOut = true;
  Timer2->stop();
  Timer1->start();
}

void Tlogo_flash::keyPressEvent(QKeyEvent* event) {
  // Accepting the key stops QDialog from handling Esc.
  if (event->key() == Qt::Key_Escape) return event->accept();
  QDialog::keyPressEvent(event);
}

void Tlogo_flash::Image1Click() {
  // Press and release both arrive here. A click during the fade-in sets full opacity and starts
  // the hold on the press, then the release starts the fade-out. Clicks during the fade-out do
  // nothing.
  if (Timer1->isActive() && !SplashFadingOut) {
    SplashLevel = 255;
    Timer1->stop();
    Timer2->start();
    setWindowOpacity(1.0);
  } else if (Timer2->isActive()) {
    SplashFadingOut = true;
    Timer2->stop();
    Timer1->start();
  }
}

}  // namespace stampora
