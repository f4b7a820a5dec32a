#pragma once
// The settings dialog: the display size of text typed in the editor, the
// colour reduction of animated GIFs, and whether large photos are edited
// downscaled. The windows that use these read the controls (through
// SettingsChoices), so a change holds until the program ends; OK also stores
// the first two in Setup.ini, Cancel and the close box do not. The downscale
// box is never stored and is checked at every start.

#include <QDialog>
#include <QImage>

#include <functional>

#include "platform/ini/ini_file.h"
#include "widgets/settings_choices.h"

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

struct SetupPictures {
  QImage Background;    // 454 × 313
  QImage CloseButton;   // four see-through cells, 56 × 22 each
  QImage ButtonSprite;  // 75 × 29 cells: OK at y 58, Cancel at y 87
};

class TSetup : public QDialog, public SettingsChoices {
  Q_OBJECT

 public:
  // Tells the user about a settings file that could not be read or written.
  using ErrorReport = std::function<void(const QString& message)>;

  // Reads Setup.ini; a value that is not a whole number is reported and the
  // controls from there on keep their design values.
  TSetup(const SetupPictures& pictures, IniFile settings, ErrorReport report, QWidget* parent = nullptr);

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
  void BuildButtons(const SetupPictures& pictures);
  void FormCreate();
  void displaytextsizeChange(int value);
  void OK_buttonClick();

  IniFile Settings;
  ErrorReport Report;
  SpriteButton* OkFaces = nullptr;
};

}  // namespace stampora
