#pragma once
// A main window in a program folder of its own, with its dialogs answered by
// the test: messages are recorded and answered OK, the folder browser and the
// open dialog return what the test chose, addresses are recorded instead of
// opened. The progress window is the real one.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <vector>

#include "photolist/main_window.h"
#include "tests/photolist/photo_fixtures.h"
#include "widgets/progress_window.h"

namespace stampora::test {

class MainWindowHarness : public testing::Test {
 protected:
  MainWindowHarness();

  // A window started with this command line (the one made first has none).
  void Restart(const QStringList& arguments);

  void Click(QWidget* button, Qt::MouseButton mouseButton = Qt::LeftButton);
  // Adds the folder's photos through Add Folder.
  void AddFolder(const PhotoFolder& folder);
  std::vector<std::string> Names() const;
  QString SettingsValue(const QString& key) const;

  QTemporaryDir AppFolder;
  QTemporaryDir UserFolder;
  ProgramFolders Folders;
  Tprogress_form Progress;
  std::unique_ptr<TForm1> Form;

  std::vector<QString> Messages;
  bool ProgressShownWithMessage = false;  // the progress window was up when a message came
  std::optional<QString> ChosenFolder;
  std::vector<QString> Preselected;
  QStringList ChosenFiles;
  std::vector<QString> FileDialogFolders;
  std::vector<QString> FileDialogFilters;
  std::vector<QUrl> Opened;
  bool OpeningWorks = true;
  std::vector<QString> SchemesAsked;
  bool MailProgram = true;
  int ExifDialogShown = 0;
  int SettingsShown = 0;
  int AboutShown = 0;
};

}  // namespace stampora::test
