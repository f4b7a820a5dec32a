// The image panel driven headless through its real widgets in the editor,
// with a gallery that answers what the test tells it.
#include "editor/panels/image_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "editor/editor_window.h"
#include "editor/panels/image_panel_pictures.h"
#include "editor/panels/image_panel_rules.h"
#include "editor/pending_layers.h"
#include "engine/layers/image_layer.h"
#include "engine/layers/layer_kinds.h"
#include "platform/ini/ini_file.h"
#include "tests/editor/editor_fixtures.h"
#include "tests/support/qt_printing.h"
#include "tests/support/the_skin.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

// A logo of one colour at that size; with a transparent left half when asked.
std::string WriteLogo(const std::string& path, int width, int height, QColor colour, bool clearLeftHalf = false) {
  // ARGB32 so the cleared half keeps its transparency in the saved PNG.
  QImage logo(width, height, QImage::Format_ARGB32);
  logo.fill(colour);
  if (clearLeftHalf) {
    QPainter painter(&logo);
    // Source mode replaces the pixels; a transparent fill in the default mode would blend over
    // them and change nothing.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(0, 0, width / 2, height, Qt::transparent);
  }
  EXPECT_TRUE(logo.save(QString::fromStdString(path)));
  return path;
}

class ImagePanelTest : public testing::Test {
 protected:
  // An 800 × 600 photo, so the working width in the worked numbers below is 800.
  ImagePanelTest() { Around.AddPhoto("photo.png", 800, 600); }

  EditorLinks LinksWithGallery() {
    EditorLinks links = Around.Links();
    links.ChooseGalleryPicture = [this] {
      ++GalleryShown;
      // The answer is handed out once and reset, so the next showing acts as a cancel unless the
      // test sets another.
      return std::exchange(GalleryAnswer, std::nullopt);
    };
    return links;
  }

  // The editor opened and the image tool taken up, as a user would.
  ImagePanel& OpenOnImageTool() {
    Editor.Open({40, 30});
    // Each test clears StartupBusy before SelectTool rather than waiting after Open.
    Editor.Model.State.StartupBusy = false;
    Editor.SelectTool(LayerKind::Image);
    return Panel();
  }
  ImagePanel& Panel() { return *dynamic_cast<ImagePanel*>(Editor.Panels[static_cast<int>(LayerKind::Image)]); }
  ImageSettings& Image() { return Editor.Model.Pending.Image; }
  int Renders() const { return Editor.Model.RenderCount(); }
  TImageLayer* CurrentImageLayer() {
    TLayer* current = Editor.Model.CurrentLayer();
    return current ? LayerAs<TImageLayer>(*current) : nullptr;
  }
  QString LogoKey() const {
    return IniFile(Around.Folders.SettingsFile()).Read(SetupSection, "logo", "");
  }

  static void Press(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
  // Selecting all first makes the typed keys replace the text, and typing key by key lets the
  // field drop letters as they come.
  static void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }

  test::EditorSurroundings Around;
  std::optional<std::string> GalleryAnswer;
  int GalleryShown = 0;
  // Declared after GalleryAnswer and GalleryShown, so the gallery link built here refers to
  // members already constructed.
  Tmain2 Editor{EditorPicturesOf(test::TheSkin()), LinksWithGallery()};
};

