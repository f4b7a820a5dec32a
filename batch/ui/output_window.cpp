/*
 * Builds the output settings dialog and reads its choices: a folder choice, a format list whose
 * options groups are all stacked at GroupPlace with only the current format's group shown, a
 * progress bar and a sprite Run button. Each showing made by the program rereads the stored folder
 * and format keys and resets the progress. Choices turns the widgets' state into the
 * OutputSettings a run takes, and the transparent-colour swatches write straight into GifColour
 * and IcoColour.
 */
#include "batch/ui/output_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>

#include "batch/output_keys.h"
#include "widgets/sprite_button.h"
#include "widgets/tvek_button.h"
#include "widgets/tvek_image.h"
#include "widgets/window_shape.h"

namespace stampora {
namespace {

// Caption colours of the two folder radio buttons: the checked one black, the other grey.
const QColor ChosenCaption(0, 0, 0);
const QColor OtherCaption(158, 158, 158);
// Shared by the format list and every options group so that their edges line up.
constexpr int GroupWidth = 236;

// Creates a child owned by parent through Qt's parent, with its object name and a fixed geometry.
template <typename Widget>
Widget* Make(QWidget* parent, const char* name, const QRect& geometry) {
  auto* widget = new Widget(parent);
  widget->setObjectName(name);
  widget->setGeometry(geometry);
  return widget;
}

// For widgets built from their text: only the position is given and adjustSize fits the size to
// the text, which is why MakeLabel can reuse it for QLabel.
template <typename Button>
Button* MakeButton(QWidget* parent, const char* name, const QString& text, QPoint at) {
  auto* button = new Button(text, parent);
  button->setObjectName(name);
  button->move(at);
  button->adjustSize();
  return button;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QPoint at) {
  return MakeButton<QLabel>(parent, name, text, at);
}

// The radio buttons of one choice, exclusive among themselves only.
void OneChoice(QWidget* owner, std::initializer_list<QRadioButton*> buttons) {
  // The group takes over exclusivity, so radio buttons sharing a parent can form separate choices.
  auto* group = new QButtonGroup(owner);
  for (QRadioButton* button : buttons) group->addButton(button);
}

void SetCaptionColour(QWidget& widget, const QColor& colour) {
  widget.setStyleSheet(QString("color: %1;").arg(colour.name()));
}

// The rectangle is shrunk by one pixel so that the one-pixel grey outline falls inside the image:
// for a 28 × 16 swatch it runs from (0, 0) to (27, 15).
QImage SwatchFace(QSize size, const QColor& colour) {
  QImage face(size, QImage::Format_RGB32);
  face.fill(colour);
  QPainter painter(&face);
  painter.setPen(QColor(100, 100, 100));
  painter.drawRect(face.rect().adjusted(0, 0, -1, -1));
  return face;
}

// Only red, green and blue reach the engine; any alpha is dropped.
Colour EngineColour(const QColor& colour) { return MakeColour(colour.red(), colour.green(), colour.blue()); }

}  // namespace

TRUN_FORM::TRUN_FORM(const OutputPictures& pictures, OutputLinks links, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      Links(std::move(links)),
      RunSprite(pictures.RunSprite),
      StopSprite(pictures.StopSprite),
      Kit(*this, FormSize, pictures.Background) {
  setObjectName("RUN_FORM");
  setWindowTitle("Output Settings");
  setModal(true);
  Image1 = &Kit.Background();
  BuildFolderChoice(pictures);
  BuildFormatChoice();
  BuildProgress(pictures);
  // Placed 34 pixels in from the right edge, at x = 459 - 34 = 425.
  VekButton2 = Kit.AddCloseBox("VekButton2", {FormSize.width() - 34, 4}, pictures.CloseButton);
  VekButton2->setToolTip("Close");
  VekButton2->setAccessibleName("Close");
  Kit.PaintFaces();
  // RadioButton1 was checked before its toggled signal was connected, so the captions and the
  // field's enabled state are set here once.
  FolderChoiceChanged();
}

void TRUN_FORM::BuildFolderChoice(const OutputPictures& pictures) {
  Label1 = Kit.AddCaption("Label1", "Destination Folder :", {20, 44});
  RadioButton1 = MakeButton<QRadioButton>(this, "RadioButton1", "Original Image Folder(s)", {36, 64});
  RadioButton2 = MakeButton<QRadioButton>(this, "RadioButton2", "To Folder ", {36, 88});
  OneChoice(this, {RadioButton1, RadioButton2});
  RadioButton1->setChecked(true);
  Edit1 = Make<QLineEdit>(this, "Edit1", {124, 87, 252, 22});
  Edit1->setAccessibleName("Output folder");
  openfolderbutton = Kit.AddPictureButton("openfolderbutton", {384, 85}, pictures.BrowseButton, [this] { Browse(); });
  openfolderbutton->setToolTip("Browse");
  openfolderbutton->setAccessibleName("Browse");
  // toggled fires on both checking and unchecking, so a change of either button reaches
  // FolderChoiceChanged through RadioButton1.
  connect(RadioButton1, &QRadioButton::toggled, this, [this] { FolderChoiceChanged(); });
  connect(RadioButton2, &QRadioButton::clicked, this, [this] { Edit1->setFocus(); });
}

void TRUN_FORM::BuildFormatChoice() {
  Label2 = Kit.AddCaption("Label2", "Output Format :", {20, 114});
  Label3 = Kit.AddCaption("Label3", "File Format ", {36, 136});
  ComboBox1 = Make<QComboBox>(this, "ComboBox1", {GroupPlace.x(), 132, GroupWidth, 22});
  ComboBox1->setAccessibleName("File Format");
  // ShowGroupOf looks a group up in GroupOfFormat by this list's index, and Choices stores the
  // same index, so the list's order must follow OutputFormatIndex; an entry without a registered
  // group shows none.
  ComboBox1->addItems({"Keep Original Format", "JPEG Bitmap (*.jpg)", "Windows Bitmap (*.bmp)",
                       "Targa Bitmap (*.tga)", "CompuServe Bitmap (*.gif)", "TIFF Bitmap (*.tif)",
                       "PaintBrush (*.pcx)", "Portable Network Graphics (*.png)", "Windows Icon (*.ico)"});
  BuildJpegGroup();
  BuildBmpGroup();
  BuildTgaGroup();
  BuildGifGroup();
  BuildTiffGroup();
  BuildIcoGroup();
  // Set before the signal is connected, so no group is shown here; every group stays hidden until
  // a showing calls ShowGroupOf.
  ComboBox1->setCurrentIndex(1);
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int index) { ShowGroupOf(index); });
}

