// The output settings window driven through its real widgets: what it reads
// from Setup.ini and stores there, its options, and runs started from its Run
// button over photos written here, down to the written pixels.
#include "batch/ui/output_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <future>

#include "engine/layers/text_layer.h"
#include "engine/template/template_file.h"
#include "platform/ini/ini_file.h"
#include "platform/picture_io/picture_reader.h"
#include "platform/picture_io/picture_writer.h"
#include "tests/support/qt_printing.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/the_skin.h"
#include "widgets/tvek_button.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

namespace fs = std::filesystem;

// Every photo pixel has red 210, well above the red-below-80 test for dark, so only the drawn text
// counts as dark.
constexpr Colour PhotoColour = MakeColour(210, 190, 170);

// One black line of text centred at half width and height; black has red 0, so the dark-pixel
// checks find it.
std::unique_ptr<TTextLayer> CentredText() {
  TextBlock text;
  text.Alpha = 255;
  text.CenterX = 0.5;
  text.CenterY = 0.5;
  text.AlignLeft = 1;
  text.FontHeight = 40;
  text.RowSpacing = 44;
  text.FontColor = Black;
  auto layer = std::make_unique<TTextLayer>(nullptr, std::vector<std::u16string>{u"STAMP"}, text);
  layer->FontName = "DejaVu Sans";
  return layer;
}

// The edges of the dark pixels: left, top, right, bottom (far edges).
std::array<int, 4> DarkBounds(const Surface& picture) {
  // Starts inverted, left and top at the far sides and right and bottom at 0, so the first dark
  // pixel sets all four; right and bottom are one past the last dark pixel, so a lone dark pixel
  // at (10, 5) gives {10, 5, 11, 6}. With no dark pixel, left stays above right.
  std::array<int, 4> bounds{picture.Width(), picture.Height(), 0, 0};
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      if (RedOf(picture.PixelAt(x, y)) < 80) bounds = {std::min(bounds[0], x), std::min(bounds[1], y),
                                                       std::max(bounds[2], x + 1), std::max(bounds[3], y + 1)};
  return bounds;
}

// Holds the run's thread in its first render until the test opens it.
class GateLayer final : public TLayer {
 public:
  GateLayer() : TLayer(LayerKind::Frame, nullptr) {}
  void Render() override {
    // std::exchange reads First and clears it in one step, so only the first render blocks and
    // each promise is set once; a second set_value on the same promise would throw.
    if (!std::exchange(First, false)) return;
    Entered.set_value();
    // Blocks the run's thread, not the window's, until the test sets Opened.
    Opened.get_future().wait();
  }

  std::promise<void> Entered, Opened;

 private:
  bool First = true;
};

// The rectangle is half-open: the right column and bottom row are not scanned.
bool DarkPixelIn(const Surface& picture, int left, int top, int right, int bottom) {
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (RedOf(picture.PixelAt(x, y)) < 80) return true;
  return false;
}

class OutputWindowTest : public testing::Test {
 protected:
  // Form is declared last, so SettingsFile and every field the links capture are built before the
  // window reads them.
  OutputWindowTest() : Form(OutputPicturesOf(test::TheSkin()), Links()) {}

  OutputLinks Links() {
    OutputLinks links;
    links.SettingsFile = QString::fromStdString(SettingsFile);
    // Records text and hint and leaves the answer to Answer, which tests replace to script each
    // question.
    links.Ask = [this](const QWidget*, Confirm mode, const QString& text, const QString& hint) {
      Messages.push_back(text);
      Hints.push_back(hint);
      return Answer(mode, text);
    };
    links.ShowFailures = [this](const QString& list) { FailuresShown.push_back(list); };
    // Records where the browser starts and returns FolderChoice; an empty optional acts as a
    // cancelled browser.
    links.ChooseFolder = [this](QWidget*, const QString& start) {
      BrowseStarts.push_back(start);
      return FolderChoice;
    };
    // Counts dialog openings; an empty ColourChoice acts as a cancelled dialog.
    links.ChooseColour = [this](QWidget*, const QColor&) {
      ++ColourDialogs;
      return ColourChoice;
    };
    // Returns the list as it stands at each call, so a photo added later shows up only in later
    // calls.
    links.Photos = [this] { return Photos; };
    links.Design = &Design;
    links.LiveResize = [] { return ResizeSettings{}; };
    // Records each photo the window asks to read again and reports success.
    links.RefreshPhoto = [this](const std::string& path) {
      Refreshed.push_back(path);
      return true;
    };
    links.SelectFirstPhoto = [this] { ++FirstPhotoSelected; };
    links.Anchors = [this] { return Anchors; };
    return links;
  }