TEST_F(ImagePanelTest, ThePanelStandsInTheEditorWithItsHints) {
  ImagePanel& panel = OpenOnImageTool();
  EXPECT_TRUE(panel.isVisible());
  EXPECT_EQ(panel.objectName(), "Panel_IMAGE");
  EXPECT_EQ(panel.open_button->accessibleName(), "Select a existing watermark or load your own watermark");
  EXPECT_EQ(panel.open_button->toolTip(), panel.open_button->accessibleName());
  EXPECT_EQ(panel.Invert1->text(), "Load Pictrue");
  EXPECT_EQ(panel.N1->text(), "Invert");
  for (const char* name : {"leftup_button1", "up_button1", "rightup_button1", "left_button1", "center_button1",
                           "right_button1", "leftdown_button1", "down_button1", "rightdown_button1"}) {
    auto* button = panel.findChild<QWidget*>(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_FALSE(button->accessibleName().isEmpty()) << name;
  }
  EXPECT_EQ(panel.ok_button1->accessibleName(), "OK");
  // At 100 % the width factor reads "1" and is orange.
  EXPECT_EQ(panel.Edit8->text(), "1");
  EXPECT_EQ(panel.Edit8->palette().color(QPalette::Text), QColor(255, 150, 0));
  EXPECT_TRUE(panel.lock_check->isChecked());
  EXPECT_TRUE(panel.CheckBox1->isChecked());
  EXPECT_EQ(panel.edit5->value(), 100);
}

// Auto-fit starts on, its reference the picture's size on the photo the
// editor opened; taking up the tool without a reference takes it again.
TEST_F(ImagePanelTest, AutoFitTakesItsReferenceFromThePictureOnTheOpenedPhoto) {
  Editor.Open({40, 30});
  const Surface& picture = Image().Picture;
  ASSERT_FALSE(picture.Empty());
  EXPECT_EQ(Image().Block.AutoFit, 1);
  // The reference is the picture's width over the 800-wide photo, and its height over its width.
  EXPECT_DOUBLE_EQ(Image().Block.FitWidth, picture.Width() / 800.0);
  EXPECT_DOUBLE_EQ(Image().Block.FitAspect, static_cast<double>(picture.Height()) / picture.Width());

  // Zeroing the reference makes taking up the tool compute it again, with one render.
  Image().Block.FitWidth = Image().Block.FitAspect = 0;
  const int renders = Renders();
  Editor.Model.State.StartupBusy = false;
  Editor.SelectTool(LayerKind::Image);
  EXPECT_EQ(Renders(), renders + 1);
  EXPECT_DOUBLE_EQ(Image().Block.FitWidth, picture.Width() / 800.0);
}

TEST_F(ImagePanelTest, TileMovesBothPositionsToMinus10AndDrawsOnce) {
  ImagePanel& panel = OpenOnImageTool();
  EXPECT_FALSE(panel.tile_value1->isEnabled());
  const int renders = Renders();
  // Index 1 turns tiling on; both positions move to -10 with a single render.
  panel.can_tile1->setCurrentIndex(1);
  EXPECT_EQ(Renders(), renders + 1);
  EXPECT_EQ(Image().Block.Tiled, 1);
  EXPECT_EQ(panel.EDIT_X2->text(), "-10");
  EXPECT_EQ(panel.EDIT_Y2->text(), "-10");
  EXPECT_DOUBLE_EQ(Image().Block.CenterX, -0.1);
  EXPECT_DOUBLE_EQ(Image().Block.CenterY, -0.1);
  EXPECT_TRUE(panel.image_space->isEnabled());
  // The tile spacing shows in both boxes as one setting.
  panel.tile_value1->setValue(40);
  EXPECT_EQ(panel.image_space->value(), 40);
  EXPECT_EQ(Image().Block.TileSpacing, 40);
  panel.can_tile1->setCurrentIndex(0);
  EXPECT_EQ(panel.EDIT_X2->text(), "0");
  EXPECT_FALSE(panel.tile_value1->isEnabled());
}

TEST_F(ImagePanelTest, LockedWidthMovesTheHeightTooWithOneRender) {
  ImagePanel& panel = OpenOnImageTool();
  const int renders = Renders();
  // The lock is on by default, so the width slider moves the height too, and the pair costs one
  // render.
  panel.width_bar->setValue(150);
  EXPECT_EQ(Renders(), renders + 1);
  EXPECT_EQ(panel.height_bar->value(), 150);
  EXPECT_EQ(Image().Block.WidthPercent, 150);
  EXPECT_EQ(Image().Block.HeightPercent, 150);
  for (QLineEdit* field : {panel.Edit8, panel.Edit10}) {
    EXPECT_EQ(field->text(), "1.5");
    EXPECT_EQ(field->palette().color(QPalette::Text), QColor(Qt::black));
  }
  panel.lock_check->click();
  EXPECT_EQ(Image().Block.LockRatio, 0);
  EXPECT_EQ(Renders(), renders + 1);  // the lock alone draws nothing
  panel.height_bar->setValue(80);
  EXPECT_EQ(panel.width_bar->value(), 150);
  EXPECT_EQ(Image().Block.HeightPercent, 80);
}

TEST_F(ImagePanelTest, AFactorTypedWithEnterSetsItsSliderAndLettersAreDiscarded) {
  ImagePanel& panel = OpenOnImageTool();
  panel.lock_check->click();
  // Unlocked first, so only the width follows the typed factor.
  Type(panel.Edit8, "2.5");
  QTest::keyClick(panel.Edit8, Qt::Key_Return);
  EXPECT_EQ(panel.width_bar->value(), 250);
  EXPECT_EQ(Image().Block.WidthPercent, 250);
  EXPECT_EQ(panel.height_bar->value(), 100);
  // The letters are dropped as they are typed, leaving "1.5".
  Type(panel.Edit10, "1x.5a");
  EXPECT_EQ(panel.Edit10->text(), "1.5");
  QTest::keyClick(panel.Edit10, Qt::Key_Return);
  EXPECT_EQ(panel.height_bar->value(), 150);
  // The colour changes as "1" is typed, before any Enter.
  Type(panel.Edit10, "1");
  EXPECT_EQ(panel.Edit10->palette().color(QPalette::Text), QColor(255, 150, 0));
}

// A 200 × 100 logo at 150 % wide on an 800-wide working picture.
TEST_F(ImagePanelTest, AutoFitTakesTheShareOfTheWidthAndTheAspectFromTheSliders) {
  ImagePanel& panel = OpenOnImageTool();
  GalleryAnswer = WriteLogo(Around.Folder.Path("wide.png"), 200, 100, Qt::blue);
  Press(panel.open_button);
  panel.lock_check->click();
  // Auto-fit off, then the width set, then auto-fit on again takes the new reference with one
  // render: 200 px at 150 % is 300, 300 / 800 = 0.375, and with the height still at 100 % the
  // aspect is 100 / 300.
  panel.CheckBox1->click();
  EXPECT_EQ(Image().Block.AutoFit, 0);
  panel.width_bar->setValue(150);
  const int renders = Renders();
  panel.CheckBox1->click();
  EXPECT_EQ(Renders(), renders + 1);
  EXPECT_DOUBLE_EQ(Image().Block.FitWidth, 300.0 / 800);
  EXPECT_DOUBLE_EQ(Image().Block.FitAspect, 100.0 / 300);
  // The label toggles it too.
  QTest::mouseClick(panel.Label10, Qt::LeftButton);
  EXPECT_FALSE(panel.CheckBox1->isChecked());
  EXPECT_EQ(Image().Block.AutoFit, 0);
}

// A picture of no width leaves the reference as it was rather than dividing by it.
TEST_F(ImagePanelTest, AutoFitSkipsAPictureOfNoWidth) {
  ImagePanel& panel = OpenOnImageTool();
  const ImageBlock before = Image().Block;
  // The picture and mask are emptied, so turning auto-fit off and on finds no width, keeps AutoFit
  // on and leaves the old reference.
  Image().Picture = Surface();
  Image().Mask = Surface();
  panel.CheckBox1->click();
  panel.CheckBox1->click();
  EXPECT_EQ(Image().Block.AutoFit, 1);
  EXPECT_DOUBLE_EQ(Image().Block.FitWidth, before.FitWidth);
  EXPECT_DOUBLE_EQ(Image().Block.FitAspect, before.FitAspect);
}

TEST_F(ImagePanelTest, ATransparentPngGivesABlackMaskAndAWhitePictureWhereItIsClear) {
  ImagePanel& panel = OpenOnImageTool();
  const std::string logo = WriteLogo(Around.Folder.Path("half.png"), 40, 20, QColor(200, 10, 10), true);
  GalleryAnswer = logo;
  const int renders = Renders();
  Press(panel.open_button);
  EXPECT_EQ(Renders(), renders + 1);
  ASSERT_EQ(Image().Picture.Width(), 40);
  ASSERT_EQ(Image().Mask.Width(), 40);
  // Where the PNG is clear the picture is white and the mask black; where it is opaque the colour
  // is kept and the mask is white.
  EXPECT_EQ(Image().Picture.PixelAt(5, 10), White);
  EXPECT_EQ(Image().Mask.PixelAt(5, 10), Black);
  EXPECT_EQ(Image().Picture.PixelAt(35, 10), MakeColour(200, 10, 10));
  EXPECT_EQ(Image().Mask.PixelAt(35, 10), White);
  EXPECT_EQ(Image().PicturePath, logo);
  // The chosen path is remembered as Setup.ini's logo.
  EXPECT_EQ(LogoKey(), QString::fromStdString(logo));
}

// Cancel (or the close box) chooses nothing in this showing: the earlier
// choice is not taken again, nothing changes and nothing is drawn.
TEST_F(ImagePanelTest, GalleryCancelChangesNothingAndDrawsNothing) {
  ImagePanel& panel = OpenOnImageTool();
  GalleryAnswer = WriteLogo(Around.Folder.Path("first.png"), 30, 30, Qt::green);
  // OK first makes an image layer current, so the choice below reaches it too.
  Press(panel.ok_button1);
  Press(panel.open_button);
  TImageLayer* layer = CurrentImageLayer();
  ASSERT_NE(layer, nullptr);
  // A reload of the picture from its file would overwrite this marked pixel.
  layer->SourcePicture.SetPixel(0, 0, MakeColour(1, 2, 3));  // would be lost to a reload
  const Surface picture = Image().Picture;
  const int renders = Renders();
  // The button, a double-click on the box and the Load menu action each open the gallery and each
  // get no answer; with the first choice that makes four showings.
  Press(panel.open_button);
  QTest::mouseDClick(panel.PaintBox2, Qt::LeftButton);
  panel.Invert1->trigger();
  EXPECT_EQ(GalleryShown, 4);
  EXPECT_EQ(Renders(), renders);
  EXPECT_EQ(Image().Picture, picture);
  EXPECT_EQ(layer->SourcePicture.PixelAt(0, 0), MakeColour(1, 2, 3));
  EXPECT_EQ(layer->PicturePath, Around.Folder.Path("first.png"));
}

// A file that cannot be read is named, and the picture, its mask, the
// layer's path and Setup.ini's logo all stay as they were.
TEST_F(ImagePanelTest, APictureThatCannotBeReadChangesNothingAndIsNamed) {
  ImagePanel& panel = OpenOnImageTool();
  const std::string good = WriteLogo(Around.Folder.Path("good.png"), 30, 20, Qt::green);
  GalleryAnswer = good;
  Press(panel.open_button);
  Press(panel.ok_button1);
  const Surface picture = Image().Picture, mask = Image().Mask;
  const std::string broken = Around.Folder.Path("broken.png");
  {
    QFile file(QString::fromStdString(broken));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A file that begins as a PNG would but cannot be read as one.
    file.write("\x89PNG\r\n\x1a\n not really");
  }
  GalleryAnswer = broken;
  const int renders = Renders();
  Press(panel.open_button);
  ASSERT_EQ(Around.Messages.size(), 1u);
  EXPECT_TRUE(Around.Messages[0].contains("broken.png")) << Around.Messages[0].toStdString();
  EXPECT_EQ(Renders(), renders);
  EXPECT_EQ(Image().Picture, picture);
  EXPECT_EQ(Image().Mask, mask);
  EXPECT_EQ(Image().PicturePath, good);
  EXPECT_EQ(CurrentImageLayer()->PicturePath, good);
  EXPECT_EQ(LogoKey(), QString::fromStdString(good));
}

// Setup.ini cannot hold a path with a line break: the picture is taken all
// the same and the user is told it is not remembered.
TEST_F(ImagePanelTest, ALogoSetupIniCannotHoldIsStillTakenAndTheUserTold) {
  ImagePanel& panel = OpenOnImageTool();
  // A file name with a line break, which Setup.ini cannot store.
  const std::string logo = WriteLogo(Around.Folder.Path("two\nlines.png"), 30, 20, Qt::green);
  GalleryAnswer = logo;
  Press(panel.open_button);
  EXPECT_EQ(Image().PicturePath, logo);
  EXPECT_EQ(Image().Picture.Width(), 30);
  EXPECT_EQ(Around.Messages.size(), 1u);
  // The picture is taken, one message is shown, and the logo key is left empty.
  EXPECT_EQ(LogoKey(), "");
}

// OK keeps the file the panel shows: the one chosen, and after a failed
// choice still that one.
TEST_F(ImagePanelTest, OkMakesTheImageLayerWithThePathOfThePictureShown) {
  ImagePanel& panel = OpenOnImageTool();
  const std::string logo = WriteLogo(Around.Folder.Path("shown.png"), 50, 25, Qt::red);
  GalleryAnswer = logo;
  // A double-click on the box loads shown.png; the menu choice of a missing file then fails and
  // leaves it shown.
  QTest::mouseDClick(panel.PaintBox2, Qt::LeftButton);
  GalleryAnswer = Around.Folder.Path("missing.png");
  panel.Invert1->trigger();
  panel.image_rotate->setValue(30);
  Press(panel.ok_button1);
  ASSERT_EQ(Editor.Model.Counts()[LayerKind::Image], 1);
  TImageLayer* layer = CurrentImageLayer();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->PicturePath, logo);
  EXPECT_EQ(layer->SourcePicture.Width(), 50);
  EXPECT_EQ(layer->Angle, 30);
  // A second OK does not make a second image layer.
  Press(panel.ok_button1);
  EXPECT_EQ(Editor.Model.Counts()[LayerKind::Image], 1);
  // From now on each field goes into the layer.
  panel.edit5->setValue(50);
  // 50 % of 255 is 127.5, which becomes 128.
  EXPECT_EQ(layer->Alpha, 128);
  panel.edit6->setValue(45);
  EXPECT_EQ(layer->Angle, 45);
  panel.width_bar->setValue(200);
  EXPECT_EQ(layer->WidthPercent, 200);
  EXPECT_EQ(layer->HeightPercent, 200);
  panel.can_tile1->setCurrentIndex(1);
  EXPECT_EQ(layer->Tiled, 1);
  EXPECT_DOUBLE_EQ(layer->CenterX, -0.1);
  panel.lock_check->click();
  EXPECT_EQ(layer->LockRatio, 0);
  panel.CheckBox1->click();
  EXPECT_EQ(layer->AutoFit, 0);
}

