/*
 * Tests the frame panel in two layers. Free rule functions come first: the icon box, drop-list
 * height, diamond and band mask, number parsing and file listing. Then the panel itself runs
 * inside an editor window opened on a 640 x 480 photo. Tests that expect lists call ShipFrames
 * before OpenOnFrameTool, so the pattern and texture folders already hold Targa patterns and small
 * texture pictures. Each test then drives the panel's widgets and checks the pending frame, the
 * first frame layer, the editor's render count or the messages the surroundings collected.
 */
#include "editor/panels/frame_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "editor/editor_window.h"
#include "editor/layer_list.h"
#include "editor/panels/frame_panel_rules.h"
#include "engine/layers/layer_kinds.h"
#include "engine/template/template_file.h"
#include "platform/picture_io/picture_writer.h"
#include "shell/skin/window_pictures.h"
#include "tests/editor/editor_fixtures.h"
#include "tests/support/qt_printing.h"
#include "tests/support/the_skin.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

// The longer side is scaled to 40 and the box is centred on the other axis: 400 x 100 becomes 40 x
// 10 with top (40 - 10) / 2 = 15, and 20 x 10 is scaled up to 40 x 20 at top 10.
TEST(FramePanelRulesTest, IconsKeepTheirProportionsCentredIn40By40) {
  const struct {
    int Width, Height;
    QRect Box;
  } cases[] = {{400, 100, {0, 15, 40, 10}},
               {100, 400, {15, 0, 10, 40}},
               {40, 40, {0, 0, 40, 40}},
               {20, 10, {0, 10, 40, 20}},
               {7, 7, {0, 0, 40, 40}}};
  for (const auto& c : cases) EXPECT_EQ(IconBox(c.Width, c.Height), c.Box) << c.Width << "x" << c.Height;
}

TEST(FramePanelRulesTest, DropListsGrowByRowsOfThreeUpTo225) {
  // The heights go in steps of 45: one or two items give one step, three to five give two, 15
  // gives 270, and 16 or more give 225.
  const std::pair<int, int> cases[] = {{1, 45}, {2, 45}, {3, 90}, {5, 90}, {15, 270}, {16, 225}, {40, 225}};
  for (const auto& [items, height] : cases) EXPECT_EQ(DropListHeight(items), height) << items;
}

TEST(FramePanelRulesTest, TheDiamondAndTheBandFollowTheHorizontalScale) {
  // Each corner sits in the middle of an edge, inset by the band of 30: right is (800 - 30, 300),
  // bottom is (400, 600 - 30), and the first point is repeated to close the outline.
  const DiamondPolygon expected{{{400, 30}, {770, 300}, {400, 570}, {30, 300}, {400, 30}}};
  EXPECT_EQ(PendingDiamond(800, 600, 30, 1), expected);

  // A photo shown at half size: a band of 30 is 15 working pixels wide.
  const Surface mask = PendingShapeMask(800, 600, FrameShape::Rectangle, 30, 0.5);
  // With a scale of 0.5 the band is 15 pixels, so columns 0 to 14 and 785 to 799 are white, and
  // the top edge follows the same rule.
  EXPECT_EQ(mask.PixelAt(14, 300), White);
  EXPECT_EQ(mask.PixelAt(15, 300), Black);
  EXPECT_EQ(mask.PixelAt(784, 300), Black);
  EXPECT_EQ(mask.PixelAt(785, 300), White);
  EXPECT_EQ(mask.PixelAt(400, 14), White);
  EXPECT_EQ(mask.PixelAt(400, 15), Black);
}

TEST(FramePanelRulesTest, FinishedFieldsAreWholeNumbersOrTheFallback) {
  // Surrounding spaces and a sign are accepted; a lone sign, letters, an empty text or a decimal
  // all give the fallback 8.
  const std::pair<const char*, int> cases[] = {{"12", 12}, {"-5", -5}, {" 7 ", 7}, {"-", 8},
                                               {"abc", 8}, {"", 8},    {"1.5", 8}};
  for (const auto& [text, value] : cases) EXPECT_EQ(WholeNumberOr(text, 8), value) << text;
}

