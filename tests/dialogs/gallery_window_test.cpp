/*
 * Drives the gallery dialog through its widgets, with links that record what it asks and says, on
 * pictures written into category folders under a scratch program folder. A test either shows the
 * form and works on it directly, or calls ChooseWhile. ChooseWhile opens the form modally and runs
 * the test's steps from a zero-delay timer inside the dialog's loop. The cases cover what a
 * category lists, switching while thumbnails are drawn, choosing or not choosing, adding and
 * deleting pictures, and scrolling with the wheel.
 */
#include "dialogs/gallery_window.h"

#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <filesystem>

#include <gtest/gtest.h>

#include "dialogs/gallery_files.h"
#include "dialogs/gallery_strip.h"
#include "platform/picture_io/picture_writer.h"
#include "shell/skin/window_pictures.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/the_skin.h"
#include "widgets/tvek_button.h"
#include "widgets/tvek_image.h"

namespace fs = std::filesystem;

namespace stampora {
namespace {

class GalleryWindowTest : public testing::Test {
 protected:
  // The links capture the fixture, so ToAdd and Answer are read at the moment the dialog calls
  // them, and a test may change them between clicks.
  GalleryWindowTest() {
    Links.Folders = &Folders;
    Links.ChooseFile = [this](QWidget*) { return ToAdd; };
    Links.AskYesNo = [this](QWidget*, const QString& question) {
      Questions.push_back(question);
      return Answer;
    };
    Links.Tell = [this](QWidget*, const QString& message) { Messages.push_back(message); };
  }

  // A picture of one colour in a folder of the scratch folder.
  std::string Picture(const std::string& folder, const std::string& name, Colour colour, int width = 80,
                      int height = 60) {
    const std::string path = Scratch.MakeFolder(folder) + name;
    Surface picture(width, height);
    picture.Fill(colour);
    WritePictureByExtension(path, picture);
    return path;
  }
  std::string InCategory(const std::string& category, const std::string& name, Colour colour) {
    // A category is a folder named after it under app/Example in the program folder.
    return Picture("app/Example/" + category, name, colour);
  }

  // The form is made on first use and then kept, so a test can write its pictures and set its
  // links before that call.
  Twatermark_Form& Gallery() {
    if (!Form) Form = std::make_unique<Twatermark_Form>(GalleryPicturesOf(test::TheSkin()), Links);
    return *Form;
  }
  GalleryStrip& Strip() { return *Gallery().paintbox4; }
  std::vector<std::string> Shown() {
    std::vector<std::string> files;
    for (int cell = 0; cell < Strip().Count(); ++cell) files.push_back(fs::path(Strip().FileOf(cell)).filename());
    return files;
  }
  // Shows the gallery and runs `inside` while it is open.
  std::optional<std::string> ChooseWhile(const std::function<void()>& inside) {
    // The timer fires once Choose's loop is running, so the steps see an open dialog whose
    // thumbnails are all drawn. inside is captured by reference, and Choose does not return before
    // the dialog is closed from within or after the lambda.
    QTimer::singleShot(0, [&] {
      Gallery().WaitForThumbnails();
      inside();
      // Steps that already closed the dialog, by OK, a double click or a button, are left alone.
      // Otherwise reject ends Choose with nothing chosen.
      if (Gallery().isVisible()) Gallery().reject();
    });
    return Gallery().Choose();
  }
  bool StripShows(QColor colour) {
    // Renders the strip as it is now and looks for an exact pixel match anywhere in it.
    const QImage shown = Strip().grab().toImage();
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        if (shown.pixelColor(x, y) == colour) return true;
    return false;
  }

  test::ScratchFolder Scratch;
  ProgramFolders Folders{QString::fromStdString(Scratch.MakeFolder("app")), QString::fromStdString(Scratch.Path("config")),
                         QString::fromStdString(Scratch.MakeFolder("data"))};
  GalleryLinks Links;
  std::optional<QString> ToAdd;
  bool Answer = true;
  std::vector<QString> Questions, Messages;
  std::unique_ptr<Twatermark_Form> Form;
};

TEST_F(GalleryWindowTest, ACategoryShowsItsReadablePicturesAndDropsTheRest) {
  InCategory("Protection", "b.jpg", MakeColour(200, 30, 30));
  InCategory("Protection", "a.png", MakeColour(30, 30, 200));
  test::WriteBytes(Scratch.Path("app/Example/Protection/notes.txt"), {'h', 'i'});
  // These four bytes start like a PNG, so the file passes the extension filter but cannot be read.
  // It is the failed load that drops it.
  test::WriteBytes(Scratch.Path("app/Example/Protection/broken.png"), {0x89, 'P', 'N', 'G'});
  Gallery().show();
  Gallery().ShowCategory(0);
  Gallery().WaitForThumbnails();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"a.png", "b.jpg"}));
  EXPECT_TRUE(Strip().HasThumbnail(0) && Strip().HasThumbnail(1));
  EXPECT_TRUE(StripShows(QColor(30, 30, 200)));
  EXPECT_FALSE(Gallery().CategoryButtons[0]->isEnabled());
  EXPECT_TRUE(Gallery().CategoryButtons[1]->isEnabled());
  EXPECT_EQ(Gallery().CategoryButtons[9]->accessibleName(), "User");

  Gallery().ShowCategory(2);  // a missing folder
  EXPECT_EQ(Strip().Count(), 0);
  // An empty category also disables the strip.
  EXPECT_FALSE(Strip().isEnabled());
}