  // Writes a photo of one flat colour into the photos folder, in the format its extension names,
  // and adds it to the window's list.
  std::string AddPhoto(const std::string& name, int width = 160, int height = 120) {
    Surface photo(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) photo.SetPixel(x, y, PhotoColour);
    const std::string path = Scratch.MakeFolder("photos") + name;
    WritePictureByExtension(path, photo);
    Photos.push_back(path);
    return path;
  }

  void WriteSettings(const IniFile::Entries& entries) const {
    IniFile(QString::fromStdString(SettingsFile)).Write(SetupSection, entries);
  }
  // A missing key reads as (none), so an absent key fails an equality check visibly.
  QString Stored(const char* key) const {
    return IniFile(QString::fromStdString(SettingsFile)).Read(SetupSection, key, "(none)");
  }

  // "To Folder" with the folder and the format, as a user sets them.
  void ChooseOutput(const std::string& folder, int format) {
    // Clicked rather than set, so the window's own handler enables the folder field as it does for
    // a user.
    QTest::mouseClick(Form.RadioButton2, Qt::LeftButton);
    Form.Edit1->setText(QString::fromStdString(folder));
    Form.ComboBox1->setCurrentIndex(format);
  }

  // Every test reads the outcome right after this, so the click returns only once the run has
  // ended.
  void PressRun() { QTest::mouseClick(Form.Runbutton, Qt::LeftButton); }

  test::ScratchFolder Scratch;
  std::string SettingsFile = Scratch.Path("Setup.ini");
  std::vector<std::string> Photos;
  LayerList Design;
  std::vector<QString> Messages;
  std::vector<QString> Hints;
  // The first field answers yes or OK; tests below set the second for yes to all and the third for
  // cancel.
  std::function<ConfirmAnswer(Confirm, const QString&)> Answer = [](Confirm, const QString&) {
    return ConfirmAnswer{true, false, false};
  };
  std::vector<QString> FailuresShown;
  std::vector<QString> BrowseStarts;
  std::optional<QString> FolderChoice;
  std::optional<QColor> ColourChoice;
  int ColourDialogs = 0;
  std::vector<std::string> Refreshed;
  int FirstPhotoSelected = 0;
  RunAnchors Anchors;
  TRUN_FORM Form;
};

// A fresh scratch folder has no Setup.ini, so every control shows its default.
TEST_F(OutputWindowTest, WithoutSetupIniItShowsTheOriginalFoldersAndJpegAtFullQuality) {
  Form.show();
  EXPECT_EQ(Form.size(), TRUN_FORM::FormSize);
  EXPECT_TRUE(Form.RadioButton1->isChecked());
  EXPECT_TRUE(Form.Edit1->text().isEmpty());
  EXPECT_FALSE(Form.Edit1->isEnabled());
  EXPECT_FALSE(Form.openfolderbutton->isEnabled());
  EXPECT_EQ(Form.ComboBox1->currentText(), "JPEG Bitmap (*.jpg)");
  EXPECT_EQ(Form.jpeg_quality->value(), 100);
  EXPECT_EQ(Form.Label8->text(), "Quality : 100");
  EXPECT_TRUE(Form.jpeg_setup->isVisible());
  EXPECT_EQ(Form.jpeg_setup->pos(), TRUN_FORM::GroupPlace);
  EXPECT_EQ(Form.Label4->text(), "Current Progress :");
  EXPECT_EQ(Form.Runbutton->accessibleName(), "Run");
  EXPECT_EQ(Form.openfolderbutton->accessibleName(), "Browse");
}

// OutputOption 0 alone means the original folders; any other value, even x, means To Folder. A
// format that is not a number or lies outside the list, such as 42 or -1, selects index 1, JPEG.
// Each showing reads the file anew.
TEST_F(OutputWindowTest, StoredKeysAreReadAtEveryShowing) {
  const struct {
    QString Option, Format;
    bool ToFolder;
    int Index;
  } cases[] = {
      {"0", "3", false, 3}, {"1", "0", true, 0},   {"2", "8", true, 8},
      {"x", "abc", true, 1}, {"0", "42", false, 1}, {"0", "-1", false, 1},
  };
  for (const auto& c : cases) {
    WriteSettings({{"OutputDir", "/some/where"}, {"OutputOption", c.Option}, {"OutputFormat", c.Format}});
    Form.show();
    EXPECT_EQ(Form.RadioButton2->isChecked(), c.ToFolder) << c.Option.toStdString();
    EXPECT_EQ(Form.Edit1->isEnabled(), c.ToFolder);
    EXPECT_EQ(Form.ComboBox1->currentIndex(), c.Index) << c.Format.toStdString();
    // The stored folder fills the field even while the field is disabled.
    EXPECT_EQ(Form.Edit1->text(), "/some/where");
    Form.hide();
  }
}