TEST_F(ImagePanelTest, APositionIsCutToItsRangeAndANonNumberIsTold) {
  ImagePanel& panel = OpenOnImageTool();
  Type(panel.EDIT_X2, "-5");
  // Typing alone does not move the picture; the position stays 0.5 until Enter reads -5 as -0.05,
  // inside the picture's range.
  EXPECT_DOUBLE_EQ(Image().Block.CenterX, 0.5);
  QTest::keyClick(panel.EDIT_X2, Qt::Key_Return);
  EXPECT_DOUBLE_EQ(Image().Block.CenterX, -0.05);
  Type(panel.EDIT_Y2, "150");
  QTest::keyClick(panel.EDIT_Y2, Qt::Key_Return);
  // 150 is cut to 110.
  EXPECT_EQ(panel.EDIT_Y2->text(), "110");
  EXPECT_DOUBLE_EQ(Image().Block.CenterY, 1.1);
  Type(panel.EDIT_X2, "left");
  QTest::keyClick(panel.EDIT_X2, Qt::Key_Return);
  ASSERT_EQ(Around.Messages.size(), 1u);
  EXPECT_EQ(Around.Messages[0], "That place can only be digit.");
  // A non-number shows the message and falls back to 90.
  EXPECT_EQ(panel.EDIT_X2->text(), "90");
  EXPECT_DOUBLE_EQ(Image().Block.CenterX, 0.9);
}

