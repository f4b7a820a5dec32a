// The main window's frame: start-up, keys, wheel, hand-over, the web and
// help buttons, the context menu and moving on to the editor.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "photolist/photo_list_view.h"
#include "photolist/photo_preview.h"
#include "tests/photolist/main_window_harness.h"
#include "widgets/tvek_button.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

using test::PhotoFolder;

class MainWindowFrameTest : public test::MainWindowHarness {
 protected:
  // Writes count 16 by 12 PNGs and adds them all at once through Add Folder, as a user would.
  void AddPhotos(int count) {
    for (int i = 0; i < count; ++i) Folder.Write("photo" + std::to_string(i) + ".png", 16, 12);
    AddFolder(Folder);
  }

  // Key clicks only reach an active window, so the test stops here if the window never becomes
  // active.
  void ShowActive() {
    Form->show();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  }

  // The list passes wheel events on to the window.
  void Wheel(int step) {
    const QPoint inside(500, 150);
    // A vertical turn of step units, where 120 is one notch and a negative value scrolls down, at
    // (500,150), which lies inside ScrollBox1 (357 to 789 across, 80 to 315 down).
    QWheelEvent wheel(inside, Form->mapToGlobal(inside), {}, {0, step}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Form.get(), &wheel);
  }

  // Sets the position the mouse hook last saw, in screen coordinates; the wheel tests show this
  // position, not the event's own, decides whether a turn sent to the window scrolls the list.
  void PointerAt(QPoint inForm) {
    const QPoint screen = Form->mapToGlobal(inForm);
    Form->Hook.HookPointerX = screen.x();
    Form->Hook.HookPointerY = screen.y();
  }

  // The guide's start page where an installation puts it.
  void WriteGuide() const {
    // AppDir ends in a separator, as the concatenation below requires; an empty index.html is
    // enough, since only the file's presence is checked before opening.
    ASSERT_TRUE(QDir(Form->AppDir).mkpath("Help/guide"));
    QFile page(Form->AppDir + "Help/guide/index.html");
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  }

  PhotoFolder Folder;
};

TEST_F(MainWindowFrameTest, TheWindowIsBorderlessWithRoundedCornersAndItsControlsInPlace) {
  EXPECT_EQ(Form->size(), QSize(832, 505));
  EXPECT_EQ(Form->windowTitle(), "Stampora");
  EXPECT_TRUE(Form->windowFlags() & Qt::FramelessWindowHint);
  // The mask leaves out the corner pixel (0,0) but keeps the centre (416,250), which is what gives
  // the window its rounded corners.
  EXPECT_FALSE(Form->mask().contains(QPoint(0, 0)));
  EXPECT_TRUE(Form->mask().contains(QPoint(416, 250)));
  const std::pair<QWidget*, QRect> places[] = {
      {Form->sys_min, {734, 2, 39, 27}},          {Form->sys_max, {773, 2, 49, 27}},
      {Form->addfilesbutton, {222, 348, 75, 48}}, {Form->parameterbutton, {534, 348, 75, 48}},
      {Form->pre_button, {41, 302, 37, 28}},      {Form->Fullbutton, {279, 302, 37, 28}},
      {Form->helpbutton, {16, 459, 67, 21}},      {Form->emailbutton, {232, 459, 67, 21}},
      {Form->VekButton2, {407, 463, 112, 16}},    {Form->NEXT_IMAGE, {692, 414, 96, 61}},
      {Form->ScrollBox1, {357, 80, 433, 236}},    {Form->s_scroll, {791, 57, 16, 261}},
      {Form->Image1, {29, 59, 297, 234}},
  };
  for (const auto& [control, place] : places)
    EXPECT_EQ(control->geometry(), place) << control->objectName().toStdString();
  EXPECT_EQ(Form->cw_button2->toolTip(), "Rotate CW");
  // The picture buttons' faces lie over the window's background.
  for (const TVekButton* button : {Form->sys_min, Form->sys_max, Form->VekButton2, Form->NEXT_IMAGE})
    EXPECT_EQ(button->Face().pixelColor(0, 0), Form->image_main->Picture().pixelColor(button->pos()))
        << button->objectName().toStdString();
  // With no photos listed the preview stays hidden.
  EXPECT_FALSE(Form->Image1->isVisibleTo(Form.get()));
}

