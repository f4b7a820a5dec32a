// The editor as a user feels it, through the real window driven by synthetic
// events: the first preview of a 24-megapixel JPEG (goal under 400 ms), a
// drag of the watermark over an 800 x 600 photo with a text, a logo and a
// frame, from event to painted preview (under 16 ms median while the button
// is held, under 33 ms for the full-quality render on release), a view-only
// repaint at every zoom (under 5 ms) and a paint of the picture strip over
// 10,000 photos (under 2 ms).
#define QTEST_QPA_MOUSE_HANDLING

#include <QScrollBar>
#include <QTest>

#include <string>

#include "bench/editor_surroundings.h"
#include "editor/pending_layers.h"
#include "editor/picture_strip.h"
#include "editor/preview_view.h"

#include <benchmark/benchmark.h>

namespace stampora {
namespace {

using Surroundings = bench::EditorSurroundings;
constexpr auto WritePhoto = bench::WriteEditorPhoto;
constexpr auto Paint = bench::PaintNow;

// Moving between two 24-megapixel JPEGs in the strip: read at the working
// size, the design drawn and the preview painted.
void BM_FirstPreviewOf24MegapixelJpeg(benchmark::State& state) {
  Surroundings around({WritePhoto("editor-24mp-a.jpg", 6000, 4000), WritePhoto("editor-24mp-b.jpg", 6000, 4000)});
  EditorModel& model = around.Editor->Model;
  int next = 1;
  for (auto _ : state) {
    if (!model.MoveToPhoto(next)) state.SkipWithError(model.LastLoadError().c_str());
    Paint(*around.Editor->PaintBox1);
    next = 1 - next;
  }
}
BENCHMARK(BM_FirstPreviewOf24MegapixelJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

// A text, a logo and a frame with a texture and lines: the design a drag
// redraws.
void AddThreeLayers(EditorModel& model) {
  PendingWatermarks& pending = model.Pending;
  pending.Text.Lines = {u"\u00a9 Anna Berg 2026", u"Iceland"};
  pending.Text.Block.FontWidth = 24;
  pending.Text.Block.FontHeight = 48;
  pending.Image.Picture = bench::PhotoLike(240, 120);
  pending.Image.Mask = Surface(240, 120);
  pending.Image.Mask.Fill(MakeColour(160, 160, 160));
  pending.Image.Block.CenterX = 0.8;
  pending.Image.Block.CenterY = 0.8;
  pending.Frame.Block.TextureOn = 1;
  pending.Frame.Block.TextureSize = 20;
  pending.Frame.Block.OuterLineOn = 1;
  pending.Frame.Block.LineWidth = 3;
  pending.Frame.Resources.TexturePicture = bench::PhotoLike(64, 64);
  for (LayerKind kind : {LayerKind::Frame, LayerKind::Image, LayerKind::Text}) {
    model.SelectTool(kind);
    model.AddFirstLayer(LayerFromPending(kind, pending, nullptr));
  }
}

class DragFixture {
 public:
  DragFixture() : Around({WritePhoto("editor-800x600.jpg", 800, 600)}), Preview(*Around.Editor->PaintBox1) {
    AddThreeLayers(Around.Editor->Model);
    Around.Editor->SelectTool(LayerKind::Text);
    Paint(Preview);
  }

  void Press() { QTest::mousePress(&Preview, Qt::LeftButton, {}, Centre); }
  // A step of the drag, to and fro, painted as the window would.
  void Step() {
    Forth = !Forth;
    QTest::mouseMove(&Preview, Centre + QPoint(Forth ? 6 : 0, Forth ? 4 : 0));
    Paint(Preview);
  }
  void Release() {
    QTest::mouseRelease(&Preview, Qt::LeftButton, {}, Centre);
    Paint(Preview);
  }
  const MouseHook& Hook() const { return Around.Hook; }

 private:
  Surroundings Around;
  QWidget& Preview;
  const QPoint Centre{216, 165};
  bool Forth = false;
};

void BM_DragWithTheButtonHeld(benchmark::State& state) {
  DragFixture drag;
  drag.Press();
  if (drag.Hook().MouseHeld != 1) state.SkipWithError("the mouse hook did not see the press");
  for (auto _ : state) drag.Step();
  drag.Release();
}
BENCHMARK(BM_DragWithTheButtonHeld)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReleaseRendersAtFullQuality(benchmark::State& state) {
  DragFixture drag;
  for (auto _ : state) {
    state.PauseTiming();
    drag.Press();
    drag.Step();
    state.ResumeTiming();
    drag.Release();
  }
}
BENCHMARK(BM_ReleaseRendersAtFullQuality)->Unit(benchmark::kMillisecond)->UseRealTime();

// A scroll step of the preview at Fit (0 notches) and after 2, 5 and 12
// notches of zoom on a 24-megapixel photo.
void BM_ViewOnlyRepaint(benchmark::State& state) {
  Surroundings around({WritePhoto("editor-24mp-a.jpg", 6000, 4000)});
  Tmain2& editor = *around.Editor;
  for (int notch = 0; notch < state.range(0); ++notch) editor.Model.Zoom(true);
  QScrollBar& bar = *editor.findChild<QScrollBar*>("ScrollBar1");
  int step = 0;
  for (auto _ : state) {
    bar.setValue(bar.maximum() * (++step % 10) / 10);
    Paint(*editor.PaintBox1);
  }
}
BENCHMARK(BM_ViewOnlyRepaint)->Arg(0)->Arg(2)->Arg(5)->Arg(12)->Unit(benchmark::kMillisecond)->UseRealTime();

// The strip over 10,000 photos, scrolled to the middle.
void BM_StripPaintOver10000Photos(benchmark::State& state) {
  const std::string photo = WritePhoto("editor-strip.jpg", 320, 240);
  Surroundings around(std::vector<std::string>(10000, photo));
  PictureStrip& strip = *around.Editor->file_samll_bmp;
  QScrollBar& bar = *strip.bsSkinScrollBar1;
  bar.setValue(bar.maximum() / 2);
  for (auto _ : state) Paint(strip);
  state.counters["photos"] = around.Photos.PhotoCount();
}
BENCHMARK(BM_StripPaintOver10000Photos)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace stampora
