#include "widgets/message_dialog.h"

#include <QKeyEvent>
#include <QLabel>

#include "widgets/sprite_button.h"
#include "widgets/tvek_image.h"
#include "widgets/window_shape.h"

namespace stampora {
namespace {

constexpr QSize FormSize(350, 200);
constexpr QSize ButtonSize(75, 29);
constexpr int ButtonTop = 148;
constexpr QPoint LabelPlace(56, 70);
constexpr int Hidden = -1;

// Left edges of OK, Yes to all, No and Cancel for each mode.
struct Placement {
  int Left[4];
};

Placement PlacementOf(Confirm mode) {
  switch (mode) {
    case Confirm::OkOnly: return {{142, Hidden, Hidden, Hidden}};
    case Confirm::YesAllNoCancel: return {{32, 107, 182, 257}};
    case Confirm::OkCancel: break;
  }
  return {{96, Hidden, Hidden, 192}};
}

}  // namespace

Tsure_Form::Tsure_Form(const DialogPictures& pictures, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), Kit(*this, FormSize, pictures.Background) {
  setObjectName("sure_Form");
  setWindowTitle("Zumo Watermark");
  Image1 = &Kit.Background();

  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setTextFormat(Qt::PlainText);  // a file name is shown as it is, never as markup
  Label1->setFont([] {
    QFont font("MS Sans Serif");
    font.setPixelSize(12);
    return font;
  }());
  Label1->setGeometry(QRect(LabelPlace, QSize(222, 13)));
  Label1->setAttribute(Qt::WA_TransparentForMouseEvents);  // the background under it still drags

  OK_button = AddButton("OK_button", pictures.ButtonSprite, 58, [this] { Reply(true, false, false); });
  YESALL_button = AddButton("YESALL_button", pictures.ButtonSprite, 174, [this] { Reply(true, true, false); });
  NO_button = AddButton("NO_button", pictures.ButtonSprite, 203, [this] { Reply(false, false, false); });
  cancel_button = AddButton("cancel_button", pictures.ButtonSprite, 87, [this] { Reply(false, false, true); });

  VekButton2 = Kit.AddCloseBox("VekButton2", {FormSize.width() - pictures.CloseButton.width() / 4 - 4, 4},
                               pictures.CloseButton);
  Kit.PaintFaces();
}

// The buttons move with the mode, so they show their own faces.
TVekImage* Tsure_Form::AddButton(const char* name, const QImage& sprite, int rowY, std::function<void()> command) {
  Buttons.push_back(&Kit.AddFloatingSpriteButton(name, ButtonSize, sprite, rowY, std::move(command)));
  return &Buttons.back()->Image();
}

ConfirmAnswer Tsure_Form::Ask(const QWidget* owner, Confirm mode, const QString& text) {
  if (owner)
    CentreOn(*this, owner->frameGeometry());
  else
    CentreOnScreen(*this);
  ConfirmMode = mode;
  ConfirmText = text;
  hide();
  exec();
  return Answer();
}

void Tsure_Form::showEvent(QShowEvent* event) {
  FormActivate();
  QDialog::showEvent(event);
}

// Left to the dialog's default, Esc would answer No: at an overwrite question
// in a batch that means the next photo, when the user meant to stop.
void Tsure_Form::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) return QDialog::keyPressEvent(event);
  if (cancel_button->isVisible())
    Reply(false, false, true);
  else
    close();
}

void Tsure_Form::FormActivate() {
  AnswerYes = false;
  AnswerYesToAll = false;
  AnswerCancel = false;
  PlaceButtons();
  ShowText();
}

void Tsure_Form::PlaceButtons() {
  const Placement placement = PlacementOf(ConfirmMode);
  for (std::size_t i = 0; i < Buttons.size(); ++i) {
    SpriteButton& button = *Buttons[i];
    button.Show(SpriteButton::Normal);
    button.Image().setVisible(placement.Left[i] != Hidden);
    if (placement.Left[i] != Hidden) button.Image().move(placement.Left[i], ButtonTop);
  }
}

// The label grows with its text, as far as the dialog's right edge; longer
// lines wrap there rather than run out of the window.
void Tsure_Form::ShowText() {
  QString text = ConfirmText;
  text.replace("\r\n", "\n").replace('\r', '\n');
  Label1->setWordWrap(false);
  Label1->setText(text);
  Label1->adjustSize();
  const int widest = width() - LabelPlace.x() - 12;
  if (Label1->width() > widest) {
    Label1->setWordWrap(true);
    Label1->resize(widest, Label1->heightForWidth(widest));
  }
}

void Tsure_Form::Reply(bool yes, bool yesToAll, bool cancel) {
  AnswerYes = yes;
  AnswerYesToAll = yesToAll;
  AnswerCancel = cancel;
  close();
}

}  // namespace stampora