// The JPEG group's box is the stored key, and what the run takes.
TEST_F(OutputWindowTest, TheJpegGroupsBoxKeepsUntouchedBlocksAsStored) {
  for (const bool stored : {true, false}) {
    WriteSettings({{"JpegKeepBlocks", stored ? "1" : "0"}});
    Form.show();
    EXPECT_EQ(Form.jpeg_keep_blocks->isChecked(), stored);
    EXPECT_TRUE(Form.jpeg_keep_blocks->isVisible());
    EXPECT_EQ(Form.Choices().KeepJpegBlocks, stored);
    // Clicked at (5, 8) to hit the check box itself; Choices() follows the box at once, without
    // another showing.
    QTest::mouseClick(Form.jpeg_keep_blocks, Qt::LeftButton, {}, {5, 8});
    EXPECT_EQ(Form.Choices().KeepJpegBlocks, !stored);
    Form.hide();
  }
  // The group must end above the progress label so it does not cover it.
  EXPECT_LT(Form.jpeg_setup->geometry().bottom(), Form.Label4->geometry().top());
}

TEST_F(OutputWindowTest, OnlyTheChosenFormatsOptionsAreShown) {
  Form.show();
  // Indices 0, 6 and 7 have no options group; each other index shows only its own group, at
  // GroupPlace.
  const struct {
    int Index;
    QGroupBox* Group;
  } cases[] = {{0, nullptr},        {1, Form.jpeg_setup}, {2, Form.bmp_setup}, {3, Form.tga_setup},
               {4, Form.gif_setup}, {5, Form.TIF_SETUP},  {6, nullptr},        {7, nullptr},
               {8, Form.ICO_SETUP}};
  const QGroupBox* every[] = {Form.jpeg_setup, Form.bmp_setup, Form.tga_setup,
                              Form.gif_setup,  Form.TIF_SETUP, Form.ICO_SETUP};
  for (const auto& c : cases) {
    Form.ComboBox1->setCurrentIndex(c.Index);
    for (const QGroupBox* group : every)
      EXPECT_EQ(group->isVisible(), group == c.Group) << c.Index << " " << group->objectName().toStdString();
    if (c.Group) {
      EXPECT_EQ(c.Group->pos(), TRUN_FORM::GroupPlace);
    }
  }
}

TEST_F(OutputWindowTest, OptionsSurviveASecondShowingAndAnUnusedFolderDoesNot) {
  Form.show();
  // Quality and BMP depth are set through the widgets, then the close box hides the window without
  // storing anything.
  Form.jpeg_quality->setValue(35);
  QTest::mouseClick(Form.bmp_16, Qt::LeftButton);
  QTest::mouseClick(Form.RadioButton2, Qt::LeftButton);
  EXPECT_TRUE(Form.Edit1->isEnabled());
  Form.Edit1->setText("/typed/but/not/used");
  QTest::mouseClick(Form.VekButton2, Qt::LeftButton);
  EXPECT_FALSE(Form.isVisible());
  EXPECT_FALSE(QFile::exists(QString::fromStdString(SettingsFile))) << "the close box stores nothing";

  // The options kept in the window survive, while the typed folder and To Folder go back to the
  // stored state, which with no file is an empty field and Original.
  Form.show();
  EXPECT_EQ(Form.jpeg_quality->value(), 35);
  EXPECT_EQ(Form.Label8->text(), "Quality : 35");
  EXPECT_TRUE(Form.bmp_16->isChecked());
  EXPECT_TRUE(Form.Edit1->text().isEmpty());
  EXPECT_TRUE(Form.RadioButton1->isChecked());
  EXPECT_EQ(Form.Choices().BmpDepth, ColourDepth::Colours16);
  EXPECT_EQ(Form.Choices().JpegQuality, 35);
}

TEST_F(OutputWindowTest, TheIconsSizesAndColoursAreTwoChoices) {
  Form.show();
  // Index 8 is the icon format; its defaults are size 32 and the ico_256 colour choice.
  Form.ComboBox1->setCurrentIndex(8);
  EXPECT_TRUE(Form.ico_size_32->isChecked());
  EXPECT_TRUE(Form.ico_256->isChecked());
  // Size and colours are separate groups, so choosing a size keeps the colour choice and the
  // reverse.
  QTest::mouseClick(Form.ico_size_64, Qt::LeftButton);
  QTest::mouseClick(Form.ico_32, Qt::LeftButton);
  EXPECT_TRUE(Form.ico_size_64->isChecked());
  EXPECT_TRUE(Form.ico_32->isChecked());
  EXPECT_EQ(Form.Choices().IcoSize, 64);
  EXPECT_EQ(Form.Choices().IcoDepth, ColourDepth::TrueColour);
}

