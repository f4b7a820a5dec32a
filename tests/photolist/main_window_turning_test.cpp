// Rotate and flip on the selected photos, written back over their files.

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "photolist/photo_preview.h"
#include "platform/picture_io/atomic_file.h"
#include "platform/picture_io/exif/exif_metadata.h"
#include "platform/picture_io/jpeg_codec.h"
#include "platform/picture_io/magick_codec.h"
#include "platform/picture_io/picture_reader.h"
#include "platform/picture_io/picture_writer.h"
#include "tests/photolist/main_window_harness.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

using test::Coded;
using test::PhotoFolder;

// Reads the whole file as raw bytes; tests compare these before and after a command to show a file
// was left untouched, and patch cursor header bytes with them.
std::string Bytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Where the pixel at (x, y) of a width × height picture goes, by each
// command's own direction.
using Placement = std::function<QPoint(int x, int y, int width, int height)>;

// Runs each test against the main window from MainWindowHarness, with its own temporary
// PhotoFolder whose files a test creates before adding them.
class MainWindowTurningTest : public test::MainWindowHarness {
 protected:
  // Adds every file in Folder, not just the given names, so the count check fails if a stray
  // source file is still there; names only supply the expected count, and all entries are then
  // selected.
  void AddAndSelectAll(const std::vector<std::string>& names) {
    AddFolder(Folder);
    ASSERT_EQ(Form->Photos.PhotoCount(), static_cast<int>(names.size()));
    Form->SelectAll();
  }

  // A turning command is started by clicking its toolbar button, as a user would.
  void Turn(TVekImage* button) { Click(button); }

  // Triggers the first popup-menu action whose text matches exactly; a missing item records a
  // non-fatal failure and the test goes on.
  void ChooseFromMenu(const QString& text) const {
    for (QAction* action : Form->PopupMenu1->actions())
      if (action->text() == text) return action->trigger();
    ADD_FAILURE() << "no menu item " << text.toStdString();
  }

  // Removed with the fixture, so each test starts from an empty folder.
  PhotoFolder Folder;
};

// A 400 × 300 JPEG turned clockwise must come back 300 × 400, with the list's size text and EXIF
// width refreshed and no message shown.
TEST_F(MainWindowTurningTest, RotateCwOfA400x300PhotoTurnsItsTopEdgeToTheRight) {
  const std::string path = Folder.Write("photo.jpg", 400, 300);
  AddAndSelectAll({"photo.jpg"});
  Turn(Form->cw_button2);

  const Picture turned = ReadPicture(path);
  ASSERT_EQ(turned.Width(), 300);
  ASSERT_EQ(turned.Height(), 400);
  EXPECT_EQ(Form->Photos[0].SizeText, "300 x 400");
  EXPECT_EQ(Form->Photos[0].ExifRecord.PixelXDimension, 300);
  // The old pixel (199, 5), near the top edge, is now near the right edge.
  const Colour moved = turned.Colour.PixelAt(294, 199);
  // Coded stores x in red and y in green; clockwise sends (x, y) to (h − 1 − y, x), here (300 − 1
  // − 5, 199) = (294, 199), and the tolerance of 8 allows for JPEG loss.
  EXPECT_NEAR(RedOf(moved), 199, 8);
  EXPECT_NEAR(GreenOf(moved), 5, 8);
  EXPECT_TRUE(Messages.empty());
}

// Each menu item is matched by its exact text.
TEST_F(MainWindowTurningTest, TheContextMenuTurnsTheWayItsItemsSay) {
  const std::string path = Folder.Write("menu.png", 4, 2);
  AddAndSelectAll({"menu.png"});
  const Surface before = ReadPicture(path).Colour;
  ChooseFromMenu("Rotate CW");
  EXPECT_EQ(ReadPicture(path).Colour, Transformed(before, QuarterTurnClockwise));
  // One clockwise and two counter-clockwise turns leave a net quarter turn counter-clockwise from
  // the start, which the lossless 4 × 2 PNG shows exactly.
  ChooseFromMenu("Rotate CCW");
  ChooseFromMenu("Rotate CCW");
  EXPECT_EQ(ReadPicture(path).Colour, Transformed(before, QuarterTurnCounterClockwise));
}