TEST_F(ImagePanelTest, ADragOnThePreviewShowsInThePositionFields) {
  ImagePanel& panel = OpenOnImageTool();
  Press(panel.findChild<QWidget*>("right_button1"));
  Editor.Model.Press(Qt::LeftButton, {100, 100});
  // The drag frees the anchor, and the fields show the dragged centre; the right anchor had set Y
  // to 50, which the drag moves off.
  Editor.Model.Move({160, 140}, true);
  EXPECT_EQ(Image().ImageAnchor, Anchor::Free);
  EXPECT_EQ(panel.EDIT_X2->text(), PositionText(Image().Block.CenterX));
  EXPECT_EQ(panel.EDIT_Y2->text(), PositionText(Image().Block.CenterY));
  EXPECT_NE(panel.EDIT_Y2->text(), "50");
  Editor.Model.Release();
}

// The anchor holds the picture against its edge on every render, for the
// pending picture and for the layer the panel edits.
TEST_F(ImagePanelTest, AnAnchorHoldsThePictureAgainstItsEdge) {
  ImagePanel& panel = OpenOnImageTool();
  GalleryAnswer = WriteLogo(Around.Folder.Path("anchor.png"), 100, 60, Qt::blue);
  Press(panel.open_button);
  panel.CheckBox1->click();  // its own size
  const int renders = Renders();
  Press(panel.findChild<QWidget*>("rightdown_button1"));
  EXPECT_EQ(Renders(), renders + 1);
  EXPECT_EQ(Image().ImageAnchor, Anchor::BottomRight);
  // At its own size the 100 × 60 logo is held in the corner: (800 - 50) / 800 = 0.9375 and (600 -
  // 30) / 600 = 0.95.
  EXPECT_DOUBLE_EQ(Image().Block.CenterX, (800 - 50) / 800.0);
  EXPECT_DOUBLE_EQ(Image().Block.CenterY, (600 - 30) / 600.0);
  EXPECT_EQ(panel.EDIT_X2->text(), PositionText(Image().Block.CenterX));
  // Pressing the same anchor again draws nothing.
  Press(panel.findChild<QWidget*>("rightdown_button1"));
  EXPECT_EQ(Renders(), renders + 1);

  Press(panel.ok_button1);
  panel.width_bar->setValue(200);  // locked: 200 × 120 against the corner
  TImageLayer* layer = CurrentImageLayer();
  ASSERT_NE(layer, nullptr);
  // Locked at 200 % the logo is 200 × 120, so its centre is held at (800 - 100) / 800 = 0.875 and
  // (600 - 60) / 600 = 0.9.
  EXPECT_DOUBLE_EQ(layer->CenterX, (800 - 100) / 800.0);
  EXPECT_DOUBLE_EQ(layer->CenterY, (600 - 60) / 600.0);
  EXPECT_DOUBLE_EQ(Image().Block.CenterX, layer->CenterX);
}