TEST(FramePanelRulesTest, FilesAreTakenByTypeSortedByName) {
  test::ScratchFolder folder;
  // The names cover mixed-case extensions, a non-picture and an unaccepted extension, so the
  // filters are checked for both case and type.
  for (const char* name : {"b.VEK", "a.vek", "c.txt", "d.png", "e.iev", "F.JPG"})
    std::ofstream(folder.Path(name)) << "x";
  // A folder named like a pattern must not be listed.
  folder.MakeFolder("sub.vek");
  const auto names = [&](bool (*accepts)(const std::string&)) {
    std::vector<std::string> found;
    for (const std::string& path : CandidateFiles(folder.Folder(), accepts))
      found.push_back(std::filesystem::path(path).filename().string());
    return found;
  };
  EXPECT_EQ(names(&IsPatternFile), (std::vector<std::string>{"a.vek", "b.VEK"}));
  // "F.JPG" sorts before "d.png", so the ordering puts capitals before lower case.
  EXPECT_EQ(names(&IsTextureFile), (std::vector<std::string>{"F.JPG", "d.png"}));
  // A folder that does not exist yields an empty list rather than a failure.
  EXPECT_TRUE(CandidateFiles(folder.Path("missing"), &IsPatternFile).empty());
}

// An uncompressed Targa, top row first, with or without alpha.
void WriteTarga(const std::string& path, int width, int height, bool alpha) {
  // The header is 18 bytes; image type 2 is uncompressed true-colour.
  std::vector<std::uint8_t> bytes(18, 0);
  bytes[2] = 2;
  // Width and height are stored as 16-bit little-endian values at offsets 12 and 14.
  bytes[12] = static_cast<std::uint8_t>(width), bytes[13] = static_cast<std::uint8_t>(width >> 8);
  bytes[14] = static_cast<std::uint8_t>(height), bytes[15] = static_cast<std::uint8_t>(height >> 8);
  bytes[16] = alpha ? 32 : 24;
  // Bit 0x20 puts the origin at the top left; 0x28 adds 8 attribute bits for the alpha channel.
  bytes[17] = alpha ? 0x28 : 0x20;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The outer eighth on each side is the edge: for 400 wide, x < 50 or x >= 350.
      const bool edge = x < width / 8 || y < height / 8 || x >= width - width / 8 || y >= height - height / 8;
      // Pixels are stored blue, green, red, with green ramping across the width; alpha is opaque
      // only on the edge.
      bytes.insert(bytes.end(), {40, static_cast<std::uint8_t>(x * 255 / width), 200});
      if (alpha) bytes.push_back(edge ? 255 : 0);
    }
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A 32 x 32 single-colour texture with one white pixel, written in the format its extension names,
// so .png and .bmp both work.
void WriteTexture(const std::string& path, Colour colour) {
  Surface texture(32, 32);
  texture.Fill(colour);
  texture.SetPixel(3, 3, White);
  WritePictureByExtension(path, texture);
}

class FramePanelTest : public testing::Test {
 protected:
  FramePanelTest() {
    Around.AddPhoto("a.png", 640, 480);
    App = Around.Folders.AppDir().toStdString();
  }

  // Of the three patterns, only the two with alpha should be accepted; readme.txt should be
  // refused by type.
  void ShipFrames() {
    std::filesystem::create_directories(App + "pattern");
    std::filesystem::create_directories(App + "Texture");
    WriteTarga(App + "pattern/wide.vek", 400, 100, true);
    WriteTarga(App + "pattern/plain.vek", 64, 64, false);  // no alpha: left out
    WriteTarga(App + "pattern/tall.VEK", 100, 400, true);
    WriteTexture(App + "Texture/oak.png", MakeColour(140, 90, 40));
    WriteTexture(App + "Texture/slate.bmp", MakeColour(60, 60, 70));
    std::ofstream(App + "Texture/readme.txt") << "not a picture";
  }