TEST_F(MainWindowTurningTest, EachCommandMovesThePixelsItsOwnWay) {
  struct Case {
    TVekImage* Button;
    Placement Place;
    bool Turns;
  };
  // Each case pairs a button with where it should send pixel (x, y); in the 7 × 5 picture the
  // first case sends (0, 0) to (4, 0), the third keeps columns and reverses rows, the fourth
  // reverses columns. Turns says whether width and height swap.
  const Case cases[] = {
      {Form->cw_button2, [](int x, int y, int, int h) { return QPoint(h - 1 - y, x); }, true},
      {Form->ccw_button, [](int x, int y, int w, int) { return QPoint(y, w - 1 - x); }, true},
      {Form->sx_button, [](int x, int y, int, int h) { return QPoint(x, h - 1 - y); }, false},
      {Form->zy_button, [](int x, int y, int w, int) { return QPoint(w - 1 - x, y); }, false},
  };
  const std::string path = Folder.Write("lossless.bmp", 7, 5);
  AddAndSelectAll({"lossless.bmp"});
  // The cases run one after another on the same file, so before is read again from the previous
  // command's result rather than from the coded original.
  for (const Case& c : cases) {
    const Surface before = ReadPicture(path).Colour;
    Turn(c.Button);
    const Surface after = ReadPicture(path).Colour;
    // Turns swap the sides and flips keep them; the button's tool tip labels any failure.
    ASSERT_EQ(after.Width(), c.Turns ? before.Height() : before.Width()) << c.Button->toolTip().toStdString();
    for (int y = 0; y < before.Height(); ++y)
      for (int x = 0; x < before.Width(); ++x) {
        const QPoint to = c.Place(x, y, before.Width(), before.Height());
        // BMP is lossless, so each moved pixel must equal its source exactly.
        ASSERT_EQ(after.PixelAt(to.x(), to.y()), before.PixelAt(x, y)) << c.Button->toolTip().toStdString();
      }
  }
}

// CW followed by CCW, and the same flip twice, must each give back the coded 40 × 30 pixels
// exactly; the check between the two flips shows the first flip changed something.
TEST_F(MainWindowTurningTest, TurningBackAndFlippingTwiceRestoreALosslessPhotoExactly) {
  const std::string path = Folder.Write("exact.png", 40, 30);
  AddAndSelectAll({"exact.png"});
  Turn(Form->cw_button2);
  Turn(Form->ccw_button);
  EXPECT_EQ(ReadPicture(path).Colour, Coded(40, 30));
  Turn(Form->sx_button);
  EXPECT_NE(ReadPicture(path).Colour, Coded(40, 30));
  Turn(Form->sx_button);
  EXPECT_EQ(ReadPicture(path).Colour, Coded(40, 30));
  EXPECT_EQ(Form->Photos[0].SizeText, "40 x 30");
}

// A PNG, a TIFF and a JPEG are turned together; each header and size text must show the sides
// swapped, e.g. a.png's 10 × 4 becomes "4 x 10", with entries expected in the order a, b, c.
TEST_F(MainWindowTurningTest, EverySelectedPhotoIsWrittenAndReadAgain) {
  const std::pair<const char*, QSize> photos[] = {{"a.png", {10, 4}}, {"b.tif", {6, 9}}, {"c.jpg", {20, 12}}};
  for (const auto& [name, size] : photos) Folder.Write(name, size.width(), size.height());
  AddAndSelectAll({"a.png", "b.tif", "c.jpg"});
  Turn(Form->ccw_button);
  for (int i = 0; i < 3; ++i) {
    const QSize size = photos[i].second;
    const PictureHeader header = ReadPictureHeader(Folder.Path(photos[i].first));
    EXPECT_EQ(QSize(header.Width, header.Height), size.transposed()) << photos[i].first;
    EXPECT_EQ(Form->Photos[i].SizeText, std::to_string(size.height()) + " x " + std::to_string(size.width()));
  }
  // After the command the selection anchor is expected on the last photo, index 2.
  EXPECT_EQ(Form->Selection.SelectionAnchor, 2);
}

