#pragma once
// TRUN_FORM, the output settings window: where the watermarked photos go, in
// which format and with which options, and the Run button that runs the
// design over the photo list. Created once, shown modally from the editor's
// Run button. The folder choice and the format are read from Setup.ini at
// every showing and stored after every run that started; the format options
// live as long as the program.
//
// Split by concern: output_window.cpp builds the window and its options,
// output_window_run.cpp runs the batch from it.

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "batch/output_settings.h"
#include "batch/run_anchors.h"
#include "batch/ui/output_pictures.h"
#include "engine/composition_host.h"
#include "engine/layers/layer_list.h"
#include "widgets/message_dialog.h"
#include "widgets/window_kit.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QSlider;

namespace stampora {

class RunRelay;
class WindowRunner;
class SpriteButton;
class TVekButton;
class TVekImage;

// All the window may use of the rest of the program.
struct OutputLinks {
  QString SettingsFile;  // Setup.ini
  // The message dialog, modal and centred on the owner; hint is the text's
  // tool tip, empty for none.
  std::function<ConfirmAnswer(const QWidget* owner, Confirm mode, const QString& text, const QString& hint)> Ask;
  // The failures of a run, all of them, where the user can read and copy them.
  std::function<void(const QString& list)> ShowFailures;
  // The desktop's folder and colour choosers: nothing when cancelled.
  std::function<std::optional<QString>(QWidget* owner, const QString& start)> ChooseFolder;
  std::function<std::optional<QColor>(QWidget* owner, const QColor& current)> ChooseColour;

  // The photo list's paths in list order; the run takes them once, at its start.
  std::function<std::vector<std::string>()> Photos;
  // The editor's design, and the resize panel's live size.
  LayerList* Design = nullptr;
  std::function<ResizeSettings()> LiveResize;
  // The settings dialog's colour reduction for animated GIFs.
  std::function<GifColourReduction()> Animation;
  // Reads the listed photo again after it was overwritten; false when it
  // cannot be read or is no longer listed.
  std::function<bool(const std::string& path)> RefreshPhoto;
  // Every overwritten photo was read again: the main window shows it.
  std::function<void()> PhotosRefreshed;
  // After the photos of a run: photo 0 becomes the only selected one.
  std::function<void()> SelectFirstPhoto;
  // The layers the editor's anchors hold, placed on every photo by their
  // size on it.
  std::function<RunAnchors()> Anchors;
};

class TRUN_FORM : public QDialog {
  Q_OBJECT

 public:
  static constexpr QSize FormSize{459, 341};
  // Where the shown options group sits.
  static constexpr QPoint GroupPlace{112, 158};

  TRUN_FORM(const OutputPictures& pictures, OutputLinks links, QWidget* parent = nullptr);

  // Centred on the screen, modal; true when a run got past its folder checks
  // (RunFinished).
  bool ShowModal();

  // The window's choices as the run takes them.
  OutputSettings Choices() const;

  bool RunFinished = false;
  bool OpenFolderRequested = false;
  QString OpenFolderPath;
  bool BatchRunning = false;
  bool StopRequested = false;

  TVekImage* Image1;
  QLabel* Label1;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QLineEdit* Edit1;
  TVekButton* openfolderbutton;
  QLabel* Label2;
  QLabel* Label3;
  QComboBox* ComboBox1;
  QLabel* Label4;
  QProgressBar* Gauge1;
  TVekImage* Runbutton;
  TVekButton* VekButton2;

  QGroupBox* jpeg_setup;
  QLabel* Label8;
  QSlider* jpeg_quality;
  QCheckBox* jpeg_keep_blocks;
  QGroupBox* bmp_setup;
  QRadioButton* bmp_bw;
  QRadioButton* bmp_bw1;
  QRadioButton* bmp_16;
  QRadioButton* bmp_256;
  QRadioButton* bmp_24;
  QGroupBox* tga_setup;
  QRadioButton* tga_bw;
  QRadioButton* tga_256;
  QRadioButton* tga_24;
  QCheckBox* tga_comession;
  QGroupBox* gif_setup;
  QCheckBox* GIF_TC;
  TVekImage* GIF_C;
  QRadioButton* gif_bw;
  QRadioButton* gif_16;
  QRadioButton* gif_256;
  QGroupBox* TIF_SETUP;
  QLabel* Label9;
  QComboBox* TIF_COMBOBOX1;
  QRadioButton* TIF_BW;
  QRadioButton* TIF_256;
  QRadioButton* TIF_24;
  QGroupBox* ICO_SETUP;
  QCheckBox* ico_tc;
  TVekImage* ico_c;
  QLabel* Label10;
  QRadioButton* ico_size_16;
  QRadioButton* ico_size_32;
  QRadioButton* ico_size_64;
  QLabel* Label11;
  QRadioButton* ico_16;
  QRadioButton* ico_256;
  QRadioButton* ico_32;

 protected:
  void showEvent(QShowEvent* event) override;
  // The close box and Esc during a run stop it; the window closes once the
  // photo under way is done.
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  // output_window.cpp
  void BuildFolderChoice(const OutputPictures& pictures);
  void BuildFormatChoice();
  void BuildProgress(const OutputPictures& pictures);
  QGroupBox* AddGroup(const char* name, int height);
  void BuildJpegGroup();
  void BuildBmpGroup();
  void BuildTgaGroup();
  void BuildGifGroup();
  void BuildTiffGroup();
  void BuildIcoGroup();
  TVekImage* AddSwatch(QGroupBox* group, const char* name, QPoint at, QCheckBox* box, QColor& colour);
  void ReadKeys();
  void Activate();
  void FolderChoiceChanged();
  void ShowGroupOf(int formatIndex);
  void Browse();

  // output_window_run.cpp
  void RunbuttonClick();
  void AskToStop();
  void Run(std::vector<std::string> photos);
  BatchReport RunOnItsThread(const BatchInput& input, const OutputSettings& settings, WindowRunner& runner);
  void AfterThePhotos(const BatchReport& report, const std::vector<std::string>& photos);
  void StoreKeys(const OutputSettings& settings);
  void RefreshPhotoEntries(const std::vector<std::string>& photos);
  void ShowRunSprite(bool running);
  ConfirmAnswer Ask(Confirm mode, const QString& text, const QString& hint = {});

  OutputLinks Links;
  RunRelay* Relay = nullptr;  // while a run goes on
  QImage RunSprite;
  QImage StopSprite;
  WindowKit Kit;
  SpriteButton* RunFaces = nullptr;
  std::array<QGroupBox*, 9> GroupOfFormat{};
  QColor GifColour = Qt::white;
  QColor IcoColour = Qt::white;
};

}  // namespace stampora
