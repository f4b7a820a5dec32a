// The gallery over a category of 500 pictures of 600 x 400 (PNG and JPEG):
// the strip and its first thumbnail (goal within 150 ms), every thumbnail
// (within 4 s on two cores) with the longest stall of the window's thread
// meanwhile, as a 10 ms timer's lateness (under 30 ms), and a switch to
// another category half-way until its first thumbnail (within 200 ms).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <string>

#include "bench/photo_files.h"
#include "dialogs/gallery_strip.h"
#include "dialogs/gallery_window.h"
#include "platform/picture_io/picture_writer.h"
#include "shell/skin/skin.h"
#include "shell/skin/window_pictures.h"

#include <benchmark/benchmark.h>

namespace stampora {
namespace {

constexpr int PictureCount = 500;

// The program folder with "Protection" of 500 pictures and "Business" of 10.
const std::string& ProgramFolder() {
  static const std::string folder = [] {
    const std::string app = bench::ScratchPath("gallery/");
    const Surface picture = bench::PhotoLike(600, 400);
    for (const auto& [category, count] : {std::pair{"Protection", PictureCount}, std::pair{"Business", 10}}) {
      const std::string path = app + "Example/" + category + "/";
      std::filesystem::create_directories(path);
      for (int i = 0; i < count; ++i) {
        const std::string name = path + std::to_string(1000 + i) + (i % 2 ? ".jpg" : ".png");
        if (!std::filesystem::exists(name)) WritePictureByExtension(name, picture);
      }
    }
    return app;
  }();
  return folder;
}

class GalleryFixture {
 public:
  GalleryFixture()
      : Folders(QString::fromStdString(ProgramFolder()), QString::fromStdString(bench::ScratchPath("gallery-config")),
                QString::fromStdString(bench::ScratchPath("gallery-data"))),
        Form(GalleryPicturesOf(skin::Skin::Draw()), DesktopGalleryLinks(Folders)) {
    Form.show();
  }

  // Lets the window's thread run until the condition holds; the longest a
  // 10 ms timer came late meanwhile.
  template <class Condition>
  double RunUntil(Condition condition) {
    QElapsedTimer clock;
    clock.start();
    qint64 expected = 10;
    double worst = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
      worst = std::max<double>(worst, clock.elapsed() - expected);
      expected = clock.elapsed() + 10;
    });
    tick.start(10);
    while (!condition()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return worst;
  }
  bool FirstDrawn() { return Form.paintbox4->Count() > 0 && Form.paintbox4->HasThumbnail(0); }
  bool AllDrawn() {
    for (int cell = Form.paintbox4->Count() - 1; cell >= 0; --cell)
      if (!Form.paintbox4->HasThumbnail(cell)) return false;
    return true;
  }

  ProgramFolders Folders;
  Twatermark_Form Form;
};

void BM_StripAndFirstThumbnail(benchmark::State& state) {
  GalleryFixture gallery;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    gallery.Form.ShowCategory(0);
    gallery.RunUntil([&] { return gallery.FirstDrawn(); });
    state.SetIterationTime(clock.nsecsElapsed() / 1e9);
  }
}
BENCHMARK(BM_StripAndFirstThumbnail)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_All500Thumbnails(benchmark::State& state) {
  GalleryFixture gallery;
  double worstStall = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    gallery.Form.ShowCategory(0);
    worstStall = std::max(worstStall, gallery.RunUntil([&] { return gallery.AllDrawn(); }));
    state.SetIterationTime(clock.nsecsElapsed() / 1e9);
  }
  state.counters["longest_stall_ms"] = worstStall;
}
BENCHMARK(BM_All500Thumbnails)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SwitchCategoryHalfWay(benchmark::State& state) {
  GalleryFixture gallery;
  for (auto _ : state) {
    gallery.Form.ShowCategory(0);
    gallery.RunUntil([&] { return gallery.Form.paintbox4->HasThumbnail(PictureCount / 2); });
    QElapsedTimer clock;
    clock.start();
    gallery.Form.ShowCategory(1);
    gallery.RunUntil([&] { return gallery.FirstDrawn(); });
    state.SetIterationTime(clock.nsecsElapsed() / 1e9);
  }
}
BENCHMARK(BM_SwitchCategoryHalfWay)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace stampora
