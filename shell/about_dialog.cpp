/*
 * Builds the about box through WindowKit on a 431 × 267 background. It holds a close box, a
 * "Home:" caption, the home page as an underlined link in the accent colour, and a hidden bold
 * caption. A left click on the link reaches eventFilter, which hands the page to the openUrl
 * function given at construction.
 */
#include "shell/about_dialog.h"

#include <QLabel>
#include <QMouseEvent>

#include "shell/skin/skin_style.h"

namespace stampora {

// At 11 pixels "Home:" ends clear of the address that starts 34 pixels on.
Tabout_form::Tabout_form(const DialogPictures& pictures, const QUrl& homePage, std::function<void(const QUrl&)> openUrl)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      HomePage(homePage),
      OpenUrl(std::move(openUrl)),
      Kit(*this, {431, 267}, pictures.Background) {
  setObjectName("about_form");
  setWindowTitle("About Stampora");
  // Image1 points at the background picture the kit made.
  Image1 = &Kit.Background();
  VekButton2 = Kit.AddCloseBox("VekButton2", {388, 4}, pictures.CloseButton);
  Kit.PaintFaces();

  const QFont plain = skin::SkinFont(11);
  Label4 = Kit.AddCaption("Label4", "Home:", {13, 195}, plain);
  Label4->setStyleSheet("color: black;");
  QFont link = plain;
  link.setUnderline(true);
  Label2 = Kit.AddCaption("Label2", HomePage.toString(), {47, 195}, link);
  Label2->setStyleSheet(QString("color: %1;").arg(skin::Accent.name()));
  Label2->setCursor(Qt::PointingHandCursor);
  Label2->setAttribute(Qt::WA_TransparentForMouseEvents, false);  // the link takes its own clicks
  Label2->installEventFilter(this);
  QFont bold = plain;
  bold.setBold(true);
  Label6 = Kit.AddCaption("Label6", "1.1", {97, 98}, bold);
  Label6->hide();
}

// Only a left-button release on the link opens the page, and that event is consumed. Any other
// event, or one for another object, goes on to QDialog.
bool Tabout_form::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label2 && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    Label2Click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// The page opened is the one given at construction; the label's text only displays it.
void Tabout_form::Label2Click() { OpenUrl(HomePage); }

}  // namespace stampora
