#pragma once
// What an editor needs around it, made by the test: a list of photos written
// here, its selection, the messages the editor shows (recorded and answered
// OK), the pointer's last place, the settings dialog's downscale choice, and a program folder.

#include <QString>

#include <string>
#include <vector>

#include "photolist/editor_links.h"
#include "tests/support/scratch_folder.h"
#include "widgets/mouse_hook.h"
#include "widgets/settings_choices.h"

namespace stampora::test {

class EditorSurroundings {
 public:
  EditorSurroundings();

  // Writes a photo of that size (a gradient, never flat) in the format of the
  // name's extension and adds it to the list.
  std::string AddPhoto(const std::string& name, int width, int height);
  EditorLinks Links();

  struct Choices : SettingsChoices {
    bool Downscale = true;
    int DisplayTextSize() const override { return 12; }
    int GifAniOption() const override { return 0; }
    bool DownscaleForEditing() const override { return Downscale; }
  };

  ScratchFolder Folder;
  PhotoList Photos;
  PhotoSelection Selection;
  int IgnoreMouseDowns = 0;
  // Where the pointer was last seen; the test sets it as the window system would.
  MouseHook Hook;
  Choices Settings;
  ProgramFolders Folders;
  std::vector<QString> Messages;
  int MainWindowShown = 0;
  int OutputWindowOpened = 0;
  bool HasOutputWindow = false;
};

}  // namespace stampora::test
