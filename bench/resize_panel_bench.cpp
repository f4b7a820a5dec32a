// The resize panel's spin step: one step of the width percentage, from the
// step to the painted preview, on an 800 x 600 working picture resized to
// up to twice its size.

#include <benchmark/benchmark.h>

#include <QRadioButton>
#include <QSpinBox>

#include "bench/editor_surroundings.h"
#include "editor/panels/resize_panel.h"
#include "editor/preview_view.h"

namespace stampora {
namespace {

void BM_ResizeSpinStep(benchmark::State& state) {
  const std::string photo = bench::WriteEditorPhoto("resize_800.jpg", 800, 600);
  bench::EditorSurroundings around({photo});
  Tmain2& editor = *around.Editor;
  editor.Model.State.StartupBusy = false;
  editor.SelectTool(LayerKind::Resize);
  auto& panel = *static_cast<ResizePanel*>(editor.Panels[static_cast<int>(LayerKind::Resize)]);
  panel.RadioButton5->click();
  const int percent = static_cast<int>(state.range(0));
  panel.bsSkinSpinEdit2->setValue(percent);
  panel.bsSkinSpinEdit1->setValue(percent);
  bool up = true;
  for (auto _ : state) {
    if (up) panel.bsSkinSpinEdit1->stepDown();
    else panel.bsSkinSpinEdit1->stepUp();
    up = !up;
    bench::PaintNow(*editor.PaintBox1);
  }
}
BENCHMARK(BM_ResizeSpinStep)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace stampora
