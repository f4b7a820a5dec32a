// A run from the output window, started by a click on its Run button, over
// the 20 photos of bench/batch_vs_peers with its design (a text with a shadow
// and a corner logo), written as JPEG at quality 90 into a folder; beside it
// the built stampora-batch on the same design and photos with one and with
// two jobs. Run bench/batch_vs_peers once first: it makes the photos and the
// design in $WORK (default /tmp/stampora-batch-vs-peers).
//
// BM_StopDuringALargePhoto needs nothing first: a click on Stop arrives while
// a 24-megapixel photo is read, drawn and written; it reports how long the
// click waited for the window (ui_delay_ms) and how long the run took to end
// after it (run_end_ms, the rest of the photo under way).
#include <QComboBox>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProgressBar>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "batch/output_render_host.h"
#include "batch/photo_files.h"
#include "batch/ui/output_window.h"
#include "cli/template_processor.h"
#include "engine/layers/text_layer.h"
#include "platform/design_file.h"
#include "platform/picture_io/file_picture_source.h"
#include "platform/picture_io/picture_writer.h"
#include "shell/skin/skin.h"
#include "shell/skin/window_pictures.h"
#include "widgets/tvek_image.h"

#include <benchmark/benchmark.h>

namespace stampora {
namespace {

namespace fs = std::filesystem;

fs::path Work() {
  const char* work = std::getenv("WORK");
  return work != nullptr ? fs::path(work) : fs::temp_directory_path() / "stampora-batch-vs-peers";
}

const std::vector<std::string>& Photos() {
  static const std::vector<std::string> photos = ListPhotoFolder((Work() / "photos").string());
  return photos;
}

// An empty output folder for each run, so that no overwrite question comes up.
std::string FreshFolder(const char* name) {
  const fs::path folder = Work() / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder.string();
}

bool Ready(benchmark::State& state) {
  if (fs::exists(Work() / "design.WTL") && Photos().size() == 20) return true;
  state.SkipWithError("run bench/batch_vs_peers first: it makes the photos and the design");
  return false;
}

void BM_RunFromTheWindow(benchmark::State& state) {
  if (!Ready(state)) return;
  FilePictureSource pictures;
  OutputRenderHost host(pictures, {});
  LoadedDesign design = LoadDesignFile((Work() / "design.WTL").string(), RunnerLoadContext(Work().string()), host);
  static const skin::Skin skin = skin::Skin::Draw();
  OutputLinks links;
  links.SettingsFile = QString::fromStdString((Work() / "window-Setup.ini").string());
  links.Ask = [](const QWidget*, Confirm, const QString&, const QString&) { return ConfirmAnswer{false, false, true}; };
  links.Photos = [] { return Photos(); };
  links.Design = &design.Layers;
  TRUN_FORM form(OutputPicturesOf(skin), links);
  for (auto _ : state) {
    state.PauseTiming();
    const std::string out = FreshFolder("out-window");
    form.show();
    QTest::mouseClick(form.RadioButton2, Qt::LeftButton);
    form.Edit1->setText(QString::fromStdString(out));
    form.ComboBox1->setCurrentIndex(1);
    form.jpeg_quality->setValue(90);
    state.ResumeTiming();
    QTest::mouseClick(form.Runbutton, Qt::LeftButton);
  }
  state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_RunFromTheWindow)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

void BM_StamporaBatch(benchmark::State& state) {
  if (!Ready(state)) return;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string out = FreshFolder("out-batch");
    state.ResumeTiming();
    QProcess batch;
    batch.start(STAMPORA_BATCH, {"run", "-t", QString::fromStdString((Work() / "design.WTL").string()), "--to",
                                 QString::fromStdString(out), "--quality", "90", "--jobs",
                                 QString::number(state.range(0)), QString::fromStdString((Work() / "photos").string())});
    if (!batch.waitForFinished(-1) || batch.exitCode() != 0) state.SkipWithError("stampora-batch failed");
  }
  state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_StamporaBatch)->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

// Two 24-megapixel JPEG photos with some detail, made once.
const std::vector<std::string>& LargePhotos() {
  static const std::vector<std::string> photos = [] {
    const fs::path folder = Work() / "large";
    fs::create_directories(folder);
    std::vector<std::string> paths;
    for (const char* name : {"large1.jpg", "large2.jpg"}) {
      paths.push_back((folder / name).string());
      if (fs::exists(paths.back())) continue;
      Surface photo(6000, 4000);
      for (int y = 0; y < photo.Height(); ++y)
        for (int x = 0; x < photo.Width(); ++x)
          photo.SetPixel(x, y, MakeColour(x * 7 & 255, y * 5 & 255, (x ^ y) & 255));
      WriteOptions jpeg;
      jpeg.JpegQuality = 90;
      WritePicture(paths.back(), photo, jpeg);
    }
    return paths;
  }();
  return photos;
}

// A press and a release on the widget's middle, posted as the desktop would.
void PostClick(QWidget& widget) {
  const QPointF middle(widget.width() / 2.0, widget.height() / 2.0);
  const QPointF global = widget.mapToGlobal(middle);
  QCoreApplication::postEvent(&widget, new QMouseEvent(QEvent::MouseButtonPress, middle, global, Qt::LeftButton,
                                                       Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(&widget, new QMouseEvent(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton,
                                                       Qt::NoButton, Qt::NoModifier));
}

// Notes when the window takes the release of a click on Stop.
class StopWatch final : public QObject {
 public:
  StopWatch(const TRUN_FORM& window, const QElapsedTimer& clock, qint64& takenAt)
      : Window(window), Clock(clock), TakenAt(takenAt) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease && Window.BatchRunning && TakenAt < 0) TakenAt = Clock.elapsed();
    return false;
  }

 private:
  const TRUN_FORM& Window;
  const QElapsedTimer& Clock;
  qint64& TakenAt;
};

void BM_StopDuringALargePhoto(benchmark::State& state) {
  TextBlock block;
  block.Alpha = 255;
  block.FontHeight = block.RowSpacing = 200;
  LayerList design;
  design.Append(std::make_unique<TTextLayer>(nullptr, std::vector<std::u16string>{u"STAMP"}, block));
  static const skin::Skin skin = skin::Skin::Draw();
  OutputLinks links;
  links.SettingsFile = QString::fromStdString((Work() / "window-Setup.ini").string());
  links.Ask = [](const QWidget*, Confirm, const QString&, const QString&) { return ConfirmAnswer{false, false, true}; };
  links.Photos = [] { return LargePhotos(); };
  links.Design = &design;
  TRUN_FORM form(OutputPicturesOf(skin), links);
  const int clickAfterMs = static_cast<int>(state.range(0));
  double uiDelayMs = 0, runEndMs = 0;
  for (auto _ : state) {
    const std::string out = FreshFolder("out-stop");
    form.show();
    QTest::mouseClick(form.RadioButton2, Qt::LeftButton);
    form.Edit1->setText(QString::fromStdString(out));
    form.ComboBox1->setCurrentIndex(1);
    form.jpeg_quality->setValue(90);
    QElapsedTimer clock;
    std::atomic<qint64> clickedAt = -1;
    qint64 takenAt = -1;
    std::thread clicker;
    const auto started = QObject::connect(form.Gauge1, &QProgressBar::valueChanged, &form, [&](int photo) {
      if (photo != 1) return;
      clock.start();
      clicker = std::thread([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(clickAfterMs));
        clickedAt = clock.elapsed();
        PostClick(*form.Runbutton);
      });
    });
    StopWatch watch(form, clock, takenAt);
    form.Runbutton->installEventFilter(&watch);
    QTest::mouseClick(form.Runbutton, Qt::LeftButton);
    const qint64 endedAt = clock.elapsed();
    form.Runbutton->removeEventFilter(&watch);
    QObject::disconnect(started);
    clicker.join();
    if (!form.StopRequested || takenAt < 0) state.SkipWithError("the click did not stop the run");
    uiDelayMs += static_cast<double>(takenAt - clickedAt);
    runEndMs += static_cast<double>(endedAt - clickedAt);
  }
  state.counters["ui_delay_ms"] = uiDelayMs / static_cast<double>(state.iterations());
  state.counters["run_end_ms"] = runEndMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StopDuringALargePhoto)->Arg(300)->Arg(1500)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace stampora