TEST_F(MainWindowFrameTest, MovingOnWithoutPhotosShowsTheTipAndKeepsTheWindow) {
  Form->show();
  Click(Form->NEXT_IMAGE);
  // The message text, leading spaces included, must match exactly.
  EXPECT_EQ(Messages, std::vector<QString>{"      Tip: Please add images first."});
  EXPECT_TRUE(Form->isVisible());
}

TEST_F(MainWindowFrameTest, MovingOnWithoutAnEditorSaysSoAndKeepsTheWindow) {
  AddPhotos(1);
  Form->show();
  Click(Form->NEXT_IMAGE);
  ASSERT_EQ(Messages.size(), 1u);
  // The harness never sets ShowEditor, so moving on has no editor to show and must say so rather
  // than hide the window.
  EXPECT_TRUE(Messages[0].contains("editor"));
  EXPECT_TRUE(Form->isVisible());
}

TEST_F(MainWindowFrameTest, MovingOnHidesTheWindowAndShowsTheEditorInItsPlace) {
  AddPhotos(2);
  std::vector<QPoint> editorPlaces;
  MainWindowLinks links;
  links.Progress = &Progress;
  // Records where the editor is asked to appear instead of showing one.
  links.ShowEditor = [&](QPoint topLeft) { editorPlaces.push_back(topLeft); };
  Form->Link(links);
  Form->show();
  Form->move(40, 30);
  // Set to a non-zero count so the test can see that moving on resets it to 0.
  Form->IgnoreMouseDowns = 3;
  // Rows are 58 pixels high, as the scroll steps of 58 show, so y 78 falls in row 1; the
  // double-click selects it and the editor is placed at the window's top-left, (40,30).
  QTest::mouseDClick(Form->file_list_show, Qt::LeftButton, {}, QPoint(100, 58 + 20));
  EXPECT_EQ(editorPlaces, std::vector<QPoint>{QPoint(40, 30)});
  EXPECT_FALSE(Form->isVisible());
  EXPECT_EQ(Form->IgnoreMouseDowns, 0);
  EXPECT_EQ(Form->Selection.Indices(), std::vector<int>{1});
}

