// The main window's list commands, driven through its buttons.

#include <QLabel>
#include <QProgressBar>
#include <QScrollBar>
#include <QTest>

#include "photolist/photo_list_view.h"
#include "photolist/photo_preview.h"
#include "tests/photolist/main_window_harness.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

using test::PhotoFolder;

class MainWindowPhotosTest : public test::MainWindowHarness {
 protected:
  // Photos named photo00.png, photo01.png ... of the given sizes.
  void AddPhotos(const std::vector<QSize>& sizes) {
    // The two-digit, zero-padded index (3 gives photo03.png) keeps name order the same as index
    // order for up to 100 photos.
    for (std::size_t i = 0; i < sizes.size(); ++i)
      Folder.Write(QString("photo%1.png").arg(i, 2, 10, QChar('0')).toStdString(), sizes[i].width(), sizes[i].height());
    AddFolder(Folder);
  }
  // The count form gives every photo the same 16 by 12 size.
  void AddPhotos(int count) { AddPhotos(std::vector<QSize>(static_cast<std::size_t>(count), QSize(16, 12))); }

  PhotoFolder Folder;
};

TEST_F(MainWindowPhotosTest, AddingAFolderTakesItsPhotosHiddenOnesIncludedAndOnlyOnce) {
  Folder.Write("b.png", 30, 20);
  Folder.Write(".hidden.jpg", 30, 20);
  Folder.WriteText("notes.jp", "not a picture");
  Folder.WriteText("readme.txt", "not a photo");
  Folder.Write("inner/deeper.png", 30, 20);
  AddFolder(Folder);

  // Only picture files directly in the folder are listed, the hidden one included and in name
  // order, so ".hidden.jpg" comes before "b.png"; the file in the subfolder is left out.
  EXPECT_EQ(Names(), (std::vector<std::string>{".hidden.jpg", "b.png"}));
  EXPECT_EQ(Form->Photos[1].FilePath, Folder.Path("b.png"));
  EXPECT_EQ(Form->Photos[1].Thumbnail.pixelColor(65, 10), QColor(210, 210, 210));
  EXPECT_EQ(Form->Selection.Indices(), std::vector<int>{0});
  EXPECT_TRUE(Form->Image1->isVisibleTo(Form.get()));
  EXPECT_TRUE(Form->ScrollBox1->isVisibleTo(Form.get()));
  // The chosen folder is remembered under Directory, without its trailing separator.
  EXPECT_EQ(SettingsValue("Directory") + "/", QString::fromStdString(Folder.Folder()));
  // The maximum counts the candidates picked by extension, not the photos that loaded: two
  // pictures plus notes.jp make 3, while readme.txt is never tried.
  EXPECT_EQ(Progress.Gauge1->maximum(), 3);  // the listed photos, the .jp one included
  EXPECT_FALSE(Progress.isVisible());
  EXPECT_TRUE(Form->isEnabled());

  Form->Selection.SelectOnly(1);
  // Adding the same folder again adds nothing and leaves the selection on entry 1.
  AddFolder(Folder);
  EXPECT_EQ(Names().size(), 2u);
  EXPECT_EQ(Form->Selection.Indices(), std::vector<int>{1});  // a selection stays as it was
  // The browser starts empty the first time and at the remembered Directory the second time.
  EXPECT_EQ(Preselected, (std::vector<QString>{"", SettingsValue("Directory")}));
  EXPECT_TRUE(Messages.empty());
}

TEST_F(MainWindowPhotosTest, CancellingTheFolderBrowserChangesNothing) {
  // An empty ChosenFolder acts as a cancelled browser: it is still asked once, but nothing is
  // added or remembered.
  ChosenFolder.reset();
  Click(Form->addfolderbutton);
  EXPECT_EQ(Preselected.size(), 1u);
  EXPECT_EQ(Form->Photos.PhotoCount(), 0);
  EXPECT_EQ(SettingsValue("Directory"), "(none)");
  EXPECT_FALSE(Form->ScrollBox1->isVisibleTo(Form.get()));
}

TEST_F(MainWindowPhotosTest, AFolderThatCannotBeReadIsReported) {
  // The folder does not exist, so adding it gives one message naming it and adds nothing.
  ChosenFolder = QString::fromStdString(Folder.Path("missing"));
  Click(Form->addfolderbutton);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_TRUE(Messages[0].contains("missing")) << Messages[0].toStdString();
  EXPECT_EQ(Form->Photos.PhotoCount(), 0);
}