// Runs an external tool, allowing it 60 000 ms; a timeout or a non-zero exit fails with the tool's
// standard error in the message.
void RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  ASSERT_TRUE(process.waitForFinished(60000)) << program.toStdString();
  ASSERT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
}

// 320 × 240 is a whole number of MCUs, so nothing of the photo is coded again.
TEST_F(MainWindowTurningTest, AJpegIsTurnedOnItsCoefficientsAndFourTurnsGiveItBack) {
  // The reference comes from jpegtran working on the untouched file, so it must be made before the
  // window turns path in place; original is decoded first for the same reason.
  const std::string path = Folder.Write("whole.jpg", 320, 240);
  const Picture original = DecodeJpegFile(path);
  const PhotoFolder elsewhere;
  const std::string reference = elsewhere.Path("jpegtran.jpg");
  RunTool("jpegtran", {"-rotate", "90", "-outfile", QString::fromStdString(reference), QString::fromStdString(path)});
  AddAndSelectAll({"whole.jpg"});
  Turn(Form->cw_button2);
  EXPECT_EQ(DecodeJpegFile(path).Colour, DecodeJpegFile(reference).Colour);
  // Three more clockwise turns make four in all, a full circle, which must give the original
  // pixels exactly.
  for (int turn = 1; turn < 4; ++turn) Turn(Form->cw_button2);
  EXPECT_EQ(DecodeJpegFile(path).Colour, original.Colour);
  EXPECT_TRUE(Messages.empty());
}

// Each is made by ImageMagick's own command, not by Stampora.
struct KeptFormatCase {
  // File the case's ImageMagick conversion writes; these are the files the window turns.
  const char* Name;
  // Picture converted into the case's file; it is removed before the window scans the folder.
  const char* Source;
  const char* Coder;  // ImageMagick's name for the format, where the extension does not say it
};

TEST_F(MainWindowTurningTest, JpegTwoThousandPsdPixmapWirelessBitmapAndCursorPhotosAreTurned) {
  const std::string colour = Folder.Write("colour.png", 16, 12);
  // Pixels where (3x + y²) mod 5 is below 2 are white and the rest black; e.g. (1, 1) gives 4,
  // black. Two colours survive WBMP's one bit per pixel.
  Surface blackWhite(16, 12);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 16; ++x) blackWhite.SetPixel(x, y, (x * 3 + y * y) % 5 < 2 ? White : Black);
  WritePictureByExtension(Folder.Path("bw.png"), blackWhite);
  // An empty coder lets ImageMagick choose the format by the file's extension; a prefix such as
  // "ppm:" names the coder outright.
  const KeptFormatCase cases[] = {
      {"photo.jp2", "colour.png", ""},  {"photo.psd", "colour.png", ""},      {"photo.pxm", "colour.png", "ppm:"},
      {"photo.wbmp", "bw.png", ""},     {"pointer.cur", "colour.png", "ico:"},
  };
  std::vector<std::string> names;
  for (const KeptFormatCase& c : cases) {
    RunTool("convert",
            {QString::fromStdString(Folder.Path(c.Source)), c.Coder + QString::fromStdString(Folder.Path(c.Name))});
    names.push_back(c.Name);
  }
  // ImageMagick writes cursors as icons; this one is made a cursor whose hot
  // spot is the pixel (3, 2).
  std::string cursor = Bytes(Folder.Path("pointer.cur"));
  // In the ICO/CUR header, byte 2 is the low byte of the type, 2 for a cursor; bytes 10 to 13 are
  // the first directory entry's hot spot x and y, little-endian.
  cursor[2] = 2;
  cursor.replace(10, 4, std::string{3, 0, 2, 0});
  std::ofstream(Folder.Path("pointer.cur"), std::ios::binary) << cursor;

  // The sources go before the folder is added, or AddAndSelectAll would count seven files instead
  // of five.
  std::filesystem::remove(colour);
  std::filesystem::remove(Folder.Path("bw.png"));
  std::vector<Picture> before;
  // Read before turning, so each result is compared with a clockwise turn of its own decoded
  // pixels and with its own format.
  for (const std::string& name : names) before.push_back(ReadPicture(Folder.Path(name)));
  AddAndSelectAll(names);
  Turn(Form->cw_button2);

  EXPECT_TRUE(Messages.empty()) << (Messages.empty() ? "" : Messages[0].toStdString());
  for (std::size_t i = 0; i < names.size(); ++i) {
    const Picture after = ReadPicture(Folder.Path(names[i]));
    EXPECT_EQ(after.Format, before[i].Format) << names[i];
    EXPECT_EQ(after.Colour, Transformed(before[i].Colour, QuarterTurnClockwise)) << names[i];
  }
  const std::string turnedCursor = Bytes(Folder.Path("pointer.cur"));
  // Clockwise sends (x, y) to (h − 1 − y, x), so with height 12 the hot spot (3, 2) moves to (12 −
  // 1 − 2, 3) = (9, 3); the type byte must still say cursor.
  EXPECT_EQ(turnedCursor[2], 2);
  EXPECT_EQ(turnedCursor.substr(10, 4), (std::string{9, 0, 3, 0}));  // (3, 2) of 16 × 12, turned clockwise
}

