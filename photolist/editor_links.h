#pragma once
// EditorLinks: all the editor may use of the main window and of the windows
// every part of the program shares. The program fills it once every window
// exists; tests put their own in. The editor reaches the main window through
// nothing else.

#include <QString>

#include <functional>
#include <optional>
#include <string>

#include "photolist/photo_list.h"
#include "photolist/photo_selection.h"
#include "platform/paths/program_folders.h"
#include "widgets/message_dialog.h"
#include "widgets/mouse_hook.h"
#include "widgets/settings_choices.h"

class QWidget;

namespace stampora {

class Tprogress_form;

struct EditorLinks {
  // The main window's photos and selection: the editor opens the current
  // photo, moves through the list and makes each photo of a run current.
  PhotoList* Photos = nullptr;
  PhotoSelection* Selection = nullptr;
  // MouseHeld and the pointer's last screen position.
  const MouseHook* Hook = nullptr;
  // Presses the preview and the picture strip swallow; shared with the main
  // window, whose full-screen view sets it.
  int* IgnoreMouseDowns = nullptr;

  // The message dialog, shown modally and centred on the owner.
  std::function<ConfirmAnswer(const QWidget* owner, Confirm mode, const QString& text)> Ask;
  Tprogress_form* Progress = nullptr;
  // The settings dialog's choices, and where Setup.ini and the shipped data are.
  const SettingsChoices* Settings = nullptr;
  const ProgramFolders* Folders = nullptr;

  // Leaving the editor shows the main window again.
  std::function<void()> ShowMainWindow;
  // The output settings window, from the Run button; empty while the program
  // has none.
  std::function<void()> OpenOutputWindow;
  // The gallery of watermark pictures: the picture chosen in this showing,
  // nothing when it was left without a choice.
  std::function<std::optional<std::string>()> ChooseGalleryPicture;
};

}  // namespace stampora