TEST_F(OutputWindowTest, ASwatchOpensTheColourDialogOnlyWhileItsBoxIsChecked) {
  Form.show();
  Form.ComboBox1->setCurrentIndex(4);
  ColourChoice = QColor(0, 128, 255);
  // With the transparency box unchecked the swatch opens no dialog.
  QTest::mouseClick(Form.GIF_C, Qt::LeftButton);
  EXPECT_EQ(ColourDialogs, 0);
  QTest::mouseClick(Form.GIF_TC, Qt::LeftButton);
  QTest::mouseClick(Form.GIF_C, Qt::LeftButton);
  EXPECT_EQ(ColourDialogs, 1);
  EXPECT_EQ(Form.Choices().GifTransparentColour, MakeColour(0, 128, 255));
  EXPECT_TRUE(Form.Choices().GifTransparent);
  // A cancelled dialog keeps the colour, and the swatch stays painted with it.
  ColourChoice.reset();  // the dialog cancelled
  QTest::mouseClick(Form.GIF_C, Qt::LeftButton);
  EXPECT_EQ(ColourDialogs, 2);
  EXPECT_EQ(Form.Choices().GifTransparentColour, MakeColour(0, 128, 255));
  EXPECT_EQ(Form.GIF_C->Picture().pixelColor(10, 8), QColor(0, 128, 255));
}

TEST_F(OutputWindowTest, BrowseStartsAtTheFieldsFolderOrAtHome) {
  Form.show();
  QTest::mouseClick(Form.RadioButton2, Qt::LeftButton);
  // The field is empty, so the first browse starts at home; the chosen folder then fills the
  // field.
  FolderChoice = QString::fromStdString(Scratch.Folder());
  QTest::mouseClick(Form.openfolderbutton, Qt::LeftButton);
  Form.Edit1->setText("/no/such/folder");
  // A field naming a folder that does not exist also starts at home.
  QTest::mouseClick(Form.openfolderbutton, Qt::LeftButton);
  ASSERT_EQ(BrowseStarts.size(), 2u);
  EXPECT_EQ(BrowseStarts[0], QDir::homePath());
  EXPECT_EQ(BrowseStarts[1], QDir::homePath());
  Form.Edit1->setText(QString::fromStdString(Scratch.Folder()));
  FolderChoice.reset();
  // Only an existing folder in the field becomes the start, and a cancelled browser leaves the
  // field as it was.
  QTest::mouseClick(Form.openfolderbutton, Qt::LeftButton);
  EXPECT_EQ(BrowseStarts.back(), QString::fromStdString(Scratch.Folder()));
  EXPECT_EQ(Form.Edit1->text(), QString::fromStdString(Scratch.Folder())) << "a cancelled browser changes nothing";
}

// With no photos the Run button does nothing at all; with a photo but an empty design it tells the
// user, keeps the window open and stores nothing.
TEST_F(OutputWindowTest, RunWithoutPhotosDoesNothingAndWithoutLayersSaysSo) {
  Form.show();
  PressRun();
  EXPECT_TRUE(Messages.empty());
  EXPECT_TRUE(Form.isVisible());
  AddPhoto("a.png");
  PressRun();
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], "There is no change on images. Please make related \rsetting become effective.");
  EXPECT_TRUE(Form.isVisible());
  EXPECT_FALSE(Form.RunFinished);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(SettingsFile)));
}