  FramePanel& OpenOnFrameTool() {
    Editor = std::make_unique<Tmain2>(EditorPicturesOf(test::TheSkin()), Around.Links());
    Editor->Open({40, 30});
    Editor->Model.State.StartupBusy = false;
    Editor->SelectTool(LayerKind::Frame);
    auto* panel = dynamic_cast<FramePanel*>(Editor->Panels[static_cast<int>(LayerKind::Frame)]);
    EXPECT_NE(panel, nullptr);
    return *panel;
  }

  // Valid only after OK has made a frame layer, which then sits at index 0.
  TFrameLayer& FrameLayer() const { return static_cast<TFrameLayer&>(Editor->Model.Layers[0]); }
  // Tests read this before and after one change to prove that exactly one render, or none,
  // followed.
  int Renders() const { return Editor->Model.RenderCount(); }
  // Return finishes the edit, so the field's check runs as it would for a user.
  void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }

  test::EditorSurroundings Around;
  std::string App;
  std::unique_ptr<Tmain2> Editor;
};

TEST_F(FramePanelTest, ListsHoldTheAcceptedPicturesWithTheirIcons) {
  ShipFrames();
  FramePanel& panel = OpenOnFrameTool();
  ASSERT_EQ(panel.Patterns().Count(), 2);
  // Sorting ignores nothing of case here, and "t" < "w" puts tall.VEK first.
  EXPECT_EQ(panel.Patterns().Paths[0], App + "pattern/tall.VEK");  // "t" < "w"
  EXPECT_EQ(panel.Patterns().Icons.size(), 2u);
  // The 400 x 100 pattern still gets a 40 x 40 icon, with its box inside it.
  EXPECT_EQ(panel.Patterns().Icons[1].size(), QSize(40, 40));
  ASSERT_EQ(panel.Textures().Count(), 2);
  EXPECT_EQ(panel.listbox1->count(), 2);
  // Two textures give one 45-pixel step of the drop list.
  EXPECT_EQ(panel.listbox2->height(), 45);
  EXPECT_EQ(panel.SelectedPatternIndex(), 0);
  EXPECT_TRUE(panel.radio_texture->isChecked());
  EXPECT_TRUE(panel.radio_texture->isEnabled());
  EXPECT_FALSE(panel.LabeledEdit18->isEnabled());  // the pattern is off
  // oak.png sorts before slate.bmp, so it is the texture first selected.
  EXPECT_EQ(Editor->Model.Pending.Frame.TexturePath, App + "Texture/oak.png");

  // The pending band is drawn from the prepared texture.
  const auto nearOak = [](Colour c) {
    // A tolerance of 3 per channel allows for blending while still telling the oak band from the
    // photo.
    return std::abs(RedOf(c) - 140) <= 3 && std::abs(GreenOf(c) - 90) <= 3 && std::abs(BlueOf(c) - 40) <= 3;
  };
  const Surface& composite = Editor->Model.Composite();
  // x = 5 lies in the left band; the centre (320, 240) shows the photo.
  EXPECT_TRUE(nearOak(composite.PixelAt(5, 240)));
  EXPECT_FALSE(nearOak(composite.PixelAt(320, 240)));
}

TEST_F(FramePanelTest, APressOutsideADropListClosesItAndItsOpenerTogglesIt) {
  ShipFrames();
  FramePanel& panel = OpenOnFrameTool();
  auto* outside = panel.findChild<QLabel*>("Label36");
  ASSERT_NE(outside, nullptr);
  ASSERT_EQ(outside->focusPolicy(), Qt::NoFocus);  // the press takes no focus away from the list

  QTest::mouseClick(panel.SpeedButton3, Qt::LeftButton);
  ASSERT_TRUE(panel.listbox2->isVisible());
  // A press inside the list must leave it open.
  QTest::mouseClick(panel.listbox2->viewport(), Qt::LeftButton, {}, {5, 5});
  EXPECT_TRUE(panel.listbox2->isVisible());
  QTest::mouseClick(outside, Qt::LeftButton, {}, {2, 2});
  EXPECT_FALSE(panel.listbox2->isVisible());

  QTest::mouseClick(panel.SpeedButton3, Qt::LeftButton);
  ASSERT_TRUE(panel.listbox2->isVisible());
  QTest::mouseClick(panel.SpeedButton3, Qt::LeftButton);
  EXPECT_FALSE(panel.listbox2->isVisible());

  // Checking the pattern radio enables the pattern group, so its opener takes presses.
  panel.Radio_image->setChecked(true);  // the pattern's group takes presses
  QTest::mouseClick(panel.SpeedButton3, Qt::LeftButton);
  // Opening the pattern list closes the texture list.
  QTest::mouseClick(panel.SpeedButton2, Qt::LeftButton);
  EXPECT_FALSE(panel.listbox2->isVisible());
  EXPECT_TRUE(panel.listbox1->isVisible());
  // A press in another widget, here the layer list, closes the open list too.
  QTest::mouseClick(Editor->LayerPanel->layer_list, Qt::RightButton, {}, {5, 5});
  EXPECT_FALSE(panel.listbox1->isVisible());
}

