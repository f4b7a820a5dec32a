#include "shell/program.h"

#include <QDesktopServices>
#include <QMessageBox>

#include "batch/ui/tprogress_form.h"
#include "batch/ui/tsure_form.h"
#include "platform/ini/ini_file.h"
#include "shell/skin/skin_style.h"
#include "shell/tabout_form.h"
#include "shell/tlogo_flash.h"
#include "shell/tsetup.h"
#include "widgets/window_shape.h"

namespace stampora {
namespace {

void ReportSettingsProblem(const QString& message) { QMessageBox::warning(nullptr, "Stampora", message); }

}  // namespace

Program::Program(QApplication& application, const ProgramFolders& folders)
    : Application(application),
      Folders(folders),
      Skin(skin::Skin::Draw()),
      Addresses(ProductAddresses::Read(IniFile(folders.SettingsFile()))) {}

Program::~Program() = default;

int Program::Run() {
  ApplySkin();
  CreateWindows();
  ShowSplash();
  // No main window yet: the program ends with the splash.
  return 0;
}

void Program::ApplySkin() {
  Application.setStyleSheet(Skin.ControlStyle);
  Application.setFont(skin::SkinFont(12));
}

// Every window once, in the program's order; the windows of the photo list,
// the editor and the batch run come before these as they arrive.
void Program::CreateWindows() {
  ProgressForm = std::make_unique<Tprogress_form>(
      ProgressFormPictures{Skin.ProgressForm.Background, Skin.Editor.MainButton3});
  SetupForm = std::make_unique<TSetup>(
      SetupPictures{Skin.Setup.Background, Skin.Setup.CloseButton, Skin.Editor.MainButton3},
      IniFile(Folders.SettingsFile()), ReportSettingsProblem);
  AboutForm = std::make_unique<Tabout_form>(AboutPictures{Skin.About.Background, Skin.About.CloseButton},
                                            Addresses.HomePage, [](const QUrl& url) { QDesktopServices::openUrl(url); });
  Splash = std::make_unique<Tlogo_flash>(Skin.Splash);
  SureForm = std::make_unique<Tsure_Form>(
      SureFormPictures{Skin.SureForm.Background, Skin.SureForm.CloseButton, Skin.Editor.MainButton3});
}

// Modal, centred on the screen, and gone once it has faded out.
void Program::ShowSplash() {
  CentreOnScreen(*Splash);
  Splash->exec();
  Splash.reset();
}

}  // namespace stampora