TEST_F(OutputWindowTest, ARunWritesEveryPhotoWithTheDesignAndLeavesTheOriginalsAlone) {
  const std::string first = AddPhoto("first.png");
  AddPhoto("second.png", 200, 100);
  const auto before = test::ReadBytes(first);
  Design.Append(CentredText());
  const std::string out = Scratch.Path("out");
  Form.show();
  // Format index 2 writes BMP files into the chosen folder, leaving the sources as they are.
  ChooseOutput(out, 2);  // Windows Bitmap, 24 bits
  PressRun();

  EXPECT_FALSE(Form.isVisible());
  EXPECT_TRUE(Form.RunFinished);
  // Each output keeps its photo's size; the middle box runs from a quarter to three quarters
  // across and a third to two thirds down, so for 160×120 it is x 40 to 120, y 40 to 80, where the
  // centred text lies, while pixels near the corners keep the photo's colour.
  for (const auto& [name, width, height] : {std::tuple{"first.bmp", 160, 120}, std::tuple{"second.bmp", 200, 100}}) {
    const Picture written = ReadPhoto(out + "/" + name);
    ASSERT_EQ(written.Width(), width) << name;
    ASSERT_EQ(written.Height(), height);
    EXPECT_TRUE(DarkPixelIn(written.Colour, width / 4, height / 3, width * 3 / 4, height * 2 / 3)) << name;
    EXPECT_EQ(written.Colour.PixelAt(2, 2), PhotoColour) << name;
    EXPECT_EQ(written.Colour.PixelAt(width - 3, height - 3), PhotoColour) << name;
  }
  EXPECT_EQ(test::ReadBytes(first), before);
  EXPECT_EQ(Form.Gauge1->value(), 2);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], "                 Image processing finished!\r       Do you want to open the destination folder?");
  EXPECT_TRUE(Form.OpenFolderRequested);
  // Compared as paths, so the folder's trailing separator must be there: out/ and out are unequal
  // paths.
  EXPECT_EQ(fs::path(Form.OpenFolderPath.toStdString()), fs::path(out + "/"));
  // A run stores the folder, the To Folder option as 1 and the format index.
  EXPECT_EQ(Stored("OutputDir").toStdString(), out);
  EXPECT_EQ(Stored("OutputOption"), "1");
  EXPECT_EQ(Stored("OutputFormat"), "2");
  EXPECT_TRUE(Refreshed.empty()) << "nothing was overwritten";
  EXPECT_EQ(FirstPhotoSelected, 1) << "photo 0 is the current photo after every run";
  EXPECT_EQ(Form.Runbutton->accessibleName(), "Run");
}

TEST_F(OutputWindowTest, CancelAtTheThirdOverwriteQuestionKeepsTheFirstTwo) {
  for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) AddPhoto(name);
  Design.Append(CentredText());
  Form.show();
  // Index 0 writes each output over its source, so every photo raises an overwrite question.
  Form.ComboBox1->setCurrentIndex(0);  // each photo is its own output
  int questions = 0;
  Answer = [&](Confirm mode, const QString&) {
    // Every other question, the end one included, gets all fields false, so the folder is not
    // opened.
    if (mode != Confirm::YesAllNoCancel) return ConfirmAnswer{false, false, false};
    // The third overwrite question is answered Cancel: photos 0 and 1 are already written, photos
    // 2 and 3 are skipped, and the end question still comes.
    return ++questions == 3 ? ConfirmAnswer{false, false, true} : ConfirmAnswer{true, false, false};
  };
  std::vector<std::vector<std::uint8_t>> before;
  for (const auto& photo : Photos) before.push_back(test::ReadBytes(photo));
  PressRun();
  EXPECT_EQ(questions, 3);
  EXPECT_NE(test::ReadBytes(Photos[0]), before[0]);
  EXPECT_NE(test::ReadBytes(Photos[1]), before[1]);
  EXPECT_EQ(test::ReadBytes(Photos[2]), before[2]);
  EXPECT_EQ(test::ReadBytes(Photos[3]), before[3]);
  EXPECT_TRUE(Messages.back().startsWith("                 Image processing finished!\r"));
  EXPECT_TRUE(Form.RunFinished);
  EXPECT_FALSE(Form.OpenFolderRequested) << "the end question was answered Cancel";
}

TEST_F(OutputWindowTest, YesToAllRefreshesTheOverwrittenPhotosAndACutNameIsTheHint) {
  const std::string longName = "a_photo_with_a_name_longer_than_forty_characters.png";
  AddPhoto(longName);
  AddPhoto("b.png");
  Design.Append(CentredText());
  Form.show();
  Form.ComboBox1->setCurrentIndex(0);
  std::vector<std::string> refreshedBeforeTheEnd;
  int selectedBeforeTheEnd = 0;
  QString labelAtTheEnd;
  // At the end question the test takes a snapshot of refreshes, selections and the progress label,
  // to show they all happened before it.
  Answer = [&](Confirm mode, const QString&) {
    if (mode == Confirm::OkCancel) {
      refreshedBeforeTheEnd = Refreshed;
      selectedBeforeTheEnd = FirstPhotoSelected;
      labelAtTheEnd = Form.Label4->text();
    }
    // Yes to all on the first overwrite question covers the second photo, so only two messages
    // come.
    return ConfirmAnswer{true, mode == Confirm::YesAllNoCancel, false};
  };
  PressRun();
  ASSERT_EQ(Messages.size(), 2u) << "one question, then the end";
  // The message cuts the file name to 40 characters plus an ellipsis, while the hint holds it
  // whole.
  EXPECT_EQ(Messages[0], QString::fromStdString(longName.substr(0, 40)) + "...\ralready exist,overwrite currently file?");
  EXPECT_EQ(Hints[0], QString::fromStdString(longName));
  EXPECT_EQ(refreshedBeforeTheEnd, Photos) << "the photos are read again before the end question";
  EXPECT_EQ(selectedBeforeTheEnd, 1) << "photo 0 is the current photo before the end question";
  EXPECT_EQ(labelAtTheEnd, "Generation process finish.");
  EXPECT_EQ(Refreshed, Photos);
  EXPECT_EQ(FirstPhotoSelected, 1);
}