// ImageMagick's JPEG 2000 coder writes no colour profile; PSD keeps one.
TEST_F(MainWindowTurningTest, APsdKeepsItsColourProfile) {
  // A header of 128 bytes and an empty tag table: an RGB profile in form.
  std::string profile(132, '\0');
  // ICC headers hold their size big-endian in bytes 0 to 3, the colour space at 16, the connection
  // space at 20 and the signature at 36; bytes 128 to 131 are a zero tag count.
  profile[3] = static_cast<char>(132);
  profile.replace(16, 4, "RGB ");
  profile.replace(20, 4, "XYZ ");
  profile.replace(36, 4, "acsp");
  std::ofstream(Folder.Path("profile.icc"), std::ios::binary) << profile;
  Folder.Write("colour.png", 10, 6);
  RunTool("convert",
          {QString::fromStdString(Folder.Path("colour.png")), "-profile",
           QString::fromStdString(Folder.Path("profile.icc")), QString::fromStdString(Folder.Path("photo.psd"))});
  std::filesystem::remove(Folder.Path("colour.png"));
  // Confirms ImageMagick embedded the profile, so a later mismatch points at the turn and not at
  // the setup.
  ASSERT_EQ(ReadPicture(Folder.Path("photo.psd")).IccProfile.size(), profile.size());
  AddAndSelectAll({"photo.psd"});
  Turn(Form->ccw_button);
  const Picture turned = ReadPicture(Folder.Path("photo.psd"));
  // 10 × 6 turned counter-clockwise is 6 wide.
  EXPECT_EQ(turned.Width(), 6);
  EXPECT_EQ(std::string(turned.IccProfile.begin(), turned.IccProfile.end()), profile);
}

// Builds a 12 × 8 animation of ten 6 × 4 frames on a four-colour palette whose index 3 is
// transparent; each frame shifts its indices by its number, sits at offsets i % 6 and i % 4 and
// waits 5 + i centiseconds. Calling it again gives the original for comparison.
GifAnimation TenFrames() {
  GifAnimation animation;
  animation.ScreenWidth = 12;
  animation.ScreenHeight = 8;
  for (int i = 0; i < 10; ++i) {
    IndexedPicture picture;
    picture.Width = 6;
    picture.Height = 4;
    picture.Palette = {MakeColour(255, 0, 0), MakeColour(0, 255, 0), MakeColour(0, 0, 255), White};
    for (int p = 0; p < 24; ++p) picture.Indices.push_back(static_cast<std::uint8_t>((p + i) % 4));
    picture.TransparentIndex = 3;
    animation.Frames.push_back({i % 6, i % 4, picture, GifDisposal::None, 5 + i});
  }
  return animation;
}

