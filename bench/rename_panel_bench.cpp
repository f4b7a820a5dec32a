// The rename panel's preview over a long photo list: one key press in the
// name pattern, from the event to the painted list, over 10,000 photos. The
// preview works out only the rows it shows, so the list's length costs
// nothing but its reading.

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QTableView>

#include "bench/editor_surroundings.h"
#include "editor/panels/rename_panel.h"

namespace stampora {
namespace {

void BM_RenamePreviewPerKeyPress(benchmark::State& state) {
  const std::string photo = bench::WriteEditorPhoto("rename_small.jpg", 64, 48);
  bench::EditorSurroundings around(std::vector<std::string>(static_cast<std::size_t>(state.range(0)), photo));
  Tmain2& editor = *around.Editor;
  editor.Model.State.StartupBusy = false;
  editor.SelectTool(LayerKind::Rename);
  auto& panel = *static_cast<RenamePanel*>(editor.Panels[static_cast<int>(LayerKind::Rename)]);
  bool grow = true;
  for (auto _ : state) {
    // A character typed, then taken back, so the pattern stays short.
    QTest::keyClick(panel.Edit1, grow ? Qt::Key_A : Qt::Key_Backspace);
    grow = !grow;
    bench::PaintNow(*panel.ListView1);
  }
  state.counters["photos"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_RenamePreviewPerKeyPress)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace stampora