TEST_F(MainWindowFrameTest, KeysMoveSelectAndRemove) {
  AddPhotos(4);
  ShowActive();
  // Adding selects entry 0 first, so Down, Down, Up leaves entry 1 selected.
  QTest::keyClick(Form.get(), Qt::Key_Down);
  QTest::keyClick(Form.get(), Qt::Key_Down);
  QTest::keyClick(Form.get(), Qt::Key_Up);
  EXPECT_EQ(Form->Selection.Indices(), std::vector<int>{1});
  QTest::keyClick(Form.get(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);  // Ctrl alone selects all
  EXPECT_EQ(Form->Selection.Indices(), std::vector<int>{1});
  QTest::keyClick(Form.get(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Form->Selection.Indices(), (std::vector<int>{0, 1, 2, 3}));
  // Delete removes every selected entry, here all four.
  QTest::keyClick(Form.get(), Qt::Key_Delete);
  EXPECT_EQ(Form->Photos.PhotoCount(), 0);
  WriteGuide();
  // F1 opens the guide's start page as a local file address, the same one the help button opens.
  QTest::keyClick(Form.get(), Qt::Key_F1);
  EXPECT_EQ(Opened, std::vector<QUrl>{QUrl::fromLocalFile(Form->AppDir + "Help/guide/index.html")});
}

TEST_F(MainWindowFrameTest, TheWheelScrollsTheListOnlyWithThePointerOverIt) {
  AddPhotos(10);
  Form->show();
  PointerAt({500, 150});
  Wheel(-120);
  // One notch down scrolls the list by one 58-pixel row.
  EXPECT_EQ(Form->s_scroll->value(), 58);
  Wheel(-240);  // only single steps scroll
  EXPECT_EQ(Form->s_scroll->value(), 58);
  // One notch up brings the list back to the top.
  Wheel(120);
  EXPECT_EQ(Form->s_scroll->value(), 0);
  PointerAt({100, 150});  // over the preview
  Wheel(-120);
  EXPECT_EQ(Form->s_scroll->value(), 0);
}

TEST_F(MainWindowFrameTest, AHandedOverPhotoOfAnyPathLengthIsAddedOnce) {
  const std::string deep = std::string(200, 'd') + "/" + std::string(120, 'e') + "/IMG 0001.jpg";
  const QString path = QString::fromStdString(Folder.Write(deep, 40, 30));
  ASSERT_GT(path.size(), 255);
  // The new entry is selected and both the preview and the list are shown.
  Form->ActivatePathMessage(path);
  EXPECT_EQ(Names(), std::vector<std::string>{"IMG 0001.jpg"});
  EXPECT_EQ(Form->Selection.Indices(), std::vector<int>{0});
  EXPECT_TRUE(Form->Image1->isVisibleTo(Form.get()));
  EXPECT_TRUE(Form->ScrollBox1->isVisibleTo(Form.get()));

  // None of these three adds an entry or says anything: the listed path with its photo part
  // upper-cased and the folder part kept, a text file with a picture-like name, and a file that
  // does not exist.
  Form->ActivatePathMessage(path.toUpper().replace(QString::fromStdString(Folder.Folder()).toUpper(),
                                                   QString::fromStdString(Folder.Folder())));
  Form->ActivatePathMessage(QString::fromStdString(Folder.WriteText("text.jp", "no picture")));
  Form->ActivatePathMessage(QString::fromStdString(Folder.Path("missing.png")));
  EXPECT_EQ(Names().size(), 1u);
  EXPECT_TRUE(Messages.empty());
}

TEST_F(MainWindowFrameTest, TheCommandLinePhotoIsAddedAtStartButNotAFolder) {
  const QString photo = QString::fromStdString(Folder.Write("start.jpg", 30, 20));
  // Restart builds a new window with this command line; a photo argument is listed and selected,
  // while a folder or a missing file leaves the list empty.
  Restart({photo});
  EXPECT_EQ(Names(), std::vector<std::string>{"start.jpg"});
  EXPECT_EQ(Form->Selection.Indices(), std::vector<int>{0});
  Restart({QString::fromStdString(Folder.Folder())});
  EXPECT_EQ(Form->Photos.PhotoCount(), 0);
  Restart({QString::fromStdString(Folder.Path("absent.jpg"))});
  EXPECT_EQ(Form->Photos.PhotoCount(), 0);
}

// The pointer came to the list without moving (the window moved under it):
// the wheel's own position counts. The window system hands the turn to the
// window, where the mouse hook sees it, and the list passes it on to the main
// window; a test's event is not passed on, so it is handed to both.
TEST_F(MainWindowFrameTest, TheWheelOverTheListScrollsItWhereverThePointerWasLastSeen) {
  AddPhotos(10);
  Form->show();
  PointerAt({100, 150});  // last seen over the preview
  const QPoint inside(500, 150);
  QWheelEvent wheel(inside, Form->mapToGlobal(inside), {}, {0, -120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
  // The turn goes first to the native window, where the hook would see it, then to the form, where
  // the list would pass it on.
  QApplication::sendEvent(Form->windowHandle(), &wheel);
  QApplication::sendEvent(Form.get(), &wheel);
  EXPECT_EQ(Form->s_scroll->value(), 58);
}

TEST_F(MainWindowFrameTest, TheWheelOverTheListsScrollBarScrollsARowAStep) {
  AddPhotos(10);
  Form->show();
  PointerAt({100, 150});
  const QPoint onBar(8, 100);
  // The turn is sent to the scroll bar itself while the pointer was last seen over the preview, so
  // the bar scrolls whatever the hook recorded: one notch down is one 58-pixel row and a double
  // notch does nothing.
  auto turn = [&](int step) {
    QWheelEvent wheel(onBar, Form->s_scroll->mapToGlobal(onBar), {}, {0, step}, Qt::NoButton, {}, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(Form->s_scroll, &wheel);
  };
  turn(-120);
  EXPECT_EQ(Form->s_scroll->value(), 58);
  turn(-240);
  EXPECT_EQ(Form->s_scroll->value(), 58);
  turn(120);
  EXPECT_EQ(Form->s_scroll->value(), 0);
}

TEST_F(MainWindowFrameTest, WebAndHelpButtonsOpenTheirAddresses) {
  WriteGuide();
  Click(Form->homebutton);
  Click(Form->VekButton2);
  Click(Form->helpbutton);
  Click(Form->emailbutton);
  // The order is the order of the clicks: home page, update page from VekButton2, the guide, then
  // the mail address.
  EXPECT_EQ(Opened,
            (std::vector<QUrl>{QUrl("https://stampora.test/"), QUrl("https://stampora.test/update"),
                               QUrl::fromLocalFile(Form->AppDir + "Help/guide/index.html"), QUrl("mailto:help@stampora.test")}));
  EXPECT_TRUE(Messages.empty());
}

TEST_F(MainWindowFrameTest, WithoutItsGuideHelpSaysSoAndOpensNothing) {
  ShowActive();
  Click(Form->helpbutton);
  QTest::keyClick(Form.get(), Qt::Key_F1);
  EXPECT_TRUE(Opened.empty());
  // The message carries the full expected path of the guide, and it is said once for the button
  // and once for F1.
  const QString said = "      Cannot find the user guide " + Form->AppDir + "Help/guide/index.html. Installing Stampora again puts it back.";
  EXPECT_EQ(Messages, (std::vector<QString>{said, said}));
}

TEST_F(MainWindowFrameTest, WithoutAMailProgramEmailOpensTheSupportPage) {
  // HandlesScheme answers no for mailto, so the support page is opened instead of the mail address
  // and nothing is said.
  MailProgram = false;
  Click(Form->emailbutton);
  EXPECT_EQ(SchemesAsked, std::vector<QString>{"mailto"});
  EXPECT_EQ(Opened, std::vector<QUrl>{QUrl("https://stampora.test/support")});
  EXPECT_TRUE(Messages.empty());
}

TEST_F(MainWindowFrameTest, AMailLinkThatFailsFallsBackToTheSupportPageAndFailuresAreSaid) {
  // OpenUrl now reports failure for every address, so the mail address and then the support page
  // are both tried, and the one message names the support page.
  OpeningWorks = false;
  Click(Form->emailbutton);
  EXPECT_EQ(Opened, (std::vector<QUrl>{QUrl("mailto:help@stampora.test"), QUrl("https://stampora.test/support")}));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_TRUE(Messages[0].contains("https://stampora.test/support")) << Messages[0].toStdString();
}

TEST_F(MainWindowFrameTest, SettingsAboutAndTheFrameButtons) {
  Form->show();
  Click(Form->parameterbutton);
  Click(Form->aboutbutton);
  EXPECT_EQ(SettingsShown, 1);
  EXPECT_EQ(AboutShown, 1);
  // Pressing sys_max leaves the window hidden.
  Click(Form->sys_max);
  EXPECT_FALSE(Form->isVisible());
}

TEST_F(MainWindowFrameTest, TheRightButtonPressesNoPictureButton) {
  ChosenFolder = QString::fromStdString(Folder.Folder());
  // Right clicks on picture buttons do nothing: no folder browser is asked (Preselected stays
  // empty), no settings are shown and no tip appears, even with an empty list.
  Click(Form->addfolderbutton, Qt::RightButton);
  Click(Form->parameterbutton, Qt::RightButton);
  Click(Form->NEXT_IMAGE, Qt::RightButton);
  EXPECT_TRUE(Preselected.empty());
  EXPECT_EQ(SettingsShown, 0);
  EXPECT_TRUE(Messages.empty());
}

TEST_F(MainWindowFrameTest, TheContextMenuOffersTheCommandsOverARow) {
  AddPhotos(2);
  Form->show();
  // A right click in row 1 (y 78 with 58-pixel rows) opens the menu over an existing entry.
  QTest::mouseClick(Form->file_list_show, Qt::RightButton, {}, QPoint(100, 58 + 20));
  ASSERT_TRUE(Form->PopupMenu1->isVisible());
  QStringList captions;
  for (const QAction* action : Form->PopupMenu1->actions()) captions << (action->isSeparator() ? "-" : action->text());
  EXPECT_EQ(captions,
            (QStringList{"Exif info...", "-", "Select All", "Add Folder", "Add Files", "Remove", "Clear", "Refresh",
                         "-", "Rotate CW", "Rotate CCW", "Flip Horizontal", "Flip Vertical", "-", "Full Screen"}));
  // Entries are triggered by index, counting separators: 0 is Exif info and 2 is Select All.
  Form->PopupMenu1->actions()[0]->trigger();
  Form->PopupMenu1->actions()[2]->trigger();
  Form->PopupMenu1->hide();
  EXPECT_EQ(ExifDialogShown, 1);
  EXPECT_EQ(Form->Selection.Indices(), (std::vector<int>{0, 1}));

  // y 194 falls in row 3, past the two listed entries, so no menu opens there.
  QTest::mouseClick(Form->file_list_show, Qt::RightButton, {}, QPoint(100, 3 * 58 + 20));
  EXPECT_FALSE(Form->PopupMenu1->isVisible());
}

}  // namespace
}  // namespace stampora
