// TRUN_FORM's run: the Run button, the batch over a snapshot of the photo
// list with the editor's design, the questions and the bar, and what follows
// a run.
#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include "batch/design_processor.h"
#include "batch/rename_names.h"
#include "batch/output_keys.h"
#include "batch/ui/output_window.h"
#include "batch/ui/run_messages.h"
#include "engine/layers/layer_kinds.h"
#include "platform/ini/ini_error.h"
#include "platform/paths/path_parts.h"
#include "platform/picture_io/file_picture_source.h"
#include "widgets/sprite_button.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

// The window's side of the batch run: its questions go to the message
// dialog, its progress to the bar, and between photos the window takes
// clicks, so that Run (now Stop) and the close box can stop it.
class WindowRunner final : public BatchQuestions, public BatchObserver {
 public:
  using AskFunction = std::function<ConfirmAnswer(Confirm, const QString&, const QString&)>;

  WindowRunner(QProgressBar& bar, const bool& stopRequested, AskFunction ask)
      : Bar(bar), Stop(stopRequested), AskUser(std::move(ask)) {}

  OverwriteAnswer AskOverwrite(const std::string& question, const std::string& fullName) override {
    // The whole name as the text's tool tip when the question shows it cut.
    const QString hint = question.find(fullName) == std::string::npos ? QString::fromStdString(fullName) : QString();
    const ConfirmAnswer answer = AskUser(Confirm::YesAllNoCancel, QString::fromStdString(question), hint);
    QApplication::processEvents();
    if (answer.AnswerCancel) return OverwriteAnswer::Cancel;
    if (answer.AnswerYesToAll) return OverwriteAnswer::YesToAll;
    return answer.AnswerYes ? OverwriteAnswer::Ok : OverwriteAnswer::No;
  }

  void Tell(const std::string& message) override { AskUser(Confirm::OkOnly, QString::fromStdString(message), {}); }

  // The core's end message lists up to ten failures, more than the dialog
  // holds: the window asks its own, shorter form.
  bool AskOkCancel(const std::string& /*message*/) override {
    return AskUser(Confirm::OkCancel, EndOfRunQuestion(Failures), {}).AnswerYes;
  }

  void RunStarted(int photoCount) override {
    Bar.setRange(0, std::max(photoCount, 1));
    Bar.setValue(0);
  }
  void PhotoStarted(int started) override { Bar.setValue(started); }
  void PhotoFinished(const PhotoOutcome& outcome) override {
    if (outcome.Status == PhotoStatus::Failed) Failures.push_back(outcome);
  }
  void KeepResponsive() override { QApplication::processEvents(); }
  bool StopRequested() override {
    QApplication::processEvents();
    return Stop;
  }

  std::vector<PhotoOutcome> Failures;

 private:
  QProgressBar& Bar;
  const bool& Stop;
  AskFunction AskUser;
};

// The new names when the design has a rename layer.
std::optional<std::vector<std::string>> NewNames(const LayerList& design, const std::vector<std::string>& photos) {
  for (const auto& layer : design) {
    if (const auto* rename = LayerAs<TNameLayer>(*layer)) {
      std::vector<std::string> names;
      for (const std::string& photo : photos) names.push_back(FileNameOf(photo));
      return BuildNewNames(names, RenameSettingsOf(*rename));
    }
  }
  return std::nullopt;
}

BatchInput InputFor(const OutputSettings& settings, std::vector<std::string> photos, const LayerList& design) {
  BatchInput input;
  input.NewNames = NewNames(design, photos);
  input.Photos = std::move(photos);
  input.Folder = settings.Folder;
  input.OutputDir = settings.OutputDir;
  input.FormatIndex = settings.FormatIndex;
  return input;
}

}  // namespace

ConfirmAnswer TRUN_FORM::Ask(Confirm mode, const QString& text, const QString& hint) {
  return Links.Ask ? Links.Ask(this, mode, text, hint) : ConfirmAnswer{};
}

void TRUN_FORM::ShowRunSprite(bool running) {
  RunFaces->SetSprite(running ? StopSprite : RunSprite);
  RunFaces->Show(SpriteButton::Normal);
  Runbutton->setToolTip(running ? "Stop" : "Run");
  Runbutton->setAccessibleName(Runbutton->toolTip());
}

void TRUN_FORM::RunbuttonClick() {
  if (!Runbutton->isEnabled()) return;
  if (BatchRunning) {
    StopRequested = true;
    return;
  }
  if (!Links.Photos || !Links.Design) return;
  std::vector<std::string> photos = Links.Photos();
  if (photos.empty()) return;
  if (Links.Design->Empty())
    return void(Ask(Confirm::OkOnly, "There is no change on images. Please make related \rsetting become effective."));
  Run(std::move(photos));
  close();
}

// The run works on its own copy of the list: a photo handed over by a later
// start while the window is open joins the list, not the run.
void TRUN_FORM::Run(std::vector<std::string> photos) {
  const OutputSettings settings = Choices();
  BatchRunning = true;
  StopRequested = false;
  ShowRunSprite(true);
  const BatchInput input = InputFor(settings, std::move(photos), *Links.Design);
  WindowRunner runner(*Gauge1, StopRequested, [this](Confirm mode, const QString& text, const QString& hint) {
    return Ask(mode, text, hint);
  });
  BatchReport report;
  {
    CropsApplied crops(*Links.Design);
    FilePictureSource pictures;
    OutputRenderHost host(pictures, Links.LiveResize ? Links.LiveResize() : ResizeSettings{});
    DesignProcessor processor(*Links.Design, host, settings, input.Photos);
    report = RunBatch(input, runner, runner, processor);
  }
  if (report.Started) {
    if (!runner.Failures.empty() && Links.ShowFailures) Links.ShowFailures(FailureList(runner.Failures));
    if (report.YesToAll) RefreshPhotoEntries(input.Photos);
    OpenFolderRequested = report.OpenFolderRequested;
    OpenFolderPath = QString::fromStdString(report.OpenFolderPath);
    RunFinished = true;
  }
  QApplication::processEvents();
  BatchRunning = false;
  ShowRunSprite(false);
  StoreKeys(settings);
}

// A settings file that cannot be written costs the stored choices only: the
// run and its outputs stand.
void TRUN_FORM::StoreKeys(const OutputSettings& settings) {
  try {
    StoreOutputKeys(IniFile(Links.SettingsFile), settings);
  } catch (const IniError& error) {
    Ask(Confirm::OkOnly, QString("The output settings could not be stored:\r%1").arg(error.what()));
  }
}

void TRUN_FORM::RefreshPhotoEntries(const std::vector<std::string>& photos) {
  StopRequested = false;
  Label4->setText("Images updating, please wait...");
  Gauge1->setRange(0, std::max<int>(static_cast<int>(photos.size()), 1));
  Gauge1->setValue(0);
  QApplication::processEvents();
  for (std::size_t i = 0; i < photos.size() && !StopRequested; ++i) {
    Gauge1->setValue(static_cast<int>(i) + 1);
    QApplication::processEvents();
    if (Links.RefreshPhoto) Links.RefreshPhoto(photos[i]);
  }
  Label4->setText("Generation process finish.");
  if (Links.PhotosRefreshed) Links.PhotosRefreshed();
}

}  // namespace stampora
