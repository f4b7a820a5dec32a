#pragma once
// The about box: the product's picture, its home page as a link, a close box.

#include <QDialog>
#include <QImage>
#include <QUrl>

#include <functional>

class QLabel;

namespace stampora {

class TVekButton;
class TVekImage;

struct AboutPictures {
  QImage Background;   // 431 × 267
  QImage CloseButton;  // four see-through cells, 34 × 33 each
};

class Tabout_form : public QDialog {
  Q_OBJECT

 public:
  // openUrl asks the desktop to open an address with its default action.
  Tabout_form(const AboutPictures& pictures, const QUrl& homePage, std::function<void(const QUrl&)> openUrl);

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
};

}  // namespace stampora
