// The preview: where pictures land in it, animated GIFs, the colour depth it
// records, and the full-screen view.

#include "photolist/photo_preview.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "photolist/full_screen_view.h"
#include "platform/picture_io/picture_writer.h"
#include "tests/photolist/main_window_harness.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

// Pictures are placed in a 297 by 234 view. A picture is scaled down, keeping its proportions,
// only when a side overflows, and is then centred using half the leftover space. For example, 1000
// by 500 becomes 297 by 148 at y = (234 - 148) / 2 = 43. In the same way, 300 by 900 becomes 78
// wide at x = (297 - 78) / 2, rounded down to 109.
TEST(PlaceInViewTest, LargePicturesShrinkToFitAndSmallOnesStayAsTheyAre) {
  const QSize view(297, 234);
  struct Case {
    QSize Picture;
    QRect Place;
  };
  const Case cases[] = {
      {{100, 50}, {98, 92, 100, 50}},    // small: centred, unscaled
      {{297, 234}, {0, 0, 297, 234}},    // exactly the view
      {{1000, 500}, {0, 43, 297, 148}},  // wide: full width, halves to even
      {{300, 900}, {109, 0, 78, 234}},   // tall: full height
      {{594, 468}, {0, 0, 297, 234}},    // same proportions
  };
  // The picture's width is streamed to identify a failing case.
  for (const Case& c : cases) EXPECT_EQ(PlaceInView(c.Picture, view), c.Place) << c.Picture.width();
  // A picture with zero width gets an empty rectangle.
  EXPECT_EQ(PlaceInView({0, 10}, view), QRect());
}

// Two 4 by 4 frames, each with a one-colour palette and every pixel at index 0, so the first is
// all red and the second all blue. Both sit at 0,0 with no disposal and a delay value of 2.
GifAnimation TwoColours() {
  GifAnimation animation;
  animation.ScreenWidth = 4;
  animation.ScreenHeight = 4;
  for (const Colour colour : {MakeColour(255, 0, 0), MakeColour(0, 0, 255)}) {
    IndexedPicture picture{4, 4, {colour}, std::vector<std::uint8_t>(16, 0), std::nullopt};
    animation.Frames.push_back({0, 0, picture, GifDisposal::None, 2});
  }
  return animation;
}

TEST(PhotoPreviewTest, AnAnimatedGifPlaysItsFramesInTurn) {
  PhotoPreview preview(nullptr);
  preview.resize(297, 234);
  preview.ShowAnimation(TwoColours());
  // With two frames the timer starts at once, and the first frame is shown before any tick.
  EXPECT_TRUE(preview.Timer_gif->isActive());
  EXPECT_EQ(preview.SourceBitmap().pixelColor(1, 1), QColor(255, 0, 0));
  EXPECT_TRUE(QTest::qWaitFor([&] { return preview.SourceBitmap().pixelColor(1, 1) == QColor(0, 0, 255); }));
  // Waiting for blue and then red again shows that playback returns to the first frame after the
  // last.
  EXPECT_TRUE(QTest::qWaitFor([&] { return preview.SourceBitmap().pixelColor(1, 1) == QColor(255, 0, 0); }));
  preview.StopAnimation();
  EXPECT_FALSE(preview.Timer_gif->isActive());

  GifAnimation still = TwoColours();
  still.Frames.pop_back();
  preview.ShowAnimation(still);
  // A single-frame animation leaves the timer stopped.
  EXPECT_FALSE(preview.Timer_gif->isActive());
}

TEST(PhotoPreviewTest, TransparencyShowsBlackAndTheWidgetPaintsTheFittedPicture) {
  Picture picture;
  picture.Colour = Surface(600, 100);
  picture.Colour.Fill(White);
  picture.Alpha.assign(60000, 255);
  // The picture is fully opaque except the first 300 pixels of row 50, at index 50 * 600 + x.
  for (int x = 0; x < 300; ++x) picture.Alpha[static_cast<std::size_t>(50 * 600 + x)] = 0;
  PhotoPreview preview(nullptr);
  preview.resize(297, 234);
  preview.ShowPicture(picture);
  // Fully transparent pixels come out black in the shown bitmap, while opaque ones keep their
  // colour.
  EXPECT_EQ(preview.SourceBitmap().pixelColor(10, 50), QColor(Qt::black));
  EXPECT_EQ(preview.SourceBitmap().pixelColor(400, 50), QColor(Qt::white));
  const QImage shown = preview.grab().toImage();
  // The 600 by 100 picture fits as a 297-wide band just under 50 pixels high, centred vertically.
  // So y 10 is above it, on the widget's black backdrop, and y 100 falls inside the white picture.
  EXPECT_EQ(shown.pixelColor(150, 10), QColor(Qt::black));  // above the fitted picture
  EXPECT_EQ(shown.pixelColor(250, 100), QColor(Qt::white));
  // Still keeps the picture at its own size, not the fitted one.
  EXPECT_EQ(preview.Still().Width(), 600);
}

class PreviewInMainWindowTest : public test::MainWindowHarness {
 protected:
  // Runs the full-screen view modally and, from inside, records where the
  // preview is and closes it with the key.
  void FullScreenThenPress(const std::function<void()>& open, int key) {
    // When open() enters a modal loop, this zero-delay timer fires inside it, so the lambda sees
    // the full-screen view while it is up.
    QTimer::singleShot(0, [this, key] {
      // Image1 counts as full screen once its top-level window is no longer the form.
      InFullScreen = Form->Image1->window() != Form.get();
      FullScreenSize = Form->Image1->size();
      QTest::keyClick(Form->Image1, static_cast<Qt::Key>(key));
      // This is read before the forced close below, so it reflects only what the key did.
      StillOpen = QApplication::activeModalWidget() != nullptr;
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();  // never hang
    });
    open();
  }

