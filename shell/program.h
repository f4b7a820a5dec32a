#pragma once
// The program as a whole: draws the skin, creates every window once in the
// program's order, shows the splash, then runs the main window.
//
// The main window (TForm1) is not built yet, so after the splash the program
// ends. When it is, it is created first in CreateWindows, receives the paths
// that later starts hand over (SingleInstance::SetPathHandler on the instance
// that main holds), and Run shows it after the splash and runs the event loop
// until it closes. The output settings, gallery, EXIF, text settings and
// editor windows take their places in the program's order as they arrive.

#include <QApplication>

#include <memory>

#include "platform/paths/program_folders.h"
#include "shell/product_addresses.h"
#include "shell/skin/skin.h"

namespace stampora {

class Tabout_form;
class Tlogo_flash;
class Tprogress_form;
class TSetup;
class Tsure_Form;

class Program {
 public:
  Program(QApplication& application, const ProgramFolders& folders);
  ~Program();

  // Returns the program's exit code.
  int Run();

 private:
  void ApplySkin();
  void CreateWindows();
  void ShowSplash();

  QApplication& Application;
  ProgramFolders Folders;
  skin::Skin Skin;
  ProductAddresses Addresses;
  std::unique_ptr<Tprogress_form> ProgressForm;
  std::unique_ptr<TSetup> SetupForm;
  std::unique_ptr<Tabout_form> AboutForm;
  std::unique_ptr<Tlogo_flash> Splash;
  std::unique_ptr<Tsure_Form> SureForm;
};

}  // namespace stampora
