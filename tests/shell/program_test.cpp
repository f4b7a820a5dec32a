// The mouse hook watches what the window system delivers, so the test's
// mouse events go through the window system too.
#define QTEST_QPA_MOUSE_HANDLING
#include "shell/program.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/instance/single_instance.h"
#include "platform/picture_io/picture_writer.h"
#include "tests/support/scratch_folder.h"
#include "widgets/progress_window.h"

namespace stampora {
namespace {

// Finds a top-level widget by object name, or returns null when none has it. The tests reach the
// program's windows this way.
QWidget* TopLevelNamed(const QString& name) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->objectName() == name) return widget;
  return nullptr;
}

// Writes a 40 by 30 picture of one colour in the format the path's extension picks, and returns
// the path for the program's start list.
QString WritePhoto(const std::string& path) {
  Surface photo(40, 30);
  photo.Fill(MakeColour(200, 120, 40));
  WritePictureByExtension(path, photo);
  return QString::fromStdString(path);
}

// Members are built in declaration order: the scratch folder, the app folder the folders record
// points at, the instance, and last the Program. The Program is given one written photo to start
// with, so every test begins with exactly one photo in the list.
class ProgramTest : public testing::Test {
 protected:
  test::ScratchFolder Scratch;
  const std::string App = Scratch.MakeFolder("app");
  ProgramFolders Folders{QString::fromStdString(App), QString::fromStdString(Scratch.Path("config")),
                         QString::fromStdString(Scratch.Path("data"))};
  SingleInstance Instance{QString::fromStdString(Scratch.Path("instance"))};
  Program TheProgram{*qApp, Folders, {WritePhoto(Scratch.Path("photo.png"))}, Instance};
};

TEST_F(ProgramTest, TheEditorsLinksReachTheMainWindowsListAndTheSharedWindows) {
  const EditorLinks links = TheProgram.LinksForEditor();
  ASSERT_EQ(links.Photos->PhotoCount(), 1);
  EXPECT_EQ((*links.Photos)[0].FileName, "photo.png");
  EXPECT_EQ(links.Selection->Current(), 0);
  EXPECT_EQ(links.Folders->AppDir().toStdString(), App);
  EXPECT_TRUE(links.Settings->DownscaleForEditing());
  EXPECT_EQ(links.Progress->objectName(), "progress_form");

  // The main window exists from construction but is not shown until asked.
  QWidget* mainWindow = TopLevelNamed("Form1");
  ASSERT_NE(mainWindow, nullptr);
  EXPECT_FALSE(mainWindow->isVisible());
  links.ShowMainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow));

  // The press raises the hook's MouseHeld to one and the release brings it back to zero.
  QTest::mousePress(mainWindow, Qt::LeftButton, {}, {5, 5});
  EXPECT_EQ(links.Hook->MouseHeld, 1);
  QTest::mouseRelease(mainWindow, Qt::LeftButton, {}, {5, 5});
  EXPECT_EQ(links.Hook->MouseHeld, 0);
  mainWindow->hide();
}

TEST_F(ProgramTest, TheEditorAsksThroughTheProgramsMessageDialog) {
  const EditorLinks links = TheProgram.LinksForEditor();
  QString shown;
  // Ask returns only once its dialog closes, so this zero timer fires inside the dialog's own
  // event loop, reads the label and closes the dialog.
  QTimer::singleShot(0, [&] {
    QWidget* dialog = TopLevelNamed("sure_Form");
    ASSERT_NE(dialog, nullptr);
    shown = dialog->findChild<QLabel*>("Label1")->text();
    dialog->close();
  });
  links.Ask(nullptr, Confirm::OkOnly, "No changes on the process!");
  EXPECT_EQ(shown, "No changes on the process!");
}

// The main road's first turn: Next opens the editor on the current photo in
// place of the main window, and leaving it brings the main window back.
TEST_F(ProgramTest, NextOpensTheEditorAndLeavingItShowsTheMainWindowAgain) {
  QWidget* mainWindow = TopLevelNamed("Form1");
  QWidget* editor = TopLevelNamed("main2");
  ASSERT_NE(mainWindow, nullptr);
  ASSERT_NE(editor, nullptr);
  TheProgram.LinksForEditor().ShowMainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow));

  auto* next = mainWindow->findChild<QWidget*>("NEXT_IMAGE");
  ASSERT_NE(next, nullptr);
  // The click lands inside the button, after which the editor must take the main window's place at
  // its design size.
  QTest::mouseClick(next, Qt::LeftButton, {}, {40, 30});
  ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
  EXPECT_FALSE(mainWindow->isVisible());
  EXPECT_EQ(editor->size(), QSize(921, 627));

  auto* back = editor->findChild<QWidget*>("VekButton3");
  ASSERT_NE(back, nullptr);
  // Clicking VekButton3 must hide the editor and bring the main window back.
  QTest::mouseClick(back, Qt::LeftButton, {}, {10, 10});
  EXPECT_FALSE(editor->isVisible());
  EXPECT_TRUE(QTest::qWaitForWindowExposed(mainWindow));
  // Hidden so the window does not stay up after the test.
  mainWindow->hide();
}

}  // namespace
}  // namespace stampora