void TRUN_FORM::BuildProgress(const OutputPictures& pictures) {
  Label4 = Kit.AddCaption("Label4", "Current Progress :", {20, 278});
  Label4->setMinimumWidth(300);
  Gauge1 = Make<QProgressBar>(this, "Gauge1", {20, 298, 320, 14});
  // 0 to 100 only until a run starts; the run's observer sets the range to its photo count.
  Gauge1->setRange(0, 100);
  Gauge1->setValue(0);
  Gauge1->setTextVisible(false);
  RunFaces = &Kit.AddSpriteButton("Runbutton", {{356, 240}, QSize(86, 86)}, pictures.RunSprite, 0,
                                  [this] { RunbuttonClick(); }, "Run");
  // The sprite button's image: RunbuttonClick checks whether it is enabled, and ShowRunSprite sets
  // its tool tip.
  Runbutton = &RunFaces->Image();
}

// Every group takes the same place and width and differs only in height; it stays hidden until
// ShowGroupOf shows it.
QGroupBox* TRUN_FORM::AddGroup(const char* name, int height) {
  auto* group = Make<QGroupBox>(this, name, {GroupPlace, QSize(GroupWidth, height)});
  group->setTitle("Setup");
  group->hide();
  return group;
}

void TRUN_FORM::BuildJpegGroup() {
  // Compact enough to end above the hairline over the progress bar.
  jpeg_setup = AddGroup("jpeg_setup", 108);
  Label8 = MakeLabel(jpeg_setup, "Label8", "Quality : 100", {12, 20});
  Label8->setMinimumWidth(120);
  jpeg_quality = Make<QSlider>(jpeg_setup, "jpeg_quality", {12, 38, 212, 18});
  jpeg_quality->setOrientation(Qt::Horizontal);
  jpeg_quality->setRange(1, 100);
  // Starts at 100 to match Label8's first text; the label only follows the slider once the
  // connection below exists.
  jpeg_quality->setValue(100);
  jpeg_quality->setAccessibleName("Quality");
  MakeLabel(jpeg_setup, "LabelLow", "Low", {12, 56});
  MakeLabel(jpeg_setup, "LabelHigh", "High", {196, 56});
  MakeLabel(jpeg_setup, "LabelOne", "1", {14, 70});
  MakeLabel(jpeg_setup, "LabelHundred", "100", {200, 70});
  connect(jpeg_quality, &QSlider::valueChanged, this,
          [this](int value) { Label8->setText("Quality : " + QString::number(value)); });
  jpeg_keep_blocks = MakeButton<QCheckBox>(jpeg_setup, "jpeg_keep_blocks", "Keep untouched blocks", {12, 86});
  jpeg_keep_blocks->setToolTip("JPEG photos: encode again only the blocks the watermark reaches, the rest kept as "
                               "they were");
  // Registering the group is what lets ShowGroupOf show it for its format.
  GroupOfFormat[static_cast<int>(OutputFormatIndex::Jpeg)] = jpeg_setup;
}

