// A run from the output window, started by a click on its Run button, over
// the 20 photos of bench/batch_vs_peers with its design (a text with a shadow
// and a corner logo), written as JPEG at quality 90 into a folder; beside it
// the built stampora-batch on the same design and photos with one and with
// two jobs. Run bench/batch_vs_peers once first: it makes the photos and the
// design in $WORK (default /tmp/stampora-batch-vs-peers).
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "batch/output_render_host.h"
#include "batch/photo_files.h"
#include "batch/ui/output_window.h"
#include "cli/template_processor.h"
#include "platform/design_file.h"
#include "platform/picture_io/file_picture_source.h"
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

}  // namespace
}  // namespace stampora

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