TEST_F(ImagePanelTest, SelectingAnotherImageLayerLetsGoOfTheAnchor) {
  ImagePanel& panel = OpenOnImageTool();
  Press(panel.findChild<QWidget*>("rightdown_button1"));
  Press(panel.ok_button1);
  ASSERT_EQ(Image().ImageAnchor, Anchor::BottomRight);  // the layer made from the anchored picture keeps it
  auto other = LayerFromPending(LayerKind::Image, Editor.Model.Pending, nullptr);
  auto& free = *LayerAs<TImageLayer>(*other);
  free.CenterX = 0.25;
  free.CenterY = 0.75;
  Editor.Model.Layers.Append(std::move(other));
  // Selecting the free layer drops the anchor, and the render after it leaves that layer's centre
  // where it was set.
  Editor.Model.SetCurrentLayer(1);
  EXPECT_EQ(Image().ImageAnchor, Anchor::Free);
  Editor.Model.Render();
  EXPECT_DOUBLE_EQ(free.CenterX, 0.25);
  EXPECT_DOUBLE_EQ(free.CenterY, 0.75);
}

// The colours of the first and of the middle column and row of the box.
struct BoxSample {
  QColor Left, Middle, Top;
};
BoxSample Sample(QWidget& box) {
  // Samples one pixel in from the left and from the top, away from the box's edge.
  const QImage shown = box.grab().toImage();
  return {shown.pixelColor(1, shown.height() / 2), shown.pixelColor(shown.width() / 2, shown.height() / 2),
          shown.pixelColor(shown.width() / 2, 1)};
}