TEST_F(MainWindowTurningTest, AnAnimatedGifKeepsItsFramesDelaysAndLooping) {
  const std::string path = Folder.Path("moving.gif");
  WriteGifAnimation(path, TenFrames());
  AddAndSelectAll({"moving.gif"});
  Turn(Form->cw_button2);
  const GifAnimation turned = ReadGifAnimation(path);
  ASSERT_EQ(turned.Frames.size(), 10u);
  // The logical screen swaps its sides, 12 × 8 becoming 8 × 12.
  EXPECT_EQ(turned.ScreenWidth, 8);
  EXPECT_EQ(turned.ScreenHeight, 12);
  EXPECT_EQ(turned.LoopCount, 0);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(turned.Frames[i].DelayCentiseconds, 5 + i);
    EXPECT_EQ(turned.Frames[i].Picture.Width, 4);
  }
  // Clockwise, as for photos: the first frame, at the screen's top left,
  // comes to its top right.
  const IndexedPicture first = TenFrames().Frames[0].Picture;
  // Frame 0 sits at (0, 0) and is 4 rows high in a screen 8 high, so clockwise its left becomes 8
  // − 0 − 4 = 4 and its top becomes its old left, 0.
  EXPECT_EQ(QPoint(turned.Frames[0].Left, turned.Frames[0].Top), QPoint(4, 0));
  EXPECT_EQ(turned.Frames[0].Picture.Indices, Transformed(first.Indices, 6, 4, QuarterTurnClockwise));
  // Turning back counter-clockwise must give every frame's indices and offsets exactly as written.
  Turn(Form->ccw_button);
  const GifAnimation back = ReadGifAnimation(path), original = TenFrames();
  EXPECT_EQ(back.ScreenWidth, 12);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(back.Frames[i].Picture.Indices, original.Frames[i].Picture.Indices) << i;
    EXPECT_EQ(QPoint(back.Frames[i].Left, back.Frames[i].Top), QPoint(original.Frames[i].Left, original.Frames[i].Top));
  }
  // The list entry shows the restored screen size.
  EXPECT_EQ(Form->Photos[0].SizeText, "12 x 8");
}

TEST_F(MainWindowTurningTest, TransparencyAndCameraExifStayThroughATurn) {
  const Surface colour = Coded(16, 10);
  std::vector<std::uint8_t> alpha(160);
  // Each pixel's alpha is its index in row order, y × 16 + x, so its place after a command can be
  // traced; row 0's last pixel has alpha 15.
  for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = static_cast<std::uint8_t>(i);
  WriteFileAtomically(Folder.Path("logo.png"),
                      MagickEncode(colour, alpha, {PictureFormat::Png, MagickCompression::None, 90, {}}));
  Folder.Copy(test::CameraPhoto, "camera.jpg");
  AddAndSelectAll({"camera.jpg", "logo.png"});
  // One command runs over both photos and must keep the PNG's alpha channel and the camera JPEG's
  // EXIF make and date.
  Turn(Form->zy_button);

  const Picture logo = ReadPicture(Folder.Path("logo.png"));
  ASSERT_TRUE(logo.HasAlpha());
  EXPECT_EQ(logo.Alpha[0], 15);  // the first row's last pixel came to the front
  const TMyExif camera = ReadExifRecord(Folder.Path("camera.jpg"));
  EXPECT_EQ(camera.Make, "NIKON CORPORATION");
  EXPECT_EQ(camera.DateTime, "2005:07:02 10:38:28");
}

