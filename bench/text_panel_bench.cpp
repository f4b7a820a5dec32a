// The text tool as a user feels it, through the real editor window on an
// 800 x 600 photo with two shadowed lines turned 30 degrees, single and
// tiled: a key in the text panel's memo to the painted preview, with
// auto-fit's re-check (goal under 50 ms); a step of the opacity slider with
// the button held, drawn fast (under 16 ms); and the first render in a newly
// chosen font from the text settings dialog (under 100 ms).
#define QTEST_QPA_MOUSE_HANDLING

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>

#include "bench/editor_surroundings.h"
#include "editor/panels/text_panel.h"
#include "editor/preview_view.h"

#include <benchmark/benchmark.h>

namespace stampora {
namespace {

class TextFixture {
 public:
  explicit TextFixture(bool tiled)
      : Around({bench::WriteEditorPhoto("text-800x600.jpg", 800, 600)}),
        Panel(*dynamic_cast<TextPanel*>(Around.Editor->Panels[static_cast<int>(LayerKind::Text)])) {
    Panel.Memo2->setPlainText("\u00a9 Anna Berg 2026\nIceland, summer");
    Panel.text_rotate->setValue(30);
    Panel.Dialog->CheckBox14->click();  // shadow
    Panel.Dialog->fontsizeBox->setCurrentText("24");
    emit Panel.Dialog->fontsizeBox->activated(0);
    if (tiled) Panel.can_tile->setCurrentIndex(1);
    bench::PaintNow(*Around.Editor->PaintBox1);
  }

  bench::EditorSurroundings Around;
  TextPanel& Panel;
};

void BM_KeyInTheMemo(benchmark::State& state) {
  TextFixture text(state.range(0) != 0);
  text.Panel.Memo2->moveCursor(QTextCursor::End);
  bool typed = false;
  for (auto _ : state) {
    typed = !typed;
    QTest::keyClick(text.Panel.Memo2, typed ? Qt::Key_A : Qt::Key_Backspace);
    bench::PaintNow(*text.Around.Editor->PaintBox1);
  }
  state.SetLabel(state.range(0) ? "tiled" : "single");
}
BENCHMARK(BM_KeyInTheMemo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpacitySliderStepWithTheButtonHeld(benchmark::State& state) {
  TextFixture text(state.range(0) != 0);
  QSlider& slider = *text.Panel.text_alpha;
  QTest::mousePress(&slider, Qt::LeftButton, {}, {4, 8});
  if (text.Around.Hook.MouseHeld != 1) state.SkipWithError("the mouse hook did not see the press");
  int step = 0;
  for (auto _ : state) {
    slider.setValue(128 + (++step % 2) * 10);
    bench::PaintNow(*text.Around.Editor->PaintBox1);
  }
  QTest::mouseRelease(&slider, Qt::LeftButton, {}, {4, 8});
  state.SetLabel(state.range(0) ? "tiled" : "single");
}
BENCHMARK(BM_OpacitySliderStepWithTheButtonHeld)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each step chooses the next family of the list: the first render in it,
// until the list comes round again.
void BM_FirstRenderInANewFont(benchmark::State& state) {
  TextFixture text(false);
  QComboBox& fonts = *text.Panel.Dialog->font_list1;
  int next = fonts.currentIndex();
  for (auto _ : state) {
    next = (next + 1) % fonts.count();
    fonts.setCurrentIndex(next);
    emit fonts.activated(next);
    bench::PaintNow(*text.Around.Editor->PaintBox1);
  }
  state.counters["families"] = fonts.count();
}
BENCHMARK(BM_FirstRenderInANewFont)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace stampora