TEST_F(OutputWindowTest, RunBecomesStopAndStopsAfterThePhotoUnderWay) {
  for (const char* name : {"a.png", "b.png", "c.png"}) AddPhoto(name);
  Design.Append(CentredText());
  Form.show();
  Form.ComboBox1->setCurrentIndex(0);
  QString hintWhileRunning;
  // During the first overwrite question the button reads Stop, and clicking it ends the run after
  // that photo.
  Answer = [&](Confirm mode, const QString&) {
    if (mode == Confirm::YesAllNoCancel) {
      hintWhileRunning = Form.Runbutton->accessibleName();
      QTest::mouseClick(Form.Runbutton, Qt::LeftButton);  // Stop
    }
    return ConfirmAnswer{true, false, false};
  };
  std::vector<std::vector<std::uint8_t>> before;
  for (const auto& photo : Photos) before.push_back(test::ReadBytes(photo));
  PressRun();
  EXPECT_EQ(hintWhileRunning, "Stop");
  EXPECT_NE(test::ReadBytes(Photos[0]), before[0]) << "the photo under way is finished";
  EXPECT_EQ(test::ReadBytes(Photos[1]), before[1]);
  EXPECT_EQ(test::ReadBytes(Photos[2]), before[2]);
  EXPECT_TRUE(Form.RunFinished);
  EXPECT_FALSE(Form.isVisible());
  EXPECT_EQ(Form.Runbutton->accessibleName(), "Run");
  // The keys are stored even though the run was stopped.
  EXPECT_EQ(Stored("OutputFormat"), "0") << "a run that started stores the keys";
}

// The photos are drawn on a thread of the run's own: Stop pressed while a
// photo is drawn is taken at once, and the run ends once that photo is
// written whole.
TEST_F(OutputWindowTest, StopDuringAPhotoIsTakenAtOnceAndTheRunEndsAfterThatPhoto) {
  for (const char* name : {"a.png", "b.png", "c.png"}) AddPhoto(name);
  Design.Append(CentredText());
  // Appended after the text; its first render holds photo 0 on the run's thread until the test
  // opens it.
  auto gate = std::make_unique<GateLayer>();
  GateLayer& held = *gate;
  Design.Append(std::move(gate));
  const std::string out = Scratch.Path("out");
  Form.show();
  ChooseOutput(out, 2);
  bool takenAtOnce = false, photoStillUnderWay = false;
  // Progress reaching 1 means photo 0 has started; the handler runs on the window's thread while
  // the run's thread waits at the gate, so the window keeps handling events during a run.
  QObject::connect(Form.Gauge1, &QProgressBar::valueChanged, &Form, [&](int started) {
    if (started != 1) return;
    // Waiting for Entered makes the click land while the photo is being drawn, not before.
    held.Entered.get_future().wait();  // the run's thread is drawing the first photo
    QTest::mouseClick(Form.Runbutton, Qt::LeftButton);
    // Stop must be recorded at once, with the run still going and a.bmp not yet written.
    takenAtOnce = Form.StopRequested && Form.BatchRunning;
    photoStillUnderWay = !fs::exists(out + "/a.bmp");
    held.Opened.set_value();
  });
  PressRun();
  EXPECT_TRUE(takenAtOnce);
  EXPECT_TRUE(photoStillUnderWay);
  std::vector<std::string> written;
  for (const auto& entry : fs::directory_iterator(out)) written.push_back(entry.path().filename().string());
  // The folder must hold only a.bmp: no later photo and no partial file left by the stop.
  EXPECT_EQ(written, std::vector<std::string>{"a.bmp"}) << "no other photo, and nothing half-written";
  const Picture first = ReadPhoto(out + "/a.bmp");
  EXPECT_EQ(first.Width(), 160);
  EXPECT_TRUE(DarkPixelIn(first.Colour, 40, 40, 120, 80));
  EXPECT_TRUE(Form.RunFinished);
  EXPECT_FALSE(Form.isVisible());
  EXPECT_EQ(Form.Runbutton->accessibleName(), "Run");
}