void TRUN_FORM::BuildBmpGroup() {
  bmp_setup = AddGroup("bmp_setup", 92);
  bmp_bw = MakeButton<QRadioButton>(bmp_setup, "bmp_bw", "B/W", {12, 20});
  bmp_bw1 = MakeButton<QRadioButton>(bmp_setup, "bmp_bw1", "B/W_Dithering", {12, 42});
  bmp_16 = MakeButton<QRadioButton>(bmp_setup, "bmp_16", "16 Color", {12, 64});
  bmp_256 = MakeButton<QRadioButton>(bmp_setup, "bmp_256", "256 Color", {122, 20});
  bmp_24 = MakeButton<QRadioButton>(bmp_setup, "bmp_24", "24-Bit True Color", {122, 42});
  bmp_24->setChecked(true);
  GroupOfFormat[static_cast<int>(OutputFormatIndex::Bmp)] = bmp_setup;
}

void TRUN_FORM::BuildTgaGroup() {
  tga_setup = AddGroup("tga_setup", 92);
  tga_bw = MakeButton<QRadioButton>(tga_setup, "tga_bw", "Monochrome", {12, 20});
  tga_256 = MakeButton<QRadioButton>(tga_setup, "tga_256", "256 Color", {12, 42});
  tga_24 = MakeButton<QRadioButton>(tga_setup, "tga_24", "24-Bit True Color", {12, 64});
  tga_24->setChecked(true);
  tga_comession = MakeButton<QCheckBox>(tga_setup, "tga_comession", "Compression", {136, 20});
  GroupOfFormat[static_cast<int>(OutputFormatIndex::Tga)] = tga_setup;
}

void TRUN_FORM::BuildGifGroup() {
  gif_setup = AddGroup("gif_setup", 92);
  GIF_TC = MakeButton<QCheckBox>(gif_setup, "GIF_TC", "TranspColor ", {12, 20});
  // The swatch edits GifColour itself, by reference, so the chosen colour lasts as long as the
  // window.
  GIF_C = AddSwatch(gif_setup, "GIF_C", {118, 21}, GIF_TC, GifColour);
  gif_bw = MakeButton<QRadioButton>(gif_setup, "gif_bw", "Monochrome", {12, 44});
  gif_16 = MakeButton<QRadioButton>(gif_setup, "gif_16", "16 Color", {12, 66});
  gif_256 = MakeButton<QRadioButton>(gif_setup, "gif_256", "256 Color", {122, 44});
  gif_256->setChecked(true);
  GroupOfFormat[static_cast<int>(OutputFormatIndex::Gif)] = gif_setup;
}

void TRUN_FORM::BuildTiffGroup() {
  TIF_SETUP = AddGroup("TIF_SETUP", 92);
  Label9 = MakeLabel(TIF_SETUP, "Label9", "Compression :", {12, 24});
  TIF_COMBOBOX1 = Make<QComboBox>(TIF_SETUP, "TIF_COMBOBOX1", {104, 20, 120, 22});
  // Choices casts this list's index straight to TiffCompression, so the items must stay in that
  // enum's order.
  TIF_COMBOBOX1->addItems({"UNCOMPRESSED", "LZW", "JPEG", "ZIP"});
  TIF_COMBOBOX1->setAccessibleName("Compression");
  TIF_BW = MakeButton<QRadioButton>(TIF_SETUP, "TIF_BW", "Monochrome", {12, 48});
  TIF_256 = MakeButton<QRadioButton>(TIF_SETUP, "TIF_256", "256 Color", {12, 70});
  TIF_24 = MakeButton<QRadioButton>(TIF_SETUP, "TIF_24", "24-Bit True Color", {110, 48});
  TIF_24->setChecked(true);
  GroupOfFormat[static_cast<int>(OutputFormatIndex::Tiff)] = TIF_SETUP;
}