// The box shows the picture being edited, with that picture's proportions:
// a wide logo leaves white above it, a tall layer's logo white beside it.
TEST_F(ImagePanelTest, ThePictureBoxShowsThePictureBeingEditedWithItsOwnShape) {
  ImagePanel& panel = OpenOnImageTool();
  // A 300 × 60 logo fills the box's width, so the left column is red and white is left above it.
  GalleryAnswer = WriteLogo(Around.Folder.Path("wide.png"), 300, 60, Qt::red);
  Press(panel.open_button);
  BoxSample wide = Sample(*panel.PaintBox2);
  EXPECT_EQ(wide.Middle, QColor(Qt::red));
  EXPECT_EQ(wide.Left, QColor(Qt::red));
  EXPECT_EQ(wide.Top, QColor(Qt::white));

  auto tall = LayerFromPending(LayerKind::Image, Editor.Model.Pending, nullptr);
  Surface blue(40, 200);
  blue.Fill(MakeColour(0, 0, 255));
  auto& tallLayer = *LayerAs<TImageLayer>(*tall);
  tallLayer.SourcePicture = tallLayer.ScaledPicture = blue;
  Surface opaque(40, 200);
  opaque.Fill(White);
  tallLayer.SourceMask = tallLayer.ScaledMask = opaque;
  Editor.Model.Layers.Append(std::move(tall));
  // No layer was made before, so the appended tall layer is index 0; the box then shows its 40 ×
  // 200 blue picture filling the height, with white beside it.
  Editor.Model.SetCurrentLayer(0);
  const BoxSample shown = Sample(*panel.PaintBox2);
  EXPECT_EQ(shown.Middle, QColor(Qt::blue));
  EXPECT_EQ(shown.Top, QColor(Qt::blue));
  EXPECT_EQ(shown.Left, QColor(Qt::white));
}

