#pragma once
// Program: the program as a whole. It draws the skin and creates every window
// once in the program's order, handing each the links it needs; Run shows the
// splash, then runs the main window until it closes. The main window receives
// the paths that later starts hand over. The output settings, gallery and
// text settings windows take their places in the program's order as they
// arrive.

#include <QApplication>
#include <QStringList>

#include <memory>

#include "photolist/editor_links.h"
#include "platform/paths/program_folders.h"
#include "shell/product_addresses.h"
#include "shell/skin/skin.h"

namespace stampora {

class SingleInstance;
class Tabout_form;
class Twatermark_Form;
class Tmain2;
class TForm1;
class TForm8;
class Tlogo_flash;
class Tprogress_form;
class TSetup;
class Tsure_Form;
class TRUN_FORM;
struct OutputLinks;

class Program {
 public:
  // arguments: the command line after the program's name; instance: this
  // start's claim, which takes the hand-overs.
  Program(QApplication& application, const ProgramFolders& folders, const QStringList& arguments,
          SingleInstance& instance);
  ~Program();

  // Returns the program's exit code.
  int Run();

  // What the editor is given of the main window and the shared windows.
  EditorLinks LinksForEditor() const;

 private:
  void ApplySkin();
  void CreateWindows();
  void LinkMainWindow();
  OutputLinks LinksForOutput();
  void OpenOutputWindow() const;
  ConfirmAnswer Ask(const QWidget* owner, Confirm mode, const QString& text) const;
  void ShowSplash();

  QApplication& Application;
  ProgramFolders Folders;
  skin::Skin Skin;
  ProductAddresses Addresses;
  QStringList Arguments;
  SingleInstance& Instance;
  std::unique_ptr<TForm1> MainForm;
  std::unique_ptr<Twatermark_Form> GalleryForm;
  std::unique_ptr<TForm8> ExifForm;
  std::unique_ptr<Tprogress_form> ProgressForm;
  std::unique_ptr<TSetup> SetupForm;
  std::unique_ptr<Tabout_form> AboutForm;
  std::unique_ptr<Tlogo_flash> Splash;
  std::unique_ptr<Tsure_Form> SureForm;
  std::unique_ptr<Tmain2> Editor;
  std::unique_ptr<TRUN_FORM> OutputForm;
};

}  // namespace stampora