void TRUN_FORM::BuildIcoGroup() {
  ICO_SETUP = AddGroup("ICO_SETUP", 104);
  ico_tc = MakeButton<QCheckBox>(ICO_SETUP, "ico_tc", "TranspColor ", {12, 18});
  ico_c = AddSwatch(ICO_SETUP, "ico_c", {118, 19}, ico_tc, IcoColour);
  Label10 = MakeLabel(ICO_SETUP, "Label10", "Size :", {12, 42});
  ico_size_16 = MakeButton<QRadioButton>(ICO_SETUP, "ico_size_16", "16*16", {56, 40});
  ico_size_32 = MakeButton<QRadioButton>(ICO_SETUP, "ico_size_32", "32*32", {116, 40});
  ico_size_64 = MakeButton<QRadioButton>(ICO_SETUP, "ico_size_64", "64*64", {176, 40});
  Label11 = MakeLabel(ICO_SETUP, "Label11", "Color :", {12, 62});
  ico_16 = MakeButton<QRadioButton>(ICO_SETUP, "ico_16", "16 Color", {10, 80});
  ico_256 = MakeButton<QRadioButton>(ICO_SETUP, "ico_256", "256 Color", {78, 80});
  ico_32 = MakeButton<QRadioButton>(ICO_SETUP, "ico_32", "16M Color", {152, 80});
  // Two choices in one group: grouped before their defaults are set.
  OneChoice(ICO_SETUP, {ico_size_16, ico_size_32, ico_size_64});
  OneChoice(ICO_SETUP, {ico_16, ico_256, ico_32});
  // Radio buttons with one parent are otherwise mutually exclusive: without the two groups,
  // checking ico_256 would uncheck ico_size_32.
  ico_size_32->setChecked(true);
  ico_256->setChecked(true);
  GroupOfFormat[static_cast<int>(OutputFormatIndex::Ico)] = ICO_SETUP;
}

// A transparent colour's swatch: a click opens the colour dialog only while
// its box is checked, and a chosen colour becomes the swatch's.
TVekImage* TRUN_FORM::AddSwatch(QGroupBox* group, const char* name, QPoint at, QCheckBox* box, QColor& colour) {
  // colour must be a member of the window, since the click handler keeps a reference to it for as
  // long as the connection lives.
  auto* swatch = Make<TVekImage>(group, name, {at, QSize(28, 16)});
  swatch->SetPicture(SwatchFace(swatch->size(), colour));
  swatch->setCursor(Qt::PointingHandCursor);
  swatch->setToolTip("Transparent colour");
  swatch->setAccessibleName("Transparent colour");
  connect(swatch, &TVekImage::OnMouseDown, this, [this, swatch, box, &colour](Qt::MouseButton button) {
    if (button == Qt::RightButton || !box->isChecked() || !Links.ChooseColour) return;
    // A cancelled chooser returns nothing and leaves both the colour and the swatch as they were.
    if (const std::optional<QColor> chosen = Links.ChooseColour(this, colour)) {
      colour = *chosen;
      swatch->SetPicture(SwatchFace(swatch->size(), colour));
    }
  });
  return swatch;
}

// exec blocks until the window closes; Activate clears RunFinished at each showing, and only a run
// that started sets it.
bool TRUN_FORM::ShowModal() {
  CentreOnScreen(*this);
  exec();
  return RunFinished;
}

// The stored choices at every showing: a folder typed and not used for a run
// is gone the next time.
void TRUN_FORM::ReadKeys() {
  OutputSettings stored;
  // Only the folder choice, the folder, the format and the block option are restored; the other
  // format options keep what they had at the last showing.
  ReadOutputKeys(IniFile(Links.SettingsFile), stored);
  Edit1->setText(QString::fromStdString(stored.OutputDir));
  (stored.Folder == FolderOption::ToFolder ? RadioButton2 : RadioButton1)->setChecked(true);
  ComboBox1->setCurrentIndex(stored.FormatIndex);
  jpeg_keep_blocks->setChecked(stored.KeepJpegBlocks);
}

// Resets what each showing starts with: the quality caption, an empty bar, the Run sprite, the
// current format's group and the two result flags.
void TRUN_FORM::Activate() {
  Label8->setText("Quality : " + QString::number(jpeg_quality->value()));
  Gauge1->setValue(0);
  Label4->setText("Current Progress :");
  ShowRunSprite(false);
  ShowGroupOf(ComboBox1->currentIndex());
  RunFinished = false;
  OpenFolderRequested = false;
}

// Once per showing rather than at every activation: the questions of a run
// activate the window again, and the bar must not go back to 0 under them.
void TRUN_FORM::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, such as restoring a minimised window; only
  // shows made by the program reread the keys.
  if (event->spontaneous()) return;
  ReadKeys();
  Activate();
}