TEST_F(MainWindowTurningTest, AReadOnlyPhotoIsReportedAndLeftAsItWas) {
  const std::string locked = Folder.Write("locked.png", 12, 8);
  const std::string free = Folder.Write("zfree.png", 12, 8);
  // Only the owner may read, so writing the turned file fails.
  std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
  const std::string before = Bytes(locked);
  AddAndSelectAll({"locked.png", "zfree.png"});
  Turn(Form->cw_button2);

  // Exactly one message naming the file is expected, with no progress window shown alongside it.
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_TRUE(Messages[0].contains("locked.png")) << Messages[0].toStdString();
  EXPECT_FALSE(ProgressShownWithMessage);
  EXPECT_EQ(Bytes(locked), before);
  EXPECT_EQ(ReadPictureHeader(free).Width, 12);  // the command ended at the failed photo
  EXPECT_EQ(Form->Photos.PhotoCount(), 2);
  // The locked photo's entry keeps its old size text.
  EXPECT_EQ(Form->Photos[0].SizeText, "12 x 8");
}

// ".ti" passes the list's extension test (it is part of ".TIF") and the
// file is read by its content, but nothing writes ".ti" files.
TEST_F(MainWindowTurningTest, AFormatStamporaCannotWriteIsReportedAndLeftAsItWas) {
  WritePictureByExtension(Folder.Path("scan.tif"), Coded(16, 16));
  // The bytes stay TIFF, so the file is read by content, but the new extension has no writer.
  std::filesystem::rename(Folder.Path("scan.tif"), Folder.Path("scan.ti"));
  const std::string before = Bytes(Folder.Path("scan.ti"));
  AddAndSelectAll({"scan.ti"});
  Turn(Form->sx_button);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_TRUE(Messages[0].contains(".ti")) << Messages[0].toStdString();
  // The failed write leaves the file byte for byte as it was.
  EXPECT_EQ(Bytes(Folder.Path("scan.ti")), before);
}

TEST_F(MainWindowTurningTest, AVanishedPhotoGivesTheOpenErrorAndTheOthersAreTurned) {
  const std::string gone = Folder.Write("gone.png", 10, 6);
  const std::string kept = Folder.Write("kept.png", 10, 6);
  AddAndSelectAll({"gone.png", "kept.png"});
  // Removed after it joined the list, so its entry remains but opening it fails.
  std::filesystem::remove(gone);
  Turn(Form->cw_button2);
  // The message is compared word for word, carriage return included.
  EXPECT_EQ(Messages, std::vector<QString>{"Open error! Distinguished form, or the\rfile is using by other program!"});
  EXPECT_FALSE(std::filesystem::exists(gone));
  EXPECT_EQ(ReadPictureHeader(kept).Width, 6);
  EXPECT_EQ(Form->Photos[0].SizeText, "10 x 6");  // its entry stays as it was
}

// The window stays usable while photos are turned.
TEST_F(MainWindowTurningTest, ASelectionThatShrinksWhileTurningEndsTheCommand) {
  for (const char* name : {"a.png", "b.png", "c.png"}) Folder.Write(name, 10, 6);
  AddAndSelectAll({"a.png", "b.png", "c.png"});
  // When the progress gauge reaches 2, the click narrows the selection mid-command; only a.png is
  // then expected turned, b.png and c.png keep width 10, and the progress window ends hidden.
  QObject::connect(Progress.Gauge1, &QProgressBar::valueChanged, [this](int value) {
    if (value == 2) Click(Form->pre_button);  // selects one photo alone
  });
  Turn(Form->cw_button2);
  EXPECT_EQ(ReadPictureHeader(Folder.Path("a.png")).Width, 6);
  EXPECT_EQ(ReadPictureHeader(Folder.Path("b.png")).Width, 10);
  EXPECT_EQ(ReadPictureHeader(Folder.Path("c.png")).Width, 10);
  EXPECT_FALSE(Progress.isVisible());
}

TEST_F(MainWindowTurningTest, NothingSelectedNothingTurned) {
  const std::string path = Folder.Write("still.png", 10, 6);
  AddAndSelectAll({"still.png"});
  // With the selection cleared the command must write nothing and never show progress.
  Form->Selection.Clear();
  Turn(Form->cw_button2);
  EXPECT_EQ(ReadPictureHeader(path).Width, 10);
  EXPECT_FALSE(Progress.isVisible());
}

}  // namespace
}  // namespace stampora
