#pragma once
// TSetup, the settings dialog: the display size of text typed in the editor,
// the colour reduction of animated GIFs, and whether large photos are edited
// downscaled. The windows that use these read the controls (through
// SettingsChoices), so a change holds until the program ends; OK also stores
// the first two in Setup.ini, Cancel and the close box do not. The downscale
// box is never stored and is checked at every start.

#include <QDialog>
#include <QImage>

#include <functional>

#include "platform/ini/ini_file.h"
#include "widgets/settings_choices.h"
#include "widgets/window_kit.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

namespace stampora {

class SpriteButton;
class TVekButton;
class TVekImage;

class TSetup : public QDialog, public SettingsChoices {
  Q_OBJECT

 public:
  // Tells the user about a settings file that could not be read or written.
  using ErrorReport = std::function<void(const QString& message)>;

  // Reads Setup.ini; a value that is not a whole number is reported and the
  // controls from there on keep their design values. A background of
  // 454 × 313 and a close box of 56 × 22 cells.
  TSetup(const DialogPictures& pictures, IniFile settings, ErrorReport report, QWidget* parent = nullptr);

  int DisplayTextSize() const override;
  int GifAniOption() const override;
  bool DownscaleForEditing() const override;

  TVekImage* Image1;
  QLabel* Label4;
  QFrame* Bevel4;
  QSlider* displaytextsize;
  QLineEdit* LabeledEdit2;
  QLabel* Label5;
  QFrame* Bevel5;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
  QFrame* displayoptimize;
  QCheckBox* CheckBox1;
  QLabel* Label1;
  TVekImage* OK_button;
  TVekImage* cancel_button;
  TVekButton* sys_max;

 private:
  void BuildTextSizeGroup();
  void BuildGifGroup();
  void BuildDownscalePanel();
  void BuildButtons(const DialogPictures& pictures);
  void FormCreate();
  void displaytextsizeChange(int value);
  void OK_buttonClick();

  IniFile Settings;
  ErrorReport Report;
  WindowKit Kit;
  SpriteButton* OkFaces = nullptr;
};

}  // namespace stampora
