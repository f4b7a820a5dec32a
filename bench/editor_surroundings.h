#pragma once
// What the editor's benchmarks give it: photos written once into the scratch
// folder, the links the program would fill, and the real window opened on the
// first photo and shown, so that a benchmark measures what a user waits for.

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/photo_files.h"
#include "editor/editor_window.h"
#include "platform/picture_io/picture_writer.h"
#include "shell/skin/skin.h"
#include "shell/skin/window_pictures.h"
#include "widgets/mouse_hook.h"
#include "widgets/settings_choices.h"

namespace stampora::bench {

struct EditorChoices : SettingsChoices {
  int DisplayTextSize() const override { return 12; }
  int GifAniOption() const override { return 0; }
  bool DownscaleForEditing() const override { return true; }
};

class EditorSurroundings {
 public:
  explicit EditorSurroundings(const std::vector<std::string>& photos)
      : Hook(*QCoreApplication::instance()), Folders(Scratch.path() + "/app", Scratch.path() + "/config",
                                                     Scratch.path() + "/data") {
    for (const std::string& path : photos) Photos.AddPhotoFile(path, std::filesystem::path(path).filename().string());
    Selection.SelectOnly(0);
    EditorLinks links;
    links.Photos = &Photos;
    links.Selection = &Selection;
    links.IgnoreMouseDowns = &IgnoreMouseDowns;
    links.Hook = &Hook;
    links.Ask = [](const QWidget*, Confirm, const QString&) { return ConfirmAnswer{true, false, false}; };
    links.Settings = &Settings;
    links.Folders = &Folders;
    links.ShowMainWindow = [] {};
    Editor = std::make_unique<Tmain2>(EditorPicturesOf(skin::Skin::Draw()), links);
    Editor->Open({0, 0});
    if (!QTest::qWaitForWindowExposed(Editor.get())) throw std::runtime_error("the editor did not show");
  }

  QTemporaryDir Scratch;
  PhotoList Photos;
  PhotoSelection Selection;
  int IgnoreMouseDowns = 0;
  MouseHook Hook;
  EditorChoices Settings;
  ProgramFolders Folders;
  std::unique_ptr<Tmain2> Editor;
};

// A camera-like JPEG of that size in the scratch folder, written once.
inline std::string WriteEditorPhoto(const std::string& name, int width, int height) {
  const std::string path = ScratchPath(name);
  if (!std::filesystem::exists(path)) {
    WriteOptions options;
    options.JpegQuality = 90;
    WritePicture(path, PhotoLike(width, height), options);
  }
  return path;
}

// The widget painted now, as the window would paint it.
inline void PaintNow(QWidget& widget) {
  widget.repaint();
  QCoreApplication::processEvents();
}

}  // namespace stampora::bench