TEST_F(MainWindowPhotosTest, CancelStopsLoadingAfterTheCurrentPhotoAndKeepsWhatWasAdded) {
  std::vector<bool> enabledWhileLoading;
  // Counts from value 1 record that the window is disabled while loading; at 2 the test presses
  // Cancel, so only the two photos loaded so far out of five are kept.
  QObject::connect(Progress.Gauge1, &QProgressBar::valueChanged, [&](int value) {
    if (value < 1) return;
    enabledWhileLoading.push_back(Form->isEnabled());
    if (value == 2) Click(Progress.cancel_button);
  });
  AddPhotos(5);
  EXPECT_EQ(Names(), (std::vector<std::string>{"photo00.png", "photo01.png"}));
  EXPECT_EQ(enabledWhileLoading, (std::vector<bool>{false, false}));
  EXPECT_TRUE(Form->isEnabled());
  // After a cancel the progress label is back to its resting text and the window is enabled again.
  EXPECT_EQ(Progress.Label4->text(), "Current Progress :");
}

TEST_F(MainWindowPhotosTest, AddingFilesSkipsWhatIsGoneIsNoPhotoOrIsListedAndRemembersTheFolder) {
  const QString photo = QString::fromStdString(Folder.Write("keep.png", 20, 10));
  // A photo, a missing file, a text file, a text file with a picture-like name and the same photo
  // again: only the first photo is listed, while the gauge's maximum counts all five chosen files.
  ChosenFiles = {photo, QString::fromStdString(Folder.Path("gone.jpg")),
                 QString::fromStdString(Folder.WriteText("letter.txt", "hello")),
                 QString::fromStdString(Folder.WriteText("odd.jp", "not a picture")), photo};
  Click(Form->addfilesbutton);
  EXPECT_EQ(Names(), std::vector<std::string>{"keep.png"});
  EXPECT_EQ(Progress.Gauge1->maximum(), 5);
  ASSERT_EQ(FileDialogFolders.size(), 1u);
  EXPECT_EQ(FileDialogFolders[0], Form->AppDir);  // nothing remembered, no MyPhoto folder
  EXPECT_TRUE(FileDialogFilters[0].startsWith(
      "All Bitmap (*.bmp;*.jpg;*.jpeg;*.jp2;*.gif;*.tga;*.png;*.tif;*.tiff;*.psd;*.pcx;*.ico;*.cur;*.pxm;*.wbmp;*.crw;"
      "*.raw)|*.bmp;"));
  EXPECT_TRUE(FileDialogFilters[0].endsWith("|Portable Pixmap, GrayMap, BitMap (*.pxm)|*.pxm"));
  // The folder of the chosen files is remembered as OpenPicDir, without its trailing separator,
  // and the next file dialog starts there.
  EXPECT_EQ(SettingsValue("OpenPicDir") + "/", QString::fromStdString(Folder.Folder()));

  ChosenFiles.clear();
  Click(Form->addfilesbutton);
  EXPECT_EQ(FileDialogFolders[1] + "/", QString::fromStdString(Folder.Folder()));
  EXPECT_EQ(Names().size(), 1u);
}

TEST_F(MainWindowPhotosTest, TheFileDialogStartsInMyPhotoWhenNothingIsRemembered) {
  // With nothing remembered and a MyPhoto folder in the program folder, the file dialog starts in
  // MyPhoto instead of the program folder.
  QDir(Form->AppDir).mkdir("MyPhoto");
  ChosenFiles.clear();
  Click(Form->addfilesbutton);
  EXPECT_EQ(FileDialogFolders, std::vector<QString>{Form->AppDir + "MyPhoto"});
}

TEST_F(MainWindowPhotosTest, RemovingTheLastEntrySelectsTheNewLastOne) {
  AddPhotos(3);
  // Removing the last of three entries leaves two, and the selection moves to the new last entry,
  // 1.
  Form->Selection.SelectOnly(2);
  Click(Form->removebutton);
  EXPECT_EQ(Names(), (std::vector<std::string>{"photo00.png", "photo01.png"}));
  EXPECT_EQ(Form->Selection.Indices(), std::vector<int>{1});
  EXPECT_EQ(Form->Selection.SelectionAnchor, 1);  // through the preview

  // Removing every entry empties the selection and hides both the preview and the list.
  Form->SelectAll();
  Click(Form->removebutton);
  EXPECT_EQ(Form->Photos.PhotoCount(), 0);
  EXPECT_TRUE(Form->Selection.Empty());
  EXPECT_FALSE(Form->Image1->isVisibleTo(Form.get()));
  EXPECT_FALSE(Form->ScrollBox1->isVisibleTo(Form.get()));
}

TEST_F(MainWindowPhotosTest, RemovingSeveralEntriesKeepsTheOthersInOrder) {
  AddPhotos(5);
  // Entries 3 and 1 are selected together, so removing leaves photo00, photo02 and photo04 in
  // their old order, with entry 1 selected.
  Form->Selection.SelectOnly(3);
  Form->Selection.Toggle(1);
  Click(Form->removebutton);
  EXPECT_EQ(Names(), (std::vector<std::string>{"photo00.png", "photo02.png", "photo04.png"}));
  EXPECT_EQ(Form->Selection.Indices(), std::vector<int>{1});
}

