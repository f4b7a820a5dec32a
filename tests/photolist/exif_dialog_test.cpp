/*
 * Checks the EXIF dialog (TForm8) by showing it modally and reading its grid from inside its own
 * event loop, then pressing OK to end it. The dialog is built once per test with a getter that
 * returns Current, so each test sets Current, shows the dialog and compares what it shows with
 * ExifRows for the same record. Separate tests check the fixed layout and that the outside scroll
 * bar bsSkinScrollBar1 moves the grid's own scroll bar.
 */
#include "photolist/exif_dialog.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "photolist/photo_list.h"
#include "platform/picture_io/exif/exif_rows.h"
#include "tests/photolist/photo_fixtures.h"
#include "widgets/tvek_button.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

class ExifDialogTest : public testing::Test {
 protected:
  // The getter captures this and reads Current only when called, so a test can change Current
  // between showings without building the dialog again.
  ExifDialogTest() : Dialog(ExifFormPicturesOf(test::TheSkin()), [this] { return Current; }) {}

  // Shows the dialog modally and reads its grid from inside.
  void ShowAndRead() {
    // exec() blocks until the dialog closes, so the grid has to be read by a zero-delay timer that
    // runs once exec has started its loop; the OK click at the end is what lets exec return, and
    // without it the test would never finish.
    QTimer::singleShot(0, &Dialog, [this] {
      Captions.clear();
      Values.clear();
      for (int row = 0; row < Dialog.Grid->rowCount(); ++row) {
        Captions.push_back(Dialog.Grid->item(row, 0)->text());
        Values.push_back(Dialog.Grid->item(row, 1)->text());
      }
      QTest::mouseClick(Dialog.OK_button, Qt::LeftButton, {}, QPoint(10, 10));
    });
    Dialog.exec();
  }

  // The expected column comes from ExifRows itself (captions when values is false, values
  // otherwise), so the comparison holds for any number of rows without listing them here.
  static std::vector<QString> Column(const TMyExif& record, bool values) {
    std::vector<QString> texts;
    for (const auto& [caption, value] : ExifRows(record))
      texts.push_back(QString::fromStdString(values ? value : caption));
    return texts;
  }

  std::optional<TMyExif> Current;
  TForm8 Dialog;
  std::vector<QString> Captions;
  std::vector<QString> Values;
};

TEST_F(ExifDialogTest, APngWithoutExifShowsBlanksTheDateAndTheNamedZeros) {
  test::PhotoFolder folder;
  PhotoList photos;
  ASSERT_TRUE(photos.AddPhotoFile(folder.Write("plain.png", 30, 20), "plain.png"));
  Current = photos[0].ExifRecord;
  ShowAndRead();
  // The written 30 by 20 PNG carries no EXIF, so the dialog shows its own format for an empty
  // record: text rows end in a space (an empty Make reads " ", the date reads DateText plus a
  // space), while the pixel width row reads a bare "30".
  ASSERT_EQ(Captions.size(), 27u);
  EXPECT_EQ(Captions[0], "Make");
  EXPECT_EQ(Captions[26], "Flash");
  EXPECT_EQ(Values[0], " ");
  EXPECT_EQ(Values[4], QString::fromStdString(photos[0].DateText) + " ");
  EXPECT_EQ(Values[12], "0 (Unknown) ");
  EXPECT_EQ(Values[19], "30");  // PixelXDimension
  EXPECT_EQ(Values[25], "Unknown");
  EXPECT_EQ(Values[26], "No Flash");
  // ShowAndRead's OK click has closed the dialog by now.
  EXPECT_FALSE(Dialog.isVisible());
}

TEST_F(ExifDialogTest, ACameraPhotoShowsItsRecordRowByRow) {
  PhotoList photos;
  ASSERT_TRUE(photos.AddPhotoFile(test::CameraPhoto, "sample1.jpg"));
  Current = photos[0].ExifRecord;
  ShowAndRead();
  EXPECT_EQ(Captions, Column(*Current, false));
  EXPECT_EQ(Values, Column(*Current, true));
  EXPECT_EQ(Values[0], "NIKON CORPORATION ");
}

TEST_F(ExifDialogTest, WithoutASelectedPhotoOnlyTheCaptionsShow) {
  // Shown first with an empty record and then with none; since the second reading replaces the
  // first, all 27 values coming back empty shows the grid was filled again rather than left from
  // the last showing.
  Current = TMyExif{};
  ShowAndRead();
  Current.reset();
  ShowAndRead();  // filled again at every showing
  EXPECT_EQ(Captions, Column(TMyExif{}, false));
  EXPECT_EQ(Values, std::vector<QString>(27, ""));
}

TEST_F(ExifDialogTest, TheGridHasItsPlaceRowsAndOutsideScrollBar) {
  EXPECT_EQ(Dialog.size(), QSize(418, 478));
  EXPECT_EQ(Dialog.Grid->geometry(), QRect(14, 37, 374, 374));
  EXPECT_EQ(Dialog.Grid->columnWidth(1), 185);
  EXPECT_EQ(Dialog.Grid->rowHeight(26), 20);
  Dialog.show();
  // 27 rows of 20 pixels make 540, more than the grid's 374, so the outside bar must have a range
  // to move.
  ASSERT_GT(Dialog.bsSkinScrollBar1->maximum(), 0);  // 27 rows of 20 do not fit in 374
  Dialog.bsSkinScrollBar1->setValue(Dialog.bsSkinScrollBar1->maximum());
  // Moving the outside bar to its end must carry the grid's own bar to its end, which shows the
  // two are linked.
  EXPECT_EQ(Dialog.Grid->verticalScrollBar()->value(), Dialog.Grid->verticalScrollBar()->maximum());
  // VekButton2 closes the dialog just as OK does.
  QTest::mouseClick(Dialog.VekButton2, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(Dialog.isVisible());
}

// 27 rows of 20 pixels in a grid 374 high: a step of 12 moves the rows by
// 12 pixels, not to the end.
TEST_F(ExifDialogTest, OneStepOfTheSideBarMovesTheRowsALittle) {
  // Shown first so the scroll ranges are laid out before the bar is stepped.
  Dialog.show();
  QScrollBar& bar = *Dialog.bsSkinScrollBar1;
  EXPECT_EQ(bar.singleStep(), 12);
  bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(bar.value(), 12);
  EXPECT_GT(bar.maximum(), 12 * 10);
  // After a scroll of 12, row 0 occupies the view's pixels 0 to 7 and row 1 starts at 8, so y 0 is
  // still in row 0 and y 10 already in row 1.
  EXPECT_EQ(Dialog.Grid->rowAt(0), 0);  // the first row is still partly in sight
  EXPECT_EQ(Dialog.Grid->rowAt(10), 1);
  Dialog.close();
}

}  // namespace
}  // namespace stampora