TEST_F(FramePanelTest, WithoutPicturesOnlyTheOuterLineIsLeft) {
  FramePanel& panel = OpenOnFrameTool();
  // Without pictures both picture sources are disabled and the colour line is chosen.
  EXPECT_FALSE(panel.radio_texture->isEnabled());
  EXPECT_FALSE(panel.radio_texture->isChecked());
  EXPECT_FALSE(panel.Radio_image->isEnabled());
  EXPECT_TRUE(panel.Radio_color->isChecked());
  EXPECT_TRUE(panel.LabeledEdit16->isEnabled());
  EXPECT_EQ(panel.listbox1->height(), 0);
  EXPECT_EQ(Editor->Model.Composite().PixelAt(0, 0), MakeColour(255, 128, 64)) << "the outer line's first colour";
}

TEST_F(FramePanelTest, OkMakesTheFirstFrameLayerAndChangesThenReachIt) {
  ShipFrames();
  FramePanel& panel = OpenOnFrameTool();
  QTest::mouseClick(panel.OK_button2, Qt::LeftButton);
  ASSERT_EQ(Editor->Model.Layers.Count(), 1);
  EXPECT_EQ(FrameLayer().TexturePath, App + "Texture/oak.png");
  EXPECT_EQ(FrameLayer().TextureSize, 30);

  int renders = Renders();
  panel.texture_size->setValue(50);
  EXPECT_EQ(FrameLayer().TextureSize, 50);
  EXPECT_EQ(Renders(), renders + 1);

  renders = Renders();
  // 128 of 255 is shown as 50 percent; setting 100 percent writes 255 back.
  panel.frame_alpha->setValue(128);
  EXPECT_EQ(FrameLayer().FrameAlpha, 128);
  EXPECT_EQ(panel.edit7->value(), 50);
  EXPECT_EQ(Renders(), renders + 1);
  panel.edit7->setValue(100);
  EXPECT_EQ(FrameLayer().FrameAlpha, 255);

  panel.Radio_image->setChecked(true);
  // Switching to patterns takes the first listed pattern, tall.VEK.
  EXPECT_EQ(FrameLayer().PatternOn, 1);
  EXPECT_EQ(FrameLayer().PatternPath, App + "pattern/tall.VEK");
  panel.listbox1->setCurrentRow(1);
  EXPECT_EQ(FrameLayer().PatternPath, App + "pattern/wide.vek");
  EXPECT_EQ(FrameLayer().PatternId, 1);
  // The layer read the new pattern at the render that followed.
  EXPECT_EQ(FrameLayer().LoadedPatternId, 1);
  // The wide pattern, 400 pixels across, is the one now held by the layer.
  EXPECT_EQ(FrameLayer().PatternPicture.Width(), 400);

  QTest::mouseClick(panel.OK_button2, Qt::LeftButton);  // one frame layer only
  EXPECT_EQ(Editor->Model.Layers.Count(), 1);
}

