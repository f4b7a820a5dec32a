#pragma once
// Tsure_Form, the program's own message and question dialog: one message of a
// few lines (carriage returns break lines, leading blanks centre them) and the
// picture buttons the caller asks for. Created once and reused; the answer
// flags keep their values until the next showing.

#include <QDialog>
#include <QImage>

#include <functional>
#include <vector>

#include "widgets/window_kit.h"

class QLabel;

namespace stampora {

class SpriteButton;
class TVekButton;
class TVekImage;

enum class Confirm : int { OkCancel = 0, OkOnly = 1, YesAllNoCancel = 2 };

struct ConfirmAnswer {
  bool AnswerYes = false;       // OK or Yes to all
  bool AnswerYesToAll = false;  // Yes to all
  bool AnswerCancel = false;    // Cancel; the close box leaves all three clear
};

class Tsure_Form : public QDialog {
  Q_OBJECT

 public:
  // A background of 350 × 200.
  explicit Tsure_Form(const DialogPictures& pictures, QWidget* parent = nullptr);

  // The whole caller protocol: centres the dialog on the owner (on the screen
  // without one), sets the mode and text, shows it modally, returns the answer.
  ConfirmAnswer Ask(const QWidget* owner, Confirm mode, const QString& text);

  ConfirmAnswer Answer() const { return {AnswerYes, AnswerYesToAll, AnswerCancel}; }

  Confirm ConfirmMode = Confirm::OkCancel;
  QString ConfirmText;
  bool AnswerYes = false;
  bool AnswerYesToAll = false;
  bool AnswerCancel = false;

  TVekImage* Image1;
  QLabel* Label1;
  TVekImage* OK_button;
  TVekImage* YESALL_button;
  TVekImage* NO_button;
  TVekImage* cancel_button;
  TVekButton* VekButton2;

 protected:
  void showEvent(QShowEvent* event) override;
  // Esc answers Cancel where the dialog shows Cancel and closes it without an
  // answer, like the close box, where it does not; never No.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormActivate();
  void PlaceButtons();
  void ShowText();
  void Reply(bool yes, bool yesToAll, bool cancel);
  TVekImage* AddButton(const char* name, const QImage& sprite, int rowY, std::function<void()> command);

  WindowKit Kit;
  std::vector<SpriteButton*> Buttons;
};

}  // namespace stampora
