/*
 * Builds the frameless settings dialog at fixed positions, then loads the stored choices into its
 * controls. The constructor runs the text size, GIF, downscale and button builders first and calls
 * FormCreate last, because reading the settings writes into the slider and radio buttons those
 * builders create. Other windows read the live controls through the three getters. OK_buttonClick
 * is the only path that writes Setup.ini: it stores the edit field's text and the number
 * GifAniOption returns, the same forms FormCreate reads back.
 */
#include "shell/settings_dialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

#include "platform/ini/ini_error.h"
#include "shell/skin/skin_style.h"
#include "widgets/sprite_button.h"

namespace stampora {
namespace {

constexpr char DisplayTextSizeKey[] = "DisplayTextSize";
constexpr char GifAniOptionKey[] = "GifAniOption";
constexpr int DesignTextSize = 12;

// Creates a widget owned by its Qt parent, so the dialog deletes it. The name set here is what the
// skin's style sheet selects on, as it does for Bevel4 and Bevel5.
template <typename Widget>
Widget* Make(QWidget* parent, const char* name, const QRect& geometry) {
  auto* widget = new Widget(parent);
  widget->setObjectName(name);
  widget->setGeometry(geometry);
  return widget;
}

// Frames and captions let presses through to the background, which drags.
QFrame* Bevel(QWidget* parent, const char* name, const QRect& geometry) {
  auto* bevel = Make<QFrame>(parent, name, geometry);
  bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
  return bevel;
}

}  // namespace

TSetup::TSetup(const DialogPictures& pictures, IniFile settings, ErrorReport report, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      Settings(std::move(settings)),
      Report(std::move(report)),
      Kit(*this, {454, 313}, pictures.Background) {
  setObjectName("Setup");
  setWindowTitle("Settings");
  Image1 = &Kit.Background();
  BuildTextSizeGroup();
  BuildGifGroup();
  BuildDownscalePanel();
  BuildButtons(pictures);
  FormCreate();
}

void TSetup::BuildTextSizeGroup() {
  Bevel4 = Bevel(this, "Bevel4", {24, 65, 393, 54});
  Label4 = Kit.AddCaption("Label4", "Text Size for Display", {24, 50});
  displaytextsize = Make<QSlider>(this, "displaytextsize", {129, 84, 272, 14});
  displaytextsize->setOrientation(Qt::Horizontal);
  displaytextsize->setRange(0, 100);
  // The slider and the edit field both start at the design size 12, so they agree before any
  // stored value is read.
  displaytextsize->setValue(DesignTextSize);
  LabeledEdit2 = Make<QLineEdit>(this, "LabeledEdit2", {85, 80, 33, 21});
  LabeledEdit2->setReadOnly(true);
  LabeledEdit2->setText(QString::number(DesignTextSize));
  QLabel* sizeLabel = Kit.AddCaption("LabeledEdit2Label", "Size:", {0, 83});
  // Right-aligns the caption 4 pixels left of the edit field at x 85. A caption 30 pixels wide
  // lands at x 51.
  sizeLabel->move(85 - 4 - sizeLabel->width(), 83);
  sizeLabel->setBuddy(LabeledEdit2);
  // Connected before FormCreate runs, so a stored size set on the slider also reaches the
  // read-only edit field, whose text OK later stores.
  connect(displaytextsize, &QSlider::valueChanged, this, &TSetup::displaytextsizeChange);
}

void TSetup::BuildGifGroup() {
  Bevel5 = Bevel(this, "Bevel5", {24, 142, 393, 41});
  Label5 = Kit.AddCaption("Label5", "Animated GIF Output Option", {24, 124});
  for (auto [button, name, text, x] : {std::tuple{&RadioButton1, "RadioButton1", "Adaptive Palette", 56},
                                       std::tuple{&RadioButton2, "RadioButton2", "Optimize Palette", 176},
                                       std::tuple{&RadioButton3, "RadioButton3", "Color Jitter", 304}}) {
    *button = new QRadioButton(text, this);
    (*button)->setObjectName(name);
    (*button)->move(x, 156);
    (*button)->adjustSize();
  }
  // Radio buttons sharing this parent are mutually exclusive, so checking RadioButton2 or
  // RadioButton3 later clears this default.
  RadioButton1->setChecked(true);
}

void TSetup::BuildDownscalePanel() {
  displayoptimize = Make<QFrame>(this, "displayoptimize", {14, 184, 424, 65});
  // The two long lines are set a little narrow so that they fit the panel.
  QFont small = skin::SkinFont(11);
  small.setStretch(92);
  CheckBox1 = new QCheckBox(
      "Select the box, if you image's resolution over 800*600, it will be optimized to small ", displayoptimize);
  CheckBox1->setObjectName("CheckBox1");
  CheckBox1->setFont(small);
  CheckBox1->move(6, 15);
  CheckBox1->adjustSize();
  CheckBox1->setChecked(true);
  Label1 = new QLabel("resolution throughout the editing process. It will not change output image's resolution.",
                      displayoptimize);
  Label1->setObjectName("Label1");
  Label1->setFont(small);
  Label1->move(24, 32);
  Label1->adjustSize();
}

void TSetup::BuildButtons(const DialogPictures& pictures) {
  OkFaces = &Kit.AddSpriteButton("OK_button", {280, 260, 75, 29}, pictures.ButtonSprite, 58, [this] { OK_buttonClick(); });
  OK_button = &OkFaces->Image();
  cancel_button =
      &Kit.AddSpriteButton("cancel_button", {356, 260, 75, 29}, pictures.ButtonSprite, 87, [this] { close(); }).Image();
  sys_max = Kit.AddCloseBox("sys_max", {392, 2}, pictures.CloseButton);
  Kit.PaintFaces();
}

// Reads the two stored choices; the first that is not a whole number ends
// the reading, so what follows keeps its design value.
void TSetup::FormCreate() {
  bool number = false;
  const QString size = Settings.Read(SetupSection, DisplayTextSizeKey, "12");
  // Surrounding spaces are tolerated, but text such as "12.5" fails the conversion and is
  // reported.
  const int sizeValue = size.trimmed().toInt(&number);
  if (!number) {
    Report(QString("The value \"%1\" of %2 in %3 is not a whole number. The settings keep their usual values.")
               .arg(size, DisplayTextSizeKey, Settings.Path()));
    return;
  }
  // QSlider clamps to its 0 to 100 range. A stored 150 shows as 100 and is stored as 100 at the
  // next OK.
  displaytextsize->setValue(sizeValue);

  const QString gif = Settings.Read(SetupSection, GifAniOptionKey, "0");
  const int gifValue = gif.trimmed().toInt(&number);
  if (!number) {
    Report(QString("The value \"%1\" of %2 in %3 is not a whole number. The GIF option keeps its usual value.")
               .arg(gif, GifAniOptionKey, Settings.Path()));
    return;
  }
  // Any other whole number, such as 0 or 7, leaves Adaptive Palette checked from BuildGifGroup.
  if (gifValue == 1) RadioButton2->setChecked(true);
  if (gifValue == 2) RadioButton3->setChecked(true);
}

void TSetup::displaytextsizeChange(int value) { LabeledEdit2->setText(QString::number(value)); }

void TSetup::OK_buttonClick() {
  OkFaces->Show(SpriteButton::Hover);
  try {
    // The size is stored as the edit field's text, which mirrors the slider through
    // displaytextsizeChange. The GIF option is stored as 0, 1 or 2.
    Settings.Write(SetupSection, {{DisplayTextSizeKey, LabeledEdit2->text()},
                                  {GifAniOptionKey, QString::number(GifAniOption())}});
  } catch (const IniError& error) {
    // The choices still hold for this run; only storing them failed.
    Report(QString::fromStdString(error.what()));
  }
  // Closes whether or not storing succeeded. The cancel button's lambda closes without this write.
  close();
}

// Read from the slider rather than the edit field, so no text conversion is needed.
int TSetup::DisplayTextSize() const { return displaytextsize->value(); }

// The inverse of FormCreate's mapping: a stored 1 checks RadioButton2 and a stored 2 checks
// RadioButton3, so the choice survives a round trip.
int TSetup::GifAniOption() const {
  if (RadioButton2->isChecked()) return 1;
  if (RadioButton3->isChecked()) return 2;
  return 0;
}

bool TSetup::DownscaleForEditing() const { return CheckBox1->isChecked(); }

}  // namespace stampora