// Invert turns the picture being edited itself: it stays inverted through
// later renders and another photo, and the current image layer draws it so.
TEST_F(ImagePanelTest, InvertTurnsTheWatermarkPictureItselfAndTheLayersToo) {
  Around.AddPhoto("second.png", 640, 480);
  ImagePanel& panel = OpenOnImageTool();
  GalleryAnswer = WriteLogo(Around.Folder.Path("green.png"), 30, 30, QColor(0, 200, 40));
  Press(panel.open_button);
  const int renders = Renders();
  panel.N1->trigger();
  EXPECT_EQ(Renders(), renders + 1);
  // Inverting (0, 200, 40) gives (255, 55, 215), in the picture and in the box, with one render.
  EXPECT_EQ(Image().Picture.PixelAt(10, 10), MakeColour(255, 55, 215));
  EXPECT_EQ(Sample(*panel.PaintBox2).Middle, QColor(255, 55, 215));
  Editor.NextPhoto();
  // The inverted picture stays after moving to the second photo.
  EXPECT_EQ(Image().Picture.PixelAt(10, 10), MakeColour(255, 55, 215));

  Press(panel.ok_button1);
  // With the layer current, a second invert turns both the layer's source picture and the pending
  // picture back to the original green.
  panel.N1->trigger();
  EXPECT_EQ(CurrentImageLayer()->SourcePicture.PixelAt(10, 10), MakeColour(0, 200, 40));
  EXPECT_EQ(Image().Picture.PixelAt(10, 10), MakeColour(0, 200, 40));
}