TEST_F(MainWindowPhotosTest, ClearingEmptiesTheListAndHidesThePreview) {
  AddPhotos(8);
  // The list is scrolled away from the top first, so clearing has to put both the scroll bar and
  // the list back at 0.
  Form->file_list_show->SetScrollPosition(100);
  Click(Form->clearbutton);
  EXPECT_EQ(Form->Photos.PhotoCount(), 0);
  EXPECT_TRUE(Form->Selection.Empty());
  EXPECT_EQ(Form->s_scroll->value(), 0);
  EXPECT_EQ(Form->file_list_show->pos(), QPoint(0, 0));
  EXPECT_FALSE(Form->Image1->isVisibleTo(Form.get()));
}

TEST_F(MainWindowPhotosTest, PressingSizeTwiceSortsByPixelCountUpThenDown) {
  // The pixel counts are 40000, 10000 and 400; the first press on the size header sorts upward
  // (photo02, photo01, photo00) and a press on its mark turns the order downward.
  AddPhotos({{200, 200}, {1000, 10}, {20, 20}});
  QTest::mouseClick(Form->SortHeaders[2], Qt::LeftButton);
  EXPECT_EQ(Names(), (std::vector<std::string>{"photo02.png", "photo01.png", "photo00.png"}));
  QTest::mouseClick(Form->SortMarks[2], Qt::LeftButton);
  EXPECT_EQ(Names(), (std::vector<std::string>{"photo00.png", "photo01.png", "photo02.png"}));
  EXPECT_EQ(Form->SortMarks[2]->Picture(), test::TheSkin().MainWindow.SortTrue);
  EXPECT_EQ(Form->SortMarks[0]->Picture(), test::TheSkin().MainWindow.SortFalse);
  // The selection stays at index 0, the position, even though a different photo is now there.
  EXPECT_EQ(Form->Selection.Indices(), std::vector<int>{0});  // the position stays

  // A right click on a header changes no mark.
  QTest::mouseClick(Form->SortHeaders[0], Qt::RightButton);
  EXPECT_EQ(Form->SortMarks[0]->Picture(), test::TheSkin().MainWindow.SortFalse);
}

TEST_F(MainWindowPhotosTest, SortingOneEntryOnlyMarksTheHeader) {
  AddPhotos(1);
  QTest::mouseClick(Form->SortHeaders[3], Qt::LeftButton);
  EXPECT_EQ(Form->SortMarks[3]->Picture(), test::TheSkin().MainWindow.SortTrue);
  // A single entry is not sorted: its header's mark is set, but every sort toggle stays false.
  EXPECT_EQ(Form->SortToggles, (std::array<bool, 4>{}));
  AddPhotos(2);  // adding resets the marks
  EXPECT_EQ(Form->SortMarks[3]->Picture(), test::TheSkin().MainWindow.SortFalse);
}

TEST_F(MainWindowPhotosTest, NextAndPreviousMoveOneRowAndScrollTheListAlong) {
  AddPhotos(10);
  struct Step {
    TVekImage* Button;
    int Current;
    int Scroll;
  };
  // Four 58-pixel rows (232) fit in the 236-pixel box, so the list scrolls only once the selection
  // passes row 3 (58 for row 4, 116 for row 5); going back, rows 4 to 2 stay in sight at 116,
  // where row 2 starts at the top, and row 1 scrolls up to 58.
  const Step steps[] = {
      {Form->next_button, 1, 0},  {Form->next_button, 2, 0},   {Form->next_button, 3, 0},
      {Form->next_button, 4, 58}, {Form->next_button, 5, 116}, {Form->pre_button, 4, 116},
      {Form->pre_button, 3, 116}, {Form->pre_button, 2, 116},  {Form->pre_button, 1, 58},
  };
  for (const Step& step : steps) {
    Click(step.Button);
    EXPECT_EQ(Form->Selection.Indices(), std::vector<int>{step.Current});
    EXPECT_EQ(Form->s_scroll->value(), step.Scroll) << "at photo " << step.Current;
  }
  // At either end of the list, next and previous leave the selection where it was.
  Form->Selection.SelectOnly(9);
  Click(Form->next_button);
  EXPECT_EQ(Form->Selection.Indices(), std::vector<int>{9});
  Form->Selection.SelectOnly(0);
  Click(Form->pre_button);
  EXPECT_EQ(Form->Selection.Indices(), std::vector<int>{0});
}

TEST_F(MainWindowPhotosTest, RefreshReadsTheSelectedPhotosAgain) {
  AddPhotos(2);
  // photo01 is written again at 33 by 44 while it is listed, so only a fresh read can show the new
  // size.
  Folder.Write("photo01.png", 33, 44);
  Form->Selection.SelectAll(2);
  Form->RefreshList();
  EXPECT_EQ(Form->Photos[1].SizeText, "33 x 44");
  EXPECT_EQ(Progress.Label4->text(), "Current Progress :");
  EXPECT_TRUE(Form->isEnabled());
}

}  // namespace
}  // namespace stampora
