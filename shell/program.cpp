/*
 * Owns the running instance's windows and wires them together. The constructor applies the skin,
 * then CreateWindows makes each window once and gives them links to one another as function
 * objects and pointers. Run shows the splash modally, then the main window, then runs the event
 * loop. Every confirmation, from the main window, the editor and the output window alike, goes
 * through the one Tsure_Form.
 */
#include "shell/program.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>

#include "batch/ui/output_window.h"
#include "dialogs/gallery_window.h"
#include "editor/editor_window.h"
#include "photolist/exif_dialog.h"
#include "photolist/main_window.h"
#include "photolist/photo_list_view.h"
#include "platform/ini/ini_file.h"
#include "platform/instance/single_instance.h"
#include "shell/about_dialog.h"
#include "shell/settings_dialog.h"
#include "shell/skin/skin_style.h"
#include "shell/skin/window_pictures.h"
#include "shell/splash_window.h"
#include "widgets/desktop_dialogs.h"
#include "widgets/message_dialog.h"
#include "widgets/progress_window.h"
#include "widgets/screen_colormap.h"
#include "widgets/window_shape.h"

namespace stampora {
namespace {

void ReportSettingsProblem(const QString& message) { QMessageBox::warning(nullptr, "Stampora", message); }

// Every photo a run could not process, in a box whose details can be read
// whole and copied.
void ShowFailureList(QWidget* owner, const QString& list) {
  QMessageBox box(QMessageBox::Warning, "Stampora", "Some photos could not be processed. Their names and reasons:",
                  QMessageBox::Ok, owner);
  box.setDetailedText(list);
  box.exec();
}

// QColorDialog returns an invalid colour when the user cancels, and that becomes nullopt.
std::optional<QColor> ChooseColour(QWidget* owner, const QColor& current) {
  const QColor chosen = QColorDialog::getColor(current, owner);
  if (!chosen.isValid()) return std::nullopt;
  return chosen;
}

}  // namespace

Program::Program(QApplication& application, const ProgramFolders& folders, const QStringList& arguments,
                 SingleInstance& instance)
    : Application(application),
      Folders(folders),
      Skin(skin::Skin::Draw()),
      Addresses(ProductAddresses::Read(IniFile(folders.SettingsFile()))),
      Arguments(arguments),
      Instance(instance) {
  new ScreenColormap(Application);  // before the first window is made
  // The style sheet and font are in place before CreateWindows makes any window.
  ApplySkin();
  CreateWindows();
}

Program::~Program() = default;

// The splash blocks until it closes, and only then does the main window appear. Run is meant for
// one call, since the splash is freed after it.
int Program::Run() {
  ShowSplash();
  MainForm->show();
  return Application.exec();
}

void Program::ApplySkin() {
  Application.setStyleSheet(Skin.ControlStyle);
  Application.setFont(skin::SkinFont(12));
}

// Every window once, in the program's order; the output settings, gallery and
// text settings windows take their places as they arrive.
void Program::CreateWindows() {
  // The main window comes first, because later links point into its photo list, selection and list
  // view. The editor needs the progress and setup windows, and the output window needs the
  // editor's model. LinkMainWindow needs all of them, so it runs last.
  MainForm = std::make_unique<TForm1>(MainWindowPicturesOf(Skin), Folders, Arguments);
  // A photo handed over by a later start goes to the main window.
  Instance.SetPathHandler([this](const QString& path) { MainForm->ActivatePathMessage(path); });
  GalleryForm = std::make_unique<Twatermark_Form>(GalleryPicturesOf(Skin), DesktopGalleryLinks(Folders));
  // The Exif dialog reads the main window's current record whenever it calls this function.
  ExifForm = std::make_unique<TForm8>(ExifFormPicturesOf(Skin), [this] { return MainForm->CurrentExifRecord(); });
  ProgressForm = std::make_unique<Tprogress_form>(ProgressFormPicturesOf(Skin));
  SetupForm = std::make_unique<TSetup>(SetupPicturesOf(Skin), IniFile(Folders.SettingsFile()), ReportSettingsProblem);
  AboutForm = std::make_unique<Tabout_form>(AboutPicturesOf(Skin), Addresses.HomePage,
                                            [](const QUrl& url) { QDesktopServices::openUrl(url); });
  Splash = std::make_unique<Tlogo_flash>(Skin.Splash);
  SureForm = std::make_unique<Tsure_Form>(SureFormPicturesOf(Skin));
  Editor = std::make_unique<Tmain2>(EditorPicturesOf(Skin), LinksForEditor());
  OutputForm = std::make_unique<TRUN_FORM>(OutputPicturesOf(Skin), LinksForOutput());
  LinkMainWindow();
}

ConfirmAnswer Program::Ask(const QWidget* owner, Confirm mode, const QString& text) const {
  return SureForm->Ask(owner, mode, text);
}

void Program::LinkMainWindow() {
  MainWindowLinks links;
  // These lambdas capture this, so they stay valid only while Program lives.
  links.Ask = [this](const QWidget* owner, Confirm mode, const QString& text) { return Ask(owner, mode, text); };
  links.Progress = ProgressForm.get();
  links.ShowExifDialog = [this] { ExifForm->exec(); };
  links.ShowSettings = [this] { SetupForm->exec(); };
  links.ShowAbout = [this] {
    // The about box is centred again each time before it opens.
    CentreOnScreen(*AboutForm);
    AboutForm->exec();
  };
  links.HomePage = Addresses.HomePage;
  links.SupportPage = Addresses.SupportPage;
  links.UpdatePage = Addresses.UpdatePage;
  links.SupportMail = Addresses.SupportMail();
  links.ShowEditor = [this](QPoint topLeft) { Editor->Open(topLeft); };
  MainForm->Link(std::move(links));
}

EditorLinks Program::LinksForEditor() const {
  EditorLinks links;
  // These point into the main window's members, which must outlive the editor's use of them.
  links.Photos = &MainForm->Photos;
  links.Selection = &MainForm->Selection;
  links.Hook = &MainForm->Hook;
  links.IgnoreMouseDowns = &MainForm->IgnoreMouseDowns;
  links.Ask = [this](const QWidget* owner, Confirm mode, const QString& text) { return Ask(owner, mode, text); };
  links.Progress = ProgressForm.get();
  links.Settings = SetupForm.get();
  links.Folders = &Folders;
  links.ChooseGalleryPicture = [this] { return GalleryForm->Choose(); };
  // Drag selecting is switched off before the main window is shown again.
  links.ShowMainWindow = [this] {
    MainForm->file_list_show->DragSelecting = false;
    MainForm->show();
  };
  links.OpenOutputWindow = [this] { OpenOutputWindow(); };
  return links;
}

OutputLinks Program::LinksForOutput() {
  OutputLinks links;
  links.SettingsFile = Folders.SettingsFile();
  // The hint is Label1's tooltip only while the question is open, and it is cleared once the
  // answer is in.
  links.Ask = [this](const QWidget* owner, Confirm mode, const QString& text, const QString& hint) {
    SureForm->Label1->setToolTip(hint);
    const ConfirmAnswer answer = Ask(owner, mode, text);
    SureForm->Label1->setToolTip({});
    return answer;
  };
  links.ShowFailures = [this](const QString& list) { ShowFailureList(OutputForm.get(), list); };
  links.ChooseFolder = [](QWidget* owner, const QString& start) { return BrowseForFolder(owner, start); };
  links.ChooseColour = ChooseColour;
  // The paths are copied from the photo list on each call.
  links.Photos = [this] {
    std::vector<std::string> paths;
    for (int i = 0; i < MainForm->Photos.PhotoCount(); ++i) paths.push_back(MainForm->Photos[i].FilePath);
    return paths;
  };
  // The output window reads the editor's layers through this pointer, so the editor must exist
  // first.
  links.Design = &Editor->Model.Layers;
  links.LiveResize = [this] { return Editor->Model.Pending.Resize.Size; };
  links.Animation = [this] { return static_cast<GifColourReduction>(SetupForm->GifAniOption()); };
  // Returns false when the path is not in the list; otherwise it returns what RefreshEntry
  // reports.
  links.RefreshPhoto = [this](const std::string& path) {
    const std::optional<int> index = MainForm->Photos.Find(path);
    return index && MainForm->Photos.RefreshEntry(*index);
  };
  links.PhotosRefreshed = [this] {
    MainForm->ShowPreview(-1);
    MainForm->file_list_show->update();
  };
  // On an empty list only the list view is repainted.
  links.SelectFirstPhoto = [this] {
    if (MainForm->Photos.PhotoCount() > 0) MainForm->Selection.SelectOnly(0);
    MainForm->file_list_show->update();
  };
  links.Anchors = [this] {
    const EditorModel& editor = Editor->Model;
    return AnchorsOfCurrentLayer(editor.CurrentLayer(), editor.Pending.Text.TextAnchor,
                                 editor.Pending.Image.ImageAnchor);
  };
  return links;
}

// After a run the editor gives way to the main window, no pending watermark
// left to draw, and the destination folder opens when the user asked for it.
void Program::OpenOutputWindow() const {
  // When ShowModal returns false, none of the steps below run.
  if (!OutputForm->ShowModal()) return;
  // Every pending-watermark flag is cleared before the editor is left.
  Editor->Model.State.ShowPending.fill(false);
  Editor->Leave();
  // Events already queued are handled before the folder is opened.
  QApplication::processEvents();
  if (OutputForm->OpenFolderRequested) OpenWithDesktop(QUrl::fromLocalFile(OutputForm->OpenFolderPath));
}

// Modal, centred on the screen, and gone once it has faded out.
void Program::ShowSplash() {
  CentreOnScreen(*Splash);
  Splash->exec();
  // The splash is destroyed once exec returns, so Splash is null from here on.
  Splash.reset();
}

}  // namespace stampora