TEST_F(OutputWindowTest, TheCloseBoxDuringARunStopsItAndTheWindowClosesAfterThePhoto) {
  for (const char* name : {"a.png", "b.png"}) AddPhoto(name);
  Design.Append(CentredText());
  Form.show();
  Form.ComboBox1->setCurrentIndex(0);
  // The close box pressed during the first overwrite question stops the run; the window stays
  // until that photo is done and closes after it.
  Answer = [&](Confirm mode, const QString&) {
    if (mode == Confirm::YesAllNoCancel) {
      QTest::mouseClick(Form.VekButton2, Qt::LeftButton);
      EXPECT_TRUE(Form.isVisible()) << "the window stays until the photo is done";
    }
    return ConfirmAnswer{true, false, false};
  };
  const auto second = test::ReadBytes(Photos[1]);
  PressRun();
  EXPECT_EQ(test::ReadBytes(Photos[1]), second);
  EXPECT_FALSE(Form.isVisible());
  EXPECT_TRUE(Form.RunFinished);
}

TEST_F(OutputWindowTest, AnUnwritableSettingsFileIsToldAndTheOutputsStay) {
  AddPhoto("a.png");
  Design.Append(CentredText());
  // A folder at the settings path makes storing fail, while the run itself still writes.
  fs::create_directory(SettingsFile);  // a folder where the file should be
  const std::string out = Scratch.Path("out");
  Form.show();
  // Index 7 writes PNG, as a.png in the output folder shows.
  ChooseOutput(out, 7);
  PressRun();
  EXPECT_TRUE(fs::exists(out + "/a.png"));
  EXPECT_TRUE(Form.RunFinished);
  ASSERT_EQ(Messages.size(), 2u);
  // The storing failure comes as a second message, after the end question.
  EXPECT_TRUE(Messages[1].startsWith("The output settings could not be stored:")) << Messages[1].toStdString();
}

TEST_F(OutputWindowTest, FailedPhotosAreCountedInTheQuestionAndListedWhole) {
  AddPhoto("good.png");
  const std::string broken = Scratch.Path("photos/broken.png");
  // Three bytes that form no picture, so this photo fails to load.
  test::WriteBytes(broken, {'n', 'o', 't'});
  Photos.push_back(broken);
  Design.Append(CentredText());
  Form.show();
  ChooseOutput(Scratch.Path("out"), 1);
  PressRun();
  // Failures are shown once, each with its full path and a reason after a colon, while the end
  // question counts them and names only the file.
  ASSERT_EQ(FailuresShown.size(), 1u);
  EXPECT_TRUE(FailuresShown[0].startsWith(QString::fromStdString(broken) + ": ")) << FailuresShown[0].toStdString();
  EXPECT_TRUE(Messages.back().contains("1 photo could not be processed:\r       broken.png\r"))
      << Messages.back().toStdString();
  EXPECT_TRUE(fs::exists(Scratch.Path("out/good.jpg")));
}

TEST_F(OutputWindowTest, APhotoAddedDuringTheRunIsNotPartOfIt) {
  AddPhoto("a.png");
  AddPhoto("b.png");
  Design.Append(CentredText());
  Form.show();
  Form.ComboBox1->setCurrentIndex(0);
  Answer = [&](Confirm mode, const QString&) {
    // Adds one photo during the first overwrite question, while the list still has two.
    if (mode == Confirm::YesAllNoCancel && Photos.size() == 2) AddPhoto("late.png");
    return ConfirmAnswer{true, false, false};
  };
  PressRun();
  ASSERT_EQ(Photos.size(), 3u);
  // Photo 1 got the text but the late photo did not, so the run keeps the list it took when it
  // started.
  EXPECT_TRUE(DarkPixelIn(ReadPhoto(Photos[1]).Colour, 0, 0, 160, 120));
  EXPECT_FALSE(DarkPixelIn(ReadPhoto(Photos[2]).Colour, 0, 0, 160, 120)) << "the late photo was not stamped";
}

TEST_F(OutputWindowTest, FolderProblemsAreToldAndTheEditorStays) {
  AddPhoto("a.png");
  Design.Append(CentredText());
  // An empty folder and one whose parent is missing are each told in one message; no run starts
  // and the window closes.
  const struct {
    std::string Folder;
    QString Message;
  } cases[] = {
      {"", "          Please select output folder!"},
      {Scratch.Path("missing/parent/out"), "          Error! current path is disabled!"},
  };
  for (const auto& c : cases) {
    Messages.clear();
    Form.show();
    ChooseOutput(c.Folder, 1);
    PressRun();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0], c.Message);
    EXPECT_FALSE(Form.RunFinished);
    EXPECT_FALSE(Form.isVisible());
  }
}

