// The image tool while a 1000 x 1000 logo with soft edges is dragged over an
// 800 x 600 photo with the button held: one step of the drag, from the move
// to the painted preview, drawn fast (goal under 16 ms), at the logo's own
// size and fitted to a third of the photo's width.

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QImage>
#include <QPainter>

#include <filesystem>

#include "bench/editor_surroundings.h"
#include "bench/photo_files.h"
#include "editor/panels/image_panel.h"
#include "editor/preview_view.h"

namespace stampora {
namespace {

std::string WriteLogo() {
  const std::string path = bench::ScratchPath("logo-1000.png");
  if (std::filesystem::exists(path)) return path;
  QImage logo(1000, 1000, QImage::Format_ARGB32);
  logo.fill(Qt::transparent);
  QPainter painter(&logo);
  painter.setRenderHint(QPainter::Antialiasing);
  QRadialGradient colours(500, 500, 500);
  colours.setColorAt(0, QColor(240, 240, 240, 255));
  colours.setColorAt(1, QColor(30, 80, 200, 60));
  painter.setBrush(colours);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(QRectF(0, 0, 1000, 1000));
  painter.end();
  logo.save(QString::fromStdString(path));
  return path;
}

void BM_DragTheLogoWithTheButtonHeld(benchmark::State& state) {
  bench::EditorSurroundings around({bench::WriteEditorPhoto("image-800x600.jpg", 800, 600)});
  Tmain2& editor = *around.Editor;
  editor.Model.State.StartupBusy = false;
  editor.SelectTool(LayerKind::Image);
  auto& panel = *dynamic_cast<ImagePanel*>(editor.Panels[static_cast<int>(LayerKind::Image)]);
  if (!panel.LoadWatermarkPicture(WriteLogo())) state.SkipWithError("the logo could not be read");
  const bool fitted = state.range(0) != 0;
  if (!fitted) panel.CheckBox1->click();
  editor.Model.Pending.Image.Block.FitWidth = 1 / 3.0;
  editor.Model.Render();
  around.Hook.MouseHeld = 1;  // as the application's hook sets it while the button is down
  editor.Model.Press(Qt::LeftButton, {200, 150});
  bool there = false;
  for (auto _ : state) {
    there = !there;
    editor.Model.Move({there ? 206 : 200, there ? 154 : 150}, true);
    bench::PaintNow(*editor.PaintBox1);
  }
  editor.Model.Release();
  around.Hook.MouseHeld = 0;
  state.SetLabel(fitted ? "fitted to a third" : "own size");
}
BENCHMARK(BM_DragTheLogoWithTheButtonHeld)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace stampora
