// The layer list and the frame panel through the real editor window on an
// 800 x 600 photo: a render with all three frame parts while a frame slider
// moves (goal under 30 ms), a list action (the eye) to the painted preview
// with five layers (under 30 ms), a template with a large PNG logo and a
// texture opened (under 300 ms) and a full repaint of the list (under 2 ms).
#include <QCheckBox>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include "bench/photo_files.h"
#include "editor/editor_window.h"
#include "editor/layer_list.h"
#include "editor/panels/frame_panel.h"
#include "editor/preview_view.h"
#include "platform/picture_io/picture_writer.h"
#include "shell/skin/skin.h"
#include "shell/skin/window_pictures.h"
#include "widgets/mouse_hook.h"
#include "widgets/settings_choices.h"
#include "widgets/tvek_image.h"

#include <benchmark/benchmark.h>

namespace stampora {
namespace {

struct Choices : SettingsChoices {
  int DisplayTextSize() const override { return 12; }
  int GifAniOption() const override { return 0; }
  bool DownscaleForEditing() const override { return true; }
};

// A 32-bit Targa pattern: opaque in its outer eighth, clear inside.
void WritePattern(const std::string& path, int width, int height) {
  std::vector<std::uint8_t> bytes(18, 0);
  bytes[2] = 2;
  bytes[12] = static_cast<std::uint8_t>(width), bytes[13] = static_cast<std::uint8_t>(width >> 8);
  bytes[14] = static_cast<std::uint8_t>(height), bytes[15] = static_cast<std::uint8_t>(height >> 8);
  bytes[16] = 32;
  bytes[17] = 0x28;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool edge = x < width / 8 || y < height / 8 || x >= width - width / 8 || y >= height - height / 8;
      bytes.insert(bytes.end(),
                   {40, static_cast<std::uint8_t>(x * 255 / width), 200, edge ? std::uint8_t{255} : std::uint8_t{0}});
    }
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

class Editor {
 public:
  Editor()
      : Hook(*QCoreApplication::instance()),
        Folders(Dir.path() + "/app", Dir.path() + "/config", Dir.path() + "/data") {
    const std::string app = Folders.AppDir().toStdString();
    std::filesystem::create_directories(app + "pattern");
    std::filesystem::create_directories(app + "Texture");
    WritePattern(app + "pattern/border.vek", 1200, 900);
    WritePictureByExtension(app + "Texture/wood.png", bench::PhotoLike(256, 256));
    Logo = app + "logo.png";
    WritePictureByExtension(Logo, bench::PhotoLike(3000, 2000));
    const std::string photo = Dir.path().toStdString() + "/photo.jpg";
    WritePictureByExtension(photo, bench::PhotoLike(800, 600));
    Photos.AddPhotoFile(photo, "photo.jpg");
    Selection.SelectOnly(0);
    EditorLinks links;
    links.Photos = &Photos;
    links.Selection = &Selection;
    links.Hook = &Hook;
    links.IgnoreMouseDowns = &Ignored;
    links.Ask = [](const QWidget*, Confirm, const QString&) { return ConfirmAnswer{true, false, false}; };
    links.Settings = &Settings;
    links.Folders = &Folders;
    links.ShowMainWindow = [] {};
    Window = std::make_unique<Tmain2>(EditorPicturesOf(skin::Skin::Draw()), links);
    Window->Open({0, 0});
    if (!QTest::qWaitForWindowExposed(Window.get())) throw std::runtime_error("the editor was never shown");
    Window->Model.State.StartupBusy = false;
  }

  FramePanel& FrameTool() {
    Window->SelectTool(LayerKind::Frame);
    auto& panel = *dynamic_cast<FramePanel*>(Window->Panels[static_cast<int>(LayerKind::Frame)]);
    panel.Radio_image->setChecked(true);
    panel.Radio_color->setChecked(true);
    return panel;
  }
  void Click(const char* name) { QTest::mouseClick(Window->findChild<TVekImage*>(name), Qt::LeftButton); }
  void Paint() {
    Window->PaintBox1->repaint();
    QCoreApplication::processEvents();
  }

  QTemporaryDir Dir;
  MouseHook Hook;
  ProgramFolders Folders;
  PhotoList Photos;
  PhotoSelection Selection;
  int Ignored = 0;
  Choices Settings;
  std::string Logo;
  std::unique_ptr<Tmain2> Window;
};

// The texture band, the pattern and the outer lines, drawn again for each
// step of the band's size: first as the pending frame, then as a layer.
void BM_FrameSliderRender(benchmark::State& state) {
  Editor editor;
  FramePanel& panel = editor.FrameTool();
  if (state.range(0) == 1) QTest::mouseClick(panel.OK_button2, Qt::LeftButton);
  int size = 30;
  for (auto _ : state) {
    size = size == 30 ? 40 : 30;
    panel.texture_size->setValue(size);
  }
}
BENCHMARK(BM_FrameSliderRender)->Arg(0)->Arg(1)->ArgNames({"layer"})->Unit(benchmark::kMillisecond)->UseRealTime();

// A press on the eye of the third of five layers, to the painted preview.
void BM_ListEyeToPaintedPreview(benchmark::State& state) {
  Editor editor;
  for (int i = 0; i < 4; ++i) editor.Click(i % 2 ? "layer_addimage" : "layer_addtext");
  QTest::mouseClick(editor.FrameTool().OK_button2, Qt::LeftButton);
  QWidget* rows = editor.Window->LayerPanel->layer_list->viewport();
  for (auto _ : state) {
    QTest::mouseClick(rows, Qt::LeftButton, {}, {20, 2 * 46 + 20});
    editor.Paint();
  }
}
BENCHMARK(BM_ListEyeToPaintedPreview)->Unit(benchmark::kMillisecond)->UseRealTime();

// A template of a 3000 x 2000 PNG logo, a text and a textured frame opened:
// again, or with the logo saved anew since the last open (read afresh).
void BM_OpenTemplateWithLogoAndTexture(benchmark::State& state) {
  Editor editor;
  editor.Window->Model.Pending.Image.PicturePath = editor.Logo;
  editor.Click("layer_addtext");
  editor.Click("layer_addimage");
  QTest::mouseClick(editor.FrameTool().OK_button2, Qt::LeftButton);
  LayerListPanel& list = *editor.Window->LayerPanel;
  const QString path = editor.Dir.path() + "/design.WTL";
  list.ChooseTemplateFile = [&](bool) { return path; };
  list.SaveTemplateFile();
  const bool logoSaved = state.range(0) != 0;
  auto logoTime = std::filesystem::last_write_time(editor.Logo);
  for (auto _ : state) {
    if (logoSaved) std::filesystem::last_write_time(editor.Logo, logoTime += std::chrono::seconds(1));
    list.OpenTemplateFile();
  }
}
BENCHMARK(BM_OpenTemplateWithLogoAndTexture)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"logo_saved"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Every row of a full list painted again.
void BM_ListRepaint(benchmark::State& state) {
  Editor editor;
  for (int i = 0; i < 8; ++i) editor.Click(i % 2 ? "layer_addimage" : "layer_addtext");
  QWidget* rows = editor.Window->LayerPanel->layer_list->viewport();
  for (auto _ : state) rows->repaint();
}
BENCHMARK(BM_ListRepaint)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace stampora