void TRUN_FORM::closeEvent(QCloseEvent* event) {
  if (BatchRunning) {
    AskToStop();
    // The window stays open; RunbuttonClick closes it once Run has returned.
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void TRUN_FORM::reject() {
  // Returns without rejecting, so exec keeps running until RunbuttonClick closes the window after
  // Run.
  if (BatchRunning) return AskToStop();
  QDialog::reject();
}

void TRUN_FORM::FolderChoiceChanged() {
  const bool toFolder = RadioButton2->isChecked();
  SetCaptionColour(*RadioButton1, toFolder ? OtherCaption : ChosenCaption);
  SetCaptionColour(*RadioButton2, toFolder ? ChosenCaption : OtherCaption);
  Edit1->setEnabled(toFolder);
  openfolderbutton->setEnabled(toFolder);
}

// Hides every group first, so at most one is shown; an out-of-range index, such as -1 from an
// empty list, or a format without a group leaves them all hidden.
void TRUN_FORM::ShowGroupOf(int formatIndex) {
  for (QGroupBox* group : GroupOfFormat) {
    if (group) group->hide();
  }
  if (formatIndex < 0 || formatIndex >= static_cast<int>(GroupOfFormat.size())) return;
  if (QGroupBox* group = GroupOfFormat[formatIndex]) {
    group->move(GroupPlace);
    group->show();
  }
}

// Starts at the folder in the field when there is one, else at home.
void TRUN_FORM::Browse() {
  if (!Links.ChooseFolder) return;
  const QString typed = Edit1->text().trimmed();
  // A relative path is checked against the working directory; a missing folder falls back to the
  // home folder.
  const QString start = !typed.isEmpty() && QDir(typed).exists() ? typed : QDir::homePath();
  // Cancelling leaves the field as typed.
  if (const std::optional<QString> chosen = Links.ChooseFolder(this, start)) Edit1->setText(*chosen);
}

// Reads every format's options whatever format is chosen; each chain of checks falls back to its
// last choice when none of the earlier buttons is checked.
OutputSettings TRUN_FORM::Choices() const {
  OutputSettings settings;
  settings.Folder = RadioButton2->isChecked() ? FolderOption::ToFolder : FolderOption::OriginalFolders;
  settings.OutputDir = Edit1->text().toStdString();
  settings.FormatIndex = ComboBox1->currentIndex();
  settings.JpegQuality = jpeg_quality->value();
  settings.BmpDepth = bmp_bw->isChecked()    ? ColourDepth::BlackWhite
                      : bmp_bw1->isChecked() ? ColourDepth::BlackWhiteDithered
                      : bmp_16->isChecked()  ? ColourDepth::Colours16
                      : bmp_256->isChecked() ? ColourDepth::Colours256
                                             : ColourDepth::TrueColour;
  settings.TgaDepth = tga_bw->isChecked()    ? ColourDepth::BlackWhite
                      : tga_256->isChecked() ? ColourDepth::Colours256
                                             : ColourDepth::TrueColour;
  settings.TgaCompression = tga_comession->isChecked();
  settings.GifDepth = gif_bw->isChecked()   ? ColourDepth::BlackWhite
                      : gif_16->isChecked() ? ColourDepth::Colours16
                                            : ColourDepth::Colours256;
  settings.GifTransparent = GIF_TC->isChecked();
  settings.GifTransparentColour = EngineColour(GifColour);
  settings.TiffCompressionKind = static_cast<TiffCompression>(TIF_COMBOBOX1->currentIndex());
  settings.TiffDepth = TIF_BW->isChecked()    ? ColourDepth::BlackWhite
                       : TIF_256->isChecked() ? ColourDepth::Colours256
                                              : ColourDepth::TrueColour;
  settings.IcoTransparent = ico_tc->isChecked();
  settings.IcoTransparentColour = EngineColour(IcoColour);
  // 16 or 64 when checked, otherwise 32: with none of the three checked, the icon is 32 × 32.
  settings.IcoSize = ico_size_16->isChecked() ? 16 : ico_size_64->isChecked() ? 64 : 32;
  settings.IcoDepth = ico_16->isChecked()   ? ColourDepth::Colours16
                      : ico_32->isChecked() ? ColourDepth::TrueColour
                                            : ColourDepth::Colours256;
  settings.KeepJpegBlocks = jpeg_keep_blocks->isChecked();
  // Without the link, Animation keeps the OutputSettings default.
  if (Links.Animation) settings.Animation = Links.Animation();
  return settings;
}

}  // namespace stampora