TEST_F(FramePanelTest, LoadingAFrameLayerLeavesItBitForBit) {
  ShipFrames();
  FramePanel& panel = OpenOnFrameTool();
  QTest::mouseClick(panel.OK_button2, Qt::LeftButton);
  // These values differ from what the panel would write, so any write-back during loading would
  // change the encoding.
  FrameLayer().Shape = 2;
  FrameLayer().PatternOffsetX = -40;
  FrameLayer().InnerLineOn = 1;
  FrameLayer().TexturePath = "C:\\elsewhere\\Texture\\slate.bmp";  // another install's path
  const std::vector<std::uint8_t> before = EncodeTemplate(Editor->Model.Layers);
  const int renders = Renders();
  Editor->Model.SetCurrentLayer(0);
  EXPECT_EQ(EncodeTemplate(Editor->Model.Layers), before);
  // Loading the layer into the panel neither changes its bytes nor renders.
  EXPECT_EQ(Renders(), renders);
  EXPECT_EQ(panel.texture_combobox->currentIndex(), 2);
  EXPECT_EQ(panel.LabeledEdit18->text(), "-40");
  EXPECT_TRUE(panel.texture_width->isEnabled());
  // The foreign path is matched to slate.bmp by file name, which is row 1.
  EXPECT_EQ(panel.listbox2->currentRow(), 1) << "matched by the file's name";
}

TEST_F(FramePanelTest, NumberFieldsAreCheckedWhenFinished) {
  ShipFrames();
  FramePanel& panel = OpenOnFrameTool();
  panel.Radio_image->setChecked(true);
  panel.Radio_color->setChecked(true);
  // The offset field accepts a sign.
  Type(panel.LabeledEdit18, "-12");
  EXPECT_EQ(Editor->Model.Pending.Frame.Block.PatternOffsetX, -12);
  Type(panel.LabeledEdit19, "abc");
  // Each field has its own fallback: 0 for this offset, 8 for the line width.
  EXPECT_EQ(panel.LabeledEdit19->text(), "0");
  Type(panel.LabeledEdit16, "x");
  EXPECT_EQ(panel.LabeledEdit16->text(), "8");
  EXPECT_EQ(Editor->Model.Pending.Frame.Block.LineWidth, 8);
}

TEST_F(FramePanelTest, ACancelledColourChangesNothingAChosenOneIsWritten) {
  FramePanel& panel = OpenOnFrameTool();
  std::optional<Colour> answer;
  // An empty answer stands for a cancelled colour dialog.
  panel.ChooseColour = [&](Colour) { return answer; };
  auto* swatch = panel.findChild<QWidget*>("Shape45");
  int renders = Renders();
  QTest::mouseClick(swatch, Qt::LeftButton);
  EXPECT_EQ(Renders(), renders);
  answer = MakeColour(1, 2, 3);
  QTest::mouseClick(swatch, Qt::LeftButton);
  EXPECT_EQ(Editor->Model.Pending.Frame.Block.LineColor2, MakeColour(1, 2, 3));
  EXPECT_EQ(Renders(), renders + 1);
}

TEST_F(FramePanelTest, APreparationMessageIsToldOnceAfterTheRender) {
  ShipFrames();
  FramePanel& panel = OpenOnFrameTool();
  Around.Messages.clear();
  std::filesystem::remove(App + "Texture/slate.bmp");
  panel.listbox2->setCurrentRow(1);
  // The missing texture is reported only after the event loop runs, not from inside the render.
  EXPECT_TRUE(Around.Messages.empty()) << "nothing is shown inside the render";
  QApplication::processEvents();
  EXPECT_EQ(Around.Messages, std::vector<QString>{"Texture inexist."});
  panel.texture_size->setValue(40);
  panel.texture_size->setValue(60);
  QApplication::processEvents();
  // Later renders with the same missing texture add no second message.
  EXPECT_EQ(Around.Messages.size(), 1u);

  // The pattern file now holds text, so it can no longer be read as a Targa.
  std::ofstream(App + "pattern/tall.VEK") << "damaged";
  panel.Radio_image->setChecked(true);
  QApplication::processEvents();
  EXPECT_EQ(Around.Messages.back(), "Chosen Frames are null.");
}

}  // namespace
}  // namespace stampora