// A thread still drawing the first category when the second is shown hands
// nothing of the first to the strip.
TEST_F(GalleryWindowTest, SwitchingCategoryWhileThumbnailsAreDrawnShowsOnlyTheNewOnes) {
  // Forty pictures keep the thread busy long enough for the switches to land while it is drawing.
  for (int i = 0; i < 40; ++i) InCategory("Protection", "p" + std::to_string(10 + i) + ".png", MakeColour(220, 0, 0));
  InCategory("Business", "b.png", MakeColour(0, 0, 220));
  Gallery().show();
  for (int round = 0; round < 5; ++round) {
    Gallery().ShowCategory(0);
    // Runs pending events, so thumbnails already handed over are delivered between the two
    // switches.
    QCoreApplication::processEvents();
    Gallery().ShowCategory(1);
  }
  Gallery().WaitForThumbnails();
  EXPECT_EQ(Shown(), std::vector<std::string>{"b.png"});
  EXPECT_TRUE(StripShows(QColor(0, 0, 220)));
  // No red pixel anywhere means no thumbnail of the first category reached the strip.
  EXPECT_FALSE(StripShows(QColor(220, 0, 0)));
}

TEST_F(GalleryWindowTest, OkOrADoubleClickChoosesCancelAndTheCloseBoxDoNot) {
  const std::string first = InCategory("Protection", "a.png", MakeColour(1, 2, 3));
  const std::string second = InCategory("Protection", "b.png", MakeColour(4, 5, 6));
  EXPECT_EQ(ChooseWhile([&] {
              // x 100 lies in the second cell, which starts at 93, so OK returns the second path.
              QTest::mouseClick(&Strip(), Qt::LeftButton, {}, {100, 30});
              QTest::mouseClick(Gallery().OK_button, Qt::LeftButton);
            }),
            second);
  EXPECT_EQ(ChooseWhile([&] { QTest::mouseDClick(&Strip(), Qt::LeftButton, {}, {10, 30}); }), first);
  EXPECT_EQ(ChooseWhile([&] { QTest::mouseClick(Gallery().cancel_button, Qt::LeftButton); }), std::nullopt);
  // Cancel returns nothing but keeps the path chosen before. The close box, checked next, clears
  // it.
  EXPECT_EQ(Gallery().ChosenPicturePath(), first);
  EXPECT_EQ(ChooseWhile([&] { QTest::mouseClick(Gallery().VekButton0, Qt::LeftButton); }), std::nullopt);
  EXPECT_EQ(Gallery().ChosenPicturePath(), "");
}

TEST_F(GalleryWindowTest, AnAddedPictureIsCopiedUnderTheNextFreeNumberAndSelected) {
  Picture("app/Example/User", "01.png", MakeColour(9, 9, 9));
  Picture("app/Example/User", "02.png", MakeColour(9, 9, 9));
  ToAdd = QString::fromStdString(Picture("elsewhere", "logo.png", MakeColour(0, 160, 0), 400, 100));
  // Another category is on show first, so adding must switch to User by itself.
  ChooseWhile([&] {
    Gallery().ShowCategory(0);
    QTest::mouseClick(Gallery().VekButton11, Qt::LeftButton);
    EXPECT_EQ(Gallery().CategoryShown(), UserCategory);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"01.png", "02.png", "03.png"}));
    // The new picture is third in name order, and it is selected and already has its thumbnail.
    EXPECT_EQ(Strip().Selected(), 2);
    EXPECT_TRUE(Strip().HasThumbnail(2));
  });
  EXPECT_TRUE(fs::exists(Scratch.Path("app/Example/User/03.png")));
  // The picture is copied, and its source stays where it was.
  EXPECT_TRUE(fs::exists(Scratch.Path("elsewhere/logo.png")));
  EXPECT_TRUE(Messages.empty());
}