  test::PhotoFolder Folder;
  bool InFullScreen = false;
  bool StillOpen = true;
  QSize FullScreenSize;
};

TEST_F(PreviewInMainWindowTest, TheRecordedDepthFollowsThePreviewedPicture) {
  Folder.Write("colour.png", 20, 10);
  AddFolder(Folder);
  // A colour PNG records 24 bits and 3 bytes per pixel.
  EXPECT_EQ(Form->PhotoBitsPerPixel, 24);
  EXPECT_EQ(Form->PhotoBytesPerPixel, 3);

  Picture blackWhite;
  blackWhite.Colour = test::Coded(16, 8);
  WriteOptions options = OptionsForExtension(".bmp");
  options.Depth = ColourDepth::BlackWhite;
  // The file is written as a 1-bit black-and-white BMP.
  WritePicture(Folder.Path("lines.bmp"), blackWhite.Colour, options);
  // Adding the folder again lists the new file too, as entry 1.
  AddFolder(Folder);
  Form->Selection.SelectOnly(1);
  ASSERT_EQ(Form->Photos[1].FileName, "lines.bmp");
  ASSERT_TRUE(Form->ShowPreview(-1));
  EXPECT_EQ(Form->PhotoBitsPerPixel, 1);
  // At 1 bit per pixel, the whole-byte count recorded is 0.
  EXPECT_EQ(Form->PhotoBytesPerPixel, 0);
}

TEST_F(PreviewInMainWindowTest, APreviewThatFailsIsReportedAndReturnsFalse) {
  Folder.Write("a.png", 20, 10);
  AddFolder(Folder);
  // The listed file is overwritten after it was added, so the failure only appears when
  // previewing.
  Folder.WriteText("a.png", "damaged");
  EXPECT_FALSE(Form->ShowPreview(-1));
  EXPECT_EQ(Messages, std::vector<QString>{"Open error! Distinguished form, or the\rfile is using by other program!"});
  Form->Selection.Clear();
  EXPECT_FALSE(Form->ShowPreview(-1));
  // With nothing selected, ShowPreview fails again but adds no message.
  EXPECT_EQ(Messages.size(), 1u);
}

TEST_F(PreviewInMainWindowTest, FullScreenShowsThePreviewOnTheWholeScreenUntilEsc) {
  Folder.Write("big.png", 60, 40);
  AddFolder(Folder);
  Form->show();
  FullScreenThenPress([this] { Click(Form->Fullbutton); }, Qt::Key_Escape);
  EXPECT_TRUE(InFullScreen);
  // In full screen, Image1 covers the whole primary screen.
  EXPECT_EQ(FullScreenSize, QGuiApplication::primaryScreen()->geometry().size());
  EXPECT_FALSE(StillOpen);
  EXPECT_EQ(Form->Image1->parentWidget(), Form.get());
  // After Escape, Image1 is back in the form at its usual place and size.
  EXPECT_EQ(Form->Image1->geometry(), QRect(29, 59, 297, 234));
  // Opening by the button leaves the count at 0; the double-click path below leaves it at 1.
  EXPECT_EQ(Form->IgnoreMouseDowns, 0);
}

TEST_F(PreviewInMainWindowTest, ADoubleClickOnThePreviewOpensFullScreenAndEnterCloses) {
  Folder.Write("big.png", 60, 40);
  AddFolder(Folder);
  Form->show();
  FullScreenThenPress([this] { QTest::mouseDClick(Form->Image1, Qt::LeftButton); }, Qt::Key_Return);
  EXPECT_TRUE(InFullScreen);
  EXPECT_FALSE(StillOpen);
  EXPECT_EQ(Form->IgnoreMouseDowns, 1);
  EXPECT_EQ(Form->Image1->geometry(), QRect(29, 59, 297, 234));
}

// Deliberately one filter throughout: the preview does not turn softer after
// the first full-screen view.
TEST_F(PreviewInMainWindowTest, ThePreviewLooksTheSameAfterAFullScreenView) {
  Folder.Write("large.png", 900, 700);
  AddFolder(Folder);
  Form->show();
  const QImage before = Form->Image1->grab().toImage();
  FullScreenThenPress([this] { Click(Form->Fullbutton); }, Qt::Key_Escape);
  ASSERT_TRUE(InFullScreen);
  // The whole image is compared pixel for pixel, so any change in scaling after the full-screen
  // view shows up.
  EXPECT_EQ(Form->Image1->grab().toImage(), before);
}

TEST_F(PreviewInMainWindowTest, WithoutASelectionFullScreenDoesNothing) {
  Form->show();
  bool opened = false;
  // Records whether either action below opened a modal widget, and closes it if so.
  QTimer::singleShot(0, [&] {
    opened = QApplication::activeModalWidget() != nullptr;
    if (opened) QApplication::activeModalWidget()->close();
  });
  Click(Form->Fullbutton);
  QTest::mouseDClick(Form->Image1, Qt::LeftButton);
  // Lets the queued timer run when no modal loop ran it.
  QApplication::processEvents();
  EXPECT_FALSE(opened);
  EXPECT_EQ(Form->Image1->parentWidget(), Form.get());
}

}  // namespace
}  // namespace stampora
