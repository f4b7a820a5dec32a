// TRUN_FORM's run: the Run button, the batch over a snapshot of the photo
// list with the editor's design, the questions and the bar, and what follows
// a run. The photos are rendered and written on a thread of the run's own,
// so that the window answers Stop and repaints its bar at once, even while a
// large photo is written; the questions are asked here, the run waiting for
// each answer.
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>

#include <exception>
#include <thread>

#include "batch/design_processor.h"
#include "batch/rename_names.h"
#include "batch/output_keys.h"
#include "batch/run_relay.h"
#include "batch/ui/output_window.h"
#include "batch/ui/run_messages.h"
#include "engine/layers/layer_kinds.h"
#include "platform/ini/ini_error.h"
#include "platform/paths/path_parts.h"
#include "platform/picture_io/file_picture_source.h"
#include "widgets/sprite_button.h"
#include "widgets/tvek_image.h"

namespace stampora {

// The window's side of the batch run, on the window's thread: its questions
// go to the message dialog, its progress to the bar, and once the photos are
// done the window does its part before the end question.
class WindowRunner final : public BatchQuestions, public BatchObserver {
 public:
  using AskFunction = std::function<ConfirmAnswer(Confirm, const QString&, const QString&)>;
  using LoopEndedFunction = std::function<void(const BatchReport&)>;

  WindowRunner(QProgressBar& bar, AskFunction ask, LoopEndedFunction loopEnded)
      : Bar(bar), AskUser(std::move(ask)), AfterThePhotos(std::move(loopEnded)) {}

  OverwriteAnswer AskOverwrite(const std::string& question, const std::string& fullName) override {
    // The whole name as the text's tool tip when the question shows it cut.
    const QString hint = question.find(fullName) == std::string::npos ? QString::fromStdString(fullName) : QString();
    const ConfirmAnswer answer = AskUser(Confirm::YesAllNoCancel, QString::fromStdString(question), hint);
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
  void LoopEnded(const BatchReport& report) override { AfterThePhotos(report); }

  std::vector<PhotoOutcome> Failures;

 private:
  QProgressBar& Bar;
  AskFunction AskUser;
  LoopEndedFunction AfterThePhotos;
};

namespace {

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

void TRUN_FORM::AskToStop() {
  StopRequested = true;
  if (Relay != nullptr) Relay->RequestStop();
}

void TRUN_FORM::RunbuttonClick() {
  if (!Runbutton->isEnabled()) return;
  if (BatchRunning) return AskToStop();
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
  WindowRunner runner(
      *Gauge1, [this](Confirm mode, const QString& text, const QString& hint) { return Ask(mode, text, hint); },
      [&](const BatchReport& report) { AfterThePhotos(report, input.Photos); });
  const BatchReport report = RunOnItsThread(input, settings, runner);
  if (report.Started) {
    if (!runner.Failures.empty() && Links.ShowFailures) Links.ShowFailures(FailureList(runner.Failures));
    OpenFolderRequested = report.OpenFolderRequested;
    OpenFolderPath = QString::fromStdString(report.OpenFolderPath);
    RunFinished = true;
  }
  QApplication::processEvents();
  BatchRunning = false;
  ShowRunSprite(false);
  StoreKeys(settings);
}

// The design is the editor's: while the run's thread draws it, the editor
// waits behind this modal window and touches none of it. The window's event
// loop runs until the run's last call has come through.
BatchReport TRUN_FORM::RunOnItsThread(const BatchInput& input, const OutputSettings& settings, WindowRunner& runner) {
  RunRelay relay(runner, runner, [this](std::function<void()> call) {
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
  });
  CropsApplied crops(*Links.Design);
  FilePictureSource pictures;
  OutputRenderHost host(pictures, Links.LiveResize ? Links.LiveResize() : ResizeSettings{});
  host.HoldAtAnchors(Links.Anchors ? Links.Anchors() : RunAnchors{});
  DesignProcessor processor(*Links.Design, host, settings, input.Photos);
  BatchReport report;
  std::exception_ptr failure;
  QEventLoop untilDone;
  Relay = &relay;
  std::thread worker([&] {
    try {
      report = RunBatch(input, relay, relay, processor);
    } catch (...) {
      failure = std::current_exception();
    }
    QMetaObject::invokeMethod(&untilDone, &QEventLoop::quit, Qt::QueuedConnection);
  });
  untilDone.exec();
  worker.join();
  Relay = nullptr;
  if (failure) std::rethrow_exception(failure);
  return report;
}

// What follows the photos, before the end question: photo 0 becomes the
// current photo, and after Yes to all the overwritten photos are read again.
void TRUN_FORM::AfterThePhotos(const BatchReport& report, const std::vector<std::string>& photos) {
  if (Links.SelectFirstPhoto) Links.SelectFirstPhoto();
  if (report.YesToAll) RefreshPhotoEntries(photos);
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
