/*
 * Builds the fixture's main window and wires each outside action to a recorder or a canned answer.
 * Restart destroys the current window, builds a new one with the given command line and links it:
 * messages are recorded and answered OK, addresses are recorded and opening reports OpeningWorks,
 * the mail question answers MailProgram, and the folder and file dialogs return ChosenFolder and
 * ChosenFiles. Tests set those fields before the click that reads them.
 */
#include "tests/photolist/main_window_harness.h"

#include <QTest>

#include "platform/ini/ini_file.h"
#include "widgets/tvek_image.h"

namespace stampora::test {

// The program folder and the settings and data folders all lie in temporary folders, so each test
// starts with no remembered settings.
MainWindowHarness::MainWindowHarness()
    : Folders(AppFolder.path(), UserFolder.path() + "/config", UserFolder.path() + "/data"),
      Progress(ProgressFormPicturesOf(TheSkin())) {
  Restart({});
}

void MainWindowHarness::Restart(const QStringList& arguments) {
  // The old window is destroyed before the new one is built, so at most one TForm1 exists at a
  // time.
  Form.reset();
  Form = std::make_unique<TForm1>(MainWindowPicturesOf(TheSkin()), Folders, arguments);
  MainWindowLinks links;
  links.Ask = [this](const QWidget* owner, Confirm mode, const QString& text) {
    // Every message must come from the current window and ask only for OK; the harness notes
    // whether the progress window was up at the time.
    EXPECT_EQ(owner, Form.get());
    EXPECT_EQ(mode, Confirm::OkOnly);
    Messages.push_back(text);
    ProgressShownWithMessage = ProgressShownWithMessage || Progress.isVisible();
    return ConfirmAnswer{true, false, false};
  };
  links.Progress = &Progress;
  links.ShowExifDialog = [this] { ++ExifDialogShown; };
  links.ShowSettings = [this] { ++SettingsShown; };
  links.ShowAbout = [this] { ++AboutShown; };
  links.HomePage = QUrl("https://stampora.test/");
  links.SupportPage = QUrl("https://stampora.test/support");
  links.UpdatePage = QUrl("https://stampora.test/update");
  links.SupportMail = QUrl("mailto:help@stampora.test");
  links.OpenUrl = [this](const QUrl& address) {
    Opened.push_back(address);
    return OpeningWorks;
  };
  links.HandlesScheme = [this](const QString& scheme) {
    SchemesAsked.push_back(scheme);
    return MailProgram;
  };
  // ChosenFolder is optional: an empty value stands for a cancelled browser.
  links.ChooseFolder = [this](QWidget*, const QString& preselected) {
    Preselected.push_back(preselected);
    return ChosenFolder;
  };
  links.ChooseFiles = [this](QWidget*, const QString& folder, const QString& filter) {
    FileDialogFolders.push_back(folder);
    FileDialogFilters.push_back(filter);
    return ChosenFiles;
  };
  Form->Link(links);
}

void MainWindowHarness::Click(QWidget* button, Qt::MouseButton mouseButton) {
  QTest::mouseClick(button, mouseButton, {}, QPoint(5, 5));
}

void MainWindowHarness::AddFolder(const PhotoFolder& folder) {
  // PhotoFolder's folder path ends in a separator, as the tests that append "/" show, so the last
  // character is dropped to pass the path the way a folder browser returns it.
  ChosenFolder = QString::fromStdString(folder.Folder()).chopped(1);  // as the browser gives it
  Click(Form->addfolderbutton);
}

std::vector<std::string> MainWindowHarness::Names() const {
  std::vector<std::string> names;
  for (int i = 0; i < Form->Photos.PhotoCount(); ++i) names.push_back(Form->Photos[i].FileName);
  return names;
}

QString MainWindowHarness::SettingsValue(const QString& key) const {
  // "(none)" as the default lets tests tell a key that was never written from one that holds an
  // empty value.
  return IniFile(Folders.SettingsFile()).Read(SetupSection, key, "(none)");
}

}  // namespace stampora::test
