/*
 * Checks the settings dialog TSetup as the program makes it, with the skin's setup pictures, a
 * Setup.ini path in a fresh temporary folder and a callback that collects error reports. OK writes
 * the text size and GIF option into the Setup section and keeps every other key. Cancel, the close
 * box and right clicks write nothing. Whichever way the dialog closes, its choices stay readable
 * from it afterwards.
 */
#include "shell/settings_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/support/the_skin.h"
#include "widgets/tvek_button.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

class TSetupTest : public testing::Test {
 protected:
  QString SetupPath() const { return Folder.filePath("Setup.ini"); }

  // Writes the bytes as the whole settings file, replacing any earlier one. The file closes at
  // scope end, before a dialog reads it.
  void Put(const QByteArray& content) const {
    QFile file(SetupPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  QByteArray Contents() const {
    QFile file(SetupPath());
    // Gives the marker <missing> when the file cannot be opened, so a test can tell that nothing
    // was written.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  // The dialog as the program creates it, shown as the Settings button shows it.
  std::unique_ptr<TSetup> Open() {
    auto dialog = std::make_unique<TSetup>(SetupPicturesOf(test::TheSkin()), IniFile(SetupPath()),
                                           [this](const QString& message) { Reports.push_back(message); });
    dialog->show();
    return dialog;
  }

  static void Click(QWidget* button, Qt::MouseButton mouseButton = Qt::LeftButton) {
    QTest::mouseClick(button, mouseButton, {}, QPoint(10, 10));
  }

  QTemporaryDir Folder;
  std::vector<QString> Reports;
};

TEST_F(TSetupTest, WithoutASettingsFileOkStoresTheDesignValues) {
  auto dialog = Open();
  EXPECT_EQ(dialog->DisplayTextSize(), 12);
  EXPECT_EQ(dialog->LabeledEdit2->text(), "12");
  EXPECT_TRUE(dialog->RadioButton1->isChecked());
  EXPECT_EQ(dialog->GifAniOption(), 0);
  EXPECT_TRUE(dialog->DownscaleForEditing());
  Click(dialog->OK_button);
  EXPECT_FALSE(dialog->isVisible());
  // Only the two keys OK writes appear; the downscale choice is not stored in this file.
  EXPECT_EQ(Contents(), "[Setup]\nDisplayTextSize=12\nGifAniOption=0\n");
  EXPECT_TRUE(Reports.empty());
}

TEST_F(TSetupTest, OkStoresTheChoicesAndKeepsTheOtherKeys) {
  Put("[Setup]\nDirectory=/photos\nDisplayTextSize=20\nlogo=/logo.png\n");
  auto dialog = Open();
  dialog->displaytextsize->setValue(55);
  EXPECT_EQ(dialog->LabeledEdit2->text(), "55");
  dialog->RadioButton3->setChecked(true);
  dialog->CheckBox1->setChecked(false);
  Click(dialog->OK_button);
  // Existing keys keep their order and values, except the size, which is replaced in place. The
  // absent GifAniOption is appended at the end of the section, with RadioButton3 stored as 2.
  EXPECT_EQ(Contents(), "[Setup]\nDirectory=/photos\nDisplayTextSize=55\nlogo=/logo.png\nGifAniOption=2\n");
}

TEST_F(TSetupTest, CancelAndTheCloseBoxStoreNothingButTheChoicesHoldUntilTheEnd) {
  for (const char* button : {"cancel_button", "sys_max"}) {
    SCOPED_TRACE(button);
    Put("[Setup]\nGifAniOption=1\n");
    auto dialog = Open();
    dialog->displaytextsize->setValue(30);
    dialog->RadioButton1->setChecked(true);
    // Both buttons hide the dialog and leave the file as it was. A dialog opened afterwards reads
    // the file again, so it shows 12 and 1, not 30 and 0.
    Click(dialog->findChild<QWidget*>(button));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->DisplayTextSize(), 30);
    EXPECT_EQ(dialog->GifAniOption(), 0);
    EXPECT_EQ(Contents(), "[Setup]\nGifAniOption=1\n");
    auto nextStart = Open();
    EXPECT_EQ(nextStart->DisplayTextSize(), 12);
    EXPECT_EQ(nextStart->GifAniOption(), 1);
  }
}

TEST_F(TSetupTest, TheRightButtonNeitherStoresNorCloses) {
  auto dialog = Open();
  Click(dialog->OK_button, Qt::RightButton);
  Click(dialog->cancel_button, Qt::RightButton);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(Contents(), "<missing>");
}

TEST_F(TSetupTest, TheFileIsReadUntilAValueIsNotAWholeNumber) {
  struct Case {
    QByteArray File;
    int Size;
    int Gif;
    std::size_t ReportCount;
  };
  // An option outside its range reads as 0, spaces around a value are ignored, and a size of 500
  // is clamped to 100. The first value that is not a whole number, an empty one included, is
  // reported once and stops the reading, so the keys after it keep their defaults. A file with no
  // section gives the defaults without a report.
  const Case cases[] = {
      {"[Setup]\nDisplayTextSize=30\nGifAniOption=2\n", 30, 2, 0},
      {"[Setup]\nGifAniOption=1\n", 12, 1, 0},
      {"[Setup]\nGifAniOption=5\n", 12, 0, 0},
      {"[Setup]\nDisplayTextSize = 25 \n", 25, 0, 0},
      {"[Setup]\nDisplayTextSize=500\n", 100, 0, 0},
      {"[Setup]\nDisplayTextSize=abc\nGifAniOption=2\n", 12, 0, 1},
      {"[Setup]\nDisplayTextSize=40\nGifAniOption=two\n", 40, 0, 1},
      {"[Setup]\nDisplayTextSize=\nGifAniOption=2\n", 12, 0, 1},
      {"\x01\xff\xfe garbage without sections", 12, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.File.toStdString());
    Reports.clear();
    Put(c.File);
    auto dialog = Open();
    EXPECT_EQ(dialog->DisplayTextSize(), c.Size);
    EXPECT_EQ(dialog->LabeledEdit2->text(), QString::number(c.Size));
    EXPECT_EQ(dialog->GifAniOption(), c.Gif);
    EXPECT_TRUE(dialog->DownscaleForEditing());
    EXPECT_EQ(Reports.size(), c.ReportCount);
  }
}

TEST_F(TSetupTest, AFailedWriteIsReportedAndTheChoicesStillHold) {
  // A folder where the file should be makes the write fail. The dialog still closes, keeps 44, and
  // reports that the file was left unchanged.
  ASSERT_TRUE(QDir(Folder.path()).mkdir("Setup.ini"));
  auto dialog = Open();
  dialog->displaytextsize->setValue(44);
  Click(dialog->OK_button);
  ASSERT_EQ(Reports.size(), 1u);
  EXPECT_TRUE(Reports[0].contains("left unchanged")) << Reports[0].toStdString();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->DisplayTextSize(), 44);
}

TEST_F(TSetupTest, ControlsSitWhereTheLayoutPutsThem) {
  auto dialog = Open();
  EXPECT_EQ(dialog->size(), QSize(454, 313));
  EXPECT_EQ(dialog->displaytextsize->geometry(), QRect(129, 84, 272, 14));
  EXPECT_EQ(dialog->LabeledEdit2->geometry(), QRect(85, 80, 33, 21));
  EXPECT_EQ(dialog->OK_button->geometry(), QRect(280, 260, 75, 29));
  EXPECT_EQ(dialog->cancel_button->geometry(), QRect(356, 260, 75, 29));
  EXPECT_EQ(dialog->sys_max->geometry(), QRect(392, 2, 56, 22));
  EXPECT_EQ(dialog->RadioButton3->pos(), QPoint(304, 156));
  // The downscale box's two lines are read in full inside their panel.
  EXPECT_LE(dialog->CheckBox1->geometry().right(), dialog->displayoptimize->width());
  EXPECT_LE(dialog->Label1->geometry().right(), dialog->displayoptimize->width());
  // The size box only mirrors the slider and cannot be typed into.
  EXPECT_TRUE(dialog->LabeledEdit2->isReadOnly());
}

}  // namespace
}  // namespace stampora
