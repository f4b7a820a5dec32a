#pragma once
// Tabout_form, the about box: the product's picture, its home page as a link, a
// close box.

#include <QDialog>
#include <QImage>
#include <QUrl>

#include <functional>

#include "widgets/window_kit.h"

class QLabel;

namespace stampora {

class TVekButton;
class TVekImage;

class Tabout_form : public QDialog {
  Q_OBJECT

 public:
  // openUrl asks the desktop to open an address with its default action. A
  // background of 431 × 267 and a close box of 34 × 33 cells; no buttons.
  Tabout_form(const DialogPictures& pictures, const QUrl& homePage, std::function<void(const QUrl&)> openUrl);

  TVekImage* Image1;
  TVekButton* VekButton2;
  QLabel* Label4;
  QLabel* Label2;
  QLabel* Label6;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Label2Click();

  QUrl HomePage;
  std::function<void(const QUrl&)> OpenUrl;
  WindowKit Kit;
};

}  // namespace stampora