TEST_F(ImagePanelTest, TheSlidersAndTheirBoxesShowOneSettingAndDrawOncePerChange) {
  ImagePanel& panel = OpenOnImageTool();
  int renders = Renders();
  panel.edit5->setValue(30);
  // 30 % of 255 is 76.5; it becomes 76.
  EXPECT_EQ(panel.image_alpha->value(), 76);  // 76.5, the half to even
  EXPECT_EQ(Image().Block.Alpha, 76);
  EXPECT_EQ(Renders(), ++renders);
  panel.image_alpha->setValue(128);
  // 128 of 255 is about 50.2 %, shown as 50.
  EXPECT_EQ(panel.edit5->value(), 50);
  EXPECT_EQ(Renders(), ++renders);
  panel.edit6->setValue(90);
  EXPECT_EQ(panel.image_rotate->value(), 90);
  EXPECT_EQ(Image().Block.Angle, 90);
  EXPECT_EQ(Renders(), ++renders);
  panel.image_space->setValue(12);
  EXPECT_EQ(panel.tile_value1->value(), 12);
  EXPECT_EQ(Renders(), ++renders);
}

TEST_F(ImagePanelTest, SelectingAnImageLayerFillsThePanelAndWritesNothingBack) {
  OpenOnImageTool();
  auto made = LayerFromPending(LayerKind::Image, Editor.Model.Pending, nullptr);
  auto& layer = *LayerAs<TImageLayer>(*made);
  layer.LockRatio = 0;
  layer.WidthPercent = 37;
  layer.HeightPercent = 410;
  layer.Alpha = 127;
  layer.Angle = 275;
  layer.Tiled = 1;
  layer.TileSpacing = 33;
  layer.CenterX = 0.123456789;
  layer.CenterY = 1.05;
  layer.AutoFit = 0;
  layer.FitWidth = 0.3141592653589793;
  layer.FitAspect = 0.27;
  const ImageBlock before = layer;
  Editor.Model.Layers.Append(std::move(made));
  Editor.Model.SetCurrentLayer(0);
  // Selecting the layer copied it into the pending block without changing the layer.
  EXPECT_EQ(static_cast<const ImageBlock&>(layer), before);
  EXPECT_EQ(Image().Block, before);
  ImagePanel& panel = Panel();
  // 37 % reads "0.37", 410 % reads "4.1", alpha 127 shows as 50 %, and a centre Y of 1.05 shows as
  // "105".
  EXPECT_EQ(panel.Edit8->text(), "0.37");
  EXPECT_EQ(panel.Edit10->text(), "4.1");
  EXPECT_EQ(panel.edit5->value(), 50);
  EXPECT_EQ(panel.edit6->value(), 275);
  EXPECT_EQ(panel.can_tile1->currentText(), "Tile");
  EXPECT_EQ(panel.tile_value1->value(), 33);
  EXPECT_FALSE(panel.lock_check->isChecked());
  EXPECT_FALSE(panel.CheckBox1->isChecked());
  EXPECT_EQ(panel.EDIT_Y2->text(), "105");
}

TEST(ImagePanelPicturesTest, InvertFlipsEveryBitOfEveryColour) {
  Surface picture(3, 2);
  picture.Fill(MakeColour(0, 128, 255));
  picture.SetPixel(2, 1, MakeColour(1, 2, 3));
  InvertColours(picture);
  // Every channel becomes 255 minus itself: 0 → 255, 128 → 127, 255 → 0, and 1, 2, 3 → 254, 253,
  // 252; a second invert gives the original back.
  EXPECT_EQ(picture.PixelAt(0, 0), MakeColour(255, 127, 0));
  EXPECT_EQ(picture.PixelAt(2, 1), MakeColour(254, 253, 252));
  InvertColours(picture);
  EXPECT_EQ(picture.PixelAt(0, 0), MakeColour(0, 128, 255));
}

}  // namespace
}  // namespace stampora
