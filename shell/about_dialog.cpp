#include "shell/about_dialog.h"

#include <QLabel>
#include <QMouseEvent>

#include "shell/skin/skin_style.h"
#include "widgets/background_drag.h"
#include "widgets/tvek_button.h"
#include "widgets/tvek_image.h"
#include "widgets/window_shape.h"

namespace stampora {
namespace {

// At 11 pixels "Home:" ends clear of the address that starts 34 pixels on.
QLabel* Caption(QWidget* parent, const char* name, const QString& text, QPoint at) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setFont(skin::SkinFont(11));
  label->move(at);
  label->adjustSize();
  return label;
}

}  // namespace

Tabout_form::Tabout_form(const AboutPictures& pictures, const QUrl& homePage, std::function<void(const QUrl&)> openUrl)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      Image1(new TVekImage(this)),
      VekButton2(new TVekButton(this)),
      HomePage(homePage),
      OpenUrl(std::move(openUrl)) {
  setObjectName("about_form");
  setWindowTitle("About Stampora");
  setFixedSize(431, 267);
  RoundCorners(*this);

  Image1->setObjectName("Image1");
  Image1->setGeometry(rect());
  Image1->SetPicture(pictures.Background);
  new BackgroundDrag(*Image1);

  VekButton2->setObjectName("VekButton2");
  VekButton2->move(388, 4);
  VekButton2->SetPictureOver(pictures.CloseButton, pictures.Background);
  connect(VekButton2, &TVekButton::OnClick, this, &QDialog::close);

  Label4 = Caption(this, "Label4", "Home:", {13, 195});
  Label4->setStyleSheet("color: black;");
  Label2 = Caption(this, "Label2", HomePage.toString(), {47, 195});
  QFont link = Label2->font();
  link.setUnderline(true);
  Label2->setFont(link);
  Label2->setStyleSheet(QString("color: %1;").arg(skin::Accent.name()));
  Label2->setCursor(Qt::PointingHandCursor);
  Label2->adjustSize();
  Label2->installEventFilter(this);
  Label6 = Caption(this, "Label6", "1.1", {97, 98});
  QFont bold = Label6->font();
  bold.setBold(true);
  Label6->setFont(bold);
  Label6->hide();
}

bool Tabout_form::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label2 && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    Label2Click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void Tabout_form::Label2Click() { OpenUrl(HomePage); }

}  // namespace stampora