// The same design over the same photos gives the same bytes from the window
// as from stampora-batch.
TEST_F(OutputWindowTest, TheWindowAndStamporaBatchWriteTheSameFiles) {
  AddPhoto("wide.png", 240, 120);
  AddPhoto("tall.png", 90, 150);
  Design.Append(CentredText());
  const std::string design = Scratch.Path("design.WTL");
  // The design is written as a template file for stampora-batch to read.
  test::WriteBytes(design, EncodeTemplate(Design));
  const struct {
    int Format;
    QStringList Options;
    const char* Extension;
  } cases[] = {{2, {"--format", "bmp"}, ".bmp"}, {3, {"--format", "tga", "--tga-rle"}, ".tga"}};
  for (const auto& c : cases) {
    const std::string fromWindow = Scratch.MakeFolder(std::string("window") + c.Extension);
    const std::string fromBatch = Scratch.MakeFolder(std::string("batch") + c.Extension);
    Form.show();
    ChooseOutput(fromWindow, c.Format);
    // The TGA compression box is clicked to match --tga-rle; the BMP case runs first, so it is not
    // affected.
    if (c.Format == 3) QTest::mouseClick(Form.tga_comession, Qt::LeftButton);
    PressRun();
    QProcess batch;
    batch.start(STAMPORA_BATCH, QStringList{"run", "-t", QString::fromStdString(design), "--to",
                                            QString::fromStdString(fromBatch), "--jobs", "1"}
                                    << c.Options << QString::fromStdString(Photos[0])
                                    << QString::fromStdString(Photos[1]));
    // Waits up to two minutes for the batch process to end.
    ASSERT_TRUE(batch.waitForFinished(120000));
    ASSERT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().toStdString();
    for (const char* name : {"wide", "tall"}) {
      const auto window = test::ReadBytes(fromWindow + name + c.Extension);
      EXPECT_FALSE(window.empty());
      // The files must match byte for byte and must not be empty.
      EXPECT_EQ(window, test::ReadBytes(fromBatch + name + c.Extension)) << name << c.Extension;
    }
  }
}

// The editor's anchor holds its text layer against the same edges of photos
// of two sizes, placed by the text's size on each; stampora-batch with the
// anchor as an option writes the same files.
TEST_F(OutputWindowTest, AnAnchoredTextLandsOnTheSameEdgesOfEveryPhotoAsFromStamporaBatch) {
  AddPhoto("wide.png", 240, 120);
  AddPhoto("tall.png", 120, 200);
  auto text = CentredText();
  // The chained assignment sets both to 20, so the text is small enough to sit near the edges.
  text->FontHeight = text->RowSpacing = 20;
  // Append returns the added layer, which becomes the editor's current layer anchored bottom
  // right, with images left free.
  Anchors = AnchorsOfCurrentLayer(&Design.Append(std::move(text)), Anchor::BottomRight, Anchor::Free);
  const std::string design = Scratch.Path("design.WTL");
  test::WriteBytes(design, EncodeTemplate(Design));
  const std::string fromWindow = Scratch.MakeFolder("window");
  const std::string fromBatch = Scratch.MakeFolder("batch");
  Form.show();
  ChooseOutput(fromWindow, 2);
  PressRun();

  const auto wide = DarkBounds(ReadPhoto(fromWindow + "wide.bmp").Colour);
  const auto tall = DarkBounds(ReadPhoto(fromWindow + "tall.bmp").Colour);
  // Left lies below right only if a dark pixel was found, since the bounds start inverted.
  ASSERT_LT(wide[0], wide[2]) << "the text was drawn";
  // Equal gaps to the right and bottom edges on photos of different sizes show the text is placed
  // against those edges, and the gaps stay under 8 and 12 pixels.
  EXPECT_EQ(240 - wide[2], 120 - tall[2]) << "the same distance from the right edge";
  EXPECT_EQ(120 - wide[3], 200 - tall[3]) << "and from the bottom edge";
  EXPECT_LT(240 - wide[2], 8);
  EXPECT_LT(120 - wide[3], 12);

  QProcess batch;
  // --text-anchor bottom-right gives stampora-batch the anchor the window took from the editor.
  batch.start(STAMPORA_BATCH, {"run", "-t", QString::fromStdString(design), "--to", QString::fromStdString(fromBatch),
                               "--format", "bmp", "--text-anchor", "bottom-right", "--jobs", "1",
                               QString::fromStdString(Photos[0]), QString::fromStdString(Photos[1])});
  ASSERT_TRUE(batch.waitForFinished(120000));
  ASSERT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().toStdString();
  for (const char* name : {"wide.bmp", "tall.bmp"})
    EXPECT_EQ(test::ReadBytes(fromWindow + name), test::ReadBytes(fromBatch + name)) << name;
}

}  // namespace
}  // namespace stampora