TEST_F(GalleryWindowTest, APictureThatCannotBeAddedIsSaidAndNothingIsCopied) {
  // Three bytes under a picture name fail to load, and the text file fails the extension filter.
  // Each must give exactly one message.
  test::WriteBytes(Scratch.Path("elsewhere.png"), {1, 2, 3});
  test::WriteBytes(Scratch.Path("elsewhere.txt"), {1, 2, 3});
  const struct {
    std::string File;
    const char* Says;
  } cases[] = {{Scratch.Path("elsewhere.png"), "elsewhere.png"},
               {Scratch.Path("elsewhere.txt"), "is not a picture the gallery can show"}};
  for (const auto& c : cases) {
    Messages.clear();
    ToAdd = QString::fromStdString(c.File);
    Gallery().AddPicture();
    ASSERT_EQ(Messages.size(), 1u) << c.File;
    EXPECT_TRUE(Messages[0].contains(c.Says)) << Messages[0].toStdString();
    // The User folder may or may not have been made before the failure, and either way it holds no
    // picture.
    EXPECT_TRUE(!fs::exists(Scratch.Path("app/Example/User")) || fs::is_empty(Scratch.Path("app/Example/User")));
  }
  // The user's folder cannot be made: a file stands where it would be.
  fs::remove_all(Scratch.Path("app/Example"));
  // A plain file now stands at app/Example, so no folder can be made beneath it.
  test::WriteBytes(Scratch.Path("app/Example"), {1});
  Messages.clear();
  ToAdd = QString::fromStdString(Picture("elsewhere", "logo.png", MakeColour(0, 160, 0)));
  Gallery().AddPicture();
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_TRUE(Messages[0].contains("cannot be made")) << Messages[0].toStdString();
}

TEST_F(GalleryWindowTest, DeleteAsksThenRemovesTheSelectedPictureOrSaysWhyNot) {
  InCategory("Love", "a.png", MakeColour(1, 1, 1));
  InCategory("Love", "b.png", MakeColour(2, 2, 2));
  InCategory("Love", "c.png", MakeColour(3, 3, 3));
  Gallery().show();
  Gallery().ShowCategory(2);
  Gallery().WaitForThumbnails();
  Strip().Select(1);
  Answer = false;
  // VekButton12 deletes. With the answer no, the question is asked and nothing is removed.
  QTest::mouseClick(Gallery().VekButton12, Qt::LeftButton);
  EXPECT_EQ(Questions, std::vector<QString>{"Are you sure delete the image watermark?"});
  EXPECT_EQ(Shown().size(), 3u);

  Answer = true;
  QTest::mouseClick(Gallery().VekButton12, Qt::LeftButton);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"a.png", "c.png"}));
  EXPECT_FALSE(fs::exists(Scratch.Path("app/Example/Love/b.png")));
  // The selection keeps its index, which now falls on c.png.
  EXPECT_EQ(Strip().Selected(), 1);

  // The file became a folder that is not empty: it stays, and the user is told.
  const std::string c = Scratch.Path("app/Example/Love/c.png");
  fs::remove(c);
  // The strip still lists c.png, now a folder with something in it, and it is still selected. The
  // next delete is tried on it and fails.
  Scratch.MakeFolder("app/Example/Love/c.png/inside");
  QTest::mouseClick(Gallery().VekButton12, Qt::LeftButton);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_TRUE(Messages[0].contains("could not be deleted")) << Messages[0].toStdString();
  EXPECT_TRUE(fs::exists(c));
}

TEST_F(GalleryWindowTest, TheWheelOverTheStripMovesItByOneCellsShare) {
  for (int i = 0; i < 20; ++i) InCategory("Protection", "p" + std::to_string(10 + i) + ".png", MakeColour(5, 5, 5));
  Gallery().show();
  Gallery().ShowCategory(0);
  QScrollBar& bar = *Strip().bsSkinScrollBar1;
  // 73 a cell times 20 cells, plus 18, less 589, gives a maximum of 889.
  ASSERT_EQ(bar.maximum(), 73 * 20 + 18 - 589);
  const auto turn = [&](QPoint at, int delta) {
    // The event is sent to the dialog itself, not the strip, at a point in the dialog's
    // coordinates. An angle delta of 120 is one notch.
    QWheelEvent wheel(at, Gallery().mapToGlobal(at), {}, {0, delta}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Gallery(), &wheel);
  };
  turn({100, 100}, -120);
  // One notch down moves by the maximum over the cell count, 889 / 20 = 44 in whole steps.
  EXPECT_EQ(bar.value(), bar.maximum() / 20);
  turn({100, 10}, -120);  // over the title, not the strip
  EXPECT_EQ(bar.value(), bar.maximum() / 20);
  turn({100, 100}, 240);
  // Two notches up from 44 would go below zero, so the bar stops at 0.
  EXPECT_EQ(bar.value(), 0);
}

}  // namespace
}  // namespace stampora
