/*
 * Drives the editor window through its layer list panel with simulated clicks on named TVekImage
 * buttons and list rows. Each test then checks the layer model, the current layer, the list widget
 * and how many renders happened. The fixture registers one 640x480 photo, and each test creates
 * the editor by calling Open. Design() encodes the whole layer list as template bytes, so two
 * states can be compared byte for byte. TemplateButtonsTest replaces the panel's file chooser with
 * a fixed answer so it can drive saving and loading, overwrite confirmation and error messages.
 */
#include "editor/layer_list.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

#include "editor/editor_window.h"
#include "editor/layer_templates.h"
#include "editor/pending_layers.h"
#include "editor/tool_panel.h"
#include "engine/layers/layer_kinds.h"
#include "engine/template/template_file.h"
#include "tests/editor/editor_fixtures.h"
#include "tests/support/qt_printing.h"
#include "shell/skin/window_pictures.h"
#include "tests/support/the_skin.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

class LayerListTest : public testing::Test {
 protected:
  // The photo is registered before any editor exists, so every editor opened later starts with it.
  LayerListTest() { Around.AddPhoto("a.png", 640, 480); }

  Tmain2& Open() { return Open(Around.Links()); }
  // Each call replaces any earlier editor with a new one at window position 40,30. Taking the
  // links as a parameter lets a test change them before opening.
  Tmain2& Open(EditorLinks links) {
    Editor = std::make_unique<Tmain2>(EditorPicturesOf(test::TheSkin()), std::move(links));
    Editor->Open({40, 30});
    return *Editor;
  }
  LayerListPanel& Panel() const { return *Editor->LayerPanel; }
  LayerList& Layers() const { return Editor->Model.Layers; }
  // Tests compare this count before and after an action to tell whether the action re-rendered,
  // and how many times.
  int Renders() const { return Editor->Model.RenderCount(); }
  int Current() const { return Editor->Model.State.CurrentLayer; }

  void Click(const char* button) const {
    auto* widget = Editor->findChild<TVekImage*>(button);
    // A fatal assertion inside this helper returns only from the helper, so the calling test goes
    // on running.
    ASSERT_NE(widget, nullptr) << button;
    QTest::mouseClick(widget, Qt::LeftButton);
  }
  // A press and release in a row of the list, at a place within the row.
  void ClickRow(int row, QPoint inRow = {100, 20}) const {
    // Row y positions are multiples of LayerRowPainter::RowHeight plus the offset within the row.
    // For example, row 2 with the default offset is hit at y = 2 * RowHeight + 20. The x of 100
    // lands in the row's body.
    QTest::mouseClick(Panel().layer_list->viewport(), Qt::LeftButton, {},
                      QPoint(inRow.x(), row * LayerRowPainter::RowHeight + inRow.y()));
  }
  // x 20 lands on the row's eye, which toggles visibility instead of only selecting the row.
  void ClickEye(int row) const { ClickRow(row, {20, 20}); }

  // A text layer of one colour centred on the photo.
  void AddCentredText(Colour colour) {
    Click("layer_addtext");
    // The added layer is the last one, and the cast relies on layer_addtext having appended a
    // TTextLayer.
    auto& text = static_cast<TTextLayer&>(Layers()[Layers().Count() - 1]);
    text.CenterX = text.CenterY = 0.5;
    text.FontColor = colour;
    text.FontHeight = 80;
    text.Lines = {u"MMMM"};
  }

  std::vector<std::uint8_t> Design() const { return EncodeTemplate(Layers()); }

  test::EditorSurroundings Around;
  std::unique_ptr<Tmain2> Editor;
};

TEST_F(LayerListTest, TheListIsHiddenUntilTheFirstLayerThenOneRowPerLayer) {
  Tmain2& editor = Open();
  EXPECT_FALSE(Panel().layer_list->isVisible());
  // The list keeps a fixed place, 169x360 at 725,86, even while it is hidden.
  EXPECT_EQ(Panel().layer_list->geometry(), QRect(725, 86, 169, 360));

  int renders = Renders();
  Click("layer_addtext");
  EXPECT_TRUE(Panel().layer_list->isVisible());
  // Adding a layer renders exactly once and switches the active tool to the new layer's kind.
  EXPECT_EQ(Renders(), renders + 1);
  EXPECT_EQ(editor.Model.State.ActiveTool, LayerKind::Text);

  renders = Renders();
  Click("layer_addimage");
  EXPECT_EQ(Renders(), renders + 1);
  EXPECT_EQ(editor.Model.State.ActiveTool, LayerKind::Image);
  ASSERT_EQ(Layers().Count(), 2);
  EXPECT_EQ(Panel().layer_list->count(), 2);
  // The newly added layer becomes the current one in both the model and the list widget.
  EXPECT_EQ(Panel().layer_list->currentRow(), 1);
  EXPECT_EQ(Current(), 1);
  EXPECT_EQ(Layers()[1].Kind, LayerKind::Image);
  const auto& text = static_cast<const TTextLayer&>(Layers()[0]);
  EXPECT_EQ(text.Lines, std::vector<std::u16string>{u"New Text Layer"});
  // The new text layer's centre is placed between 0.01 and 0.60 of the width.
  EXPECT_GE(text.CenterX, 0.01);
  EXPECT_LE(text.CenterX, 0.60);
  EXPECT_EQ(Panel().layer_list->visualItemRect(Panel().layer_list->item(1)).height(), 46);
}

TEST_F(LayerListTest, ButtonsCarryTheirHintsAndSit22PixelsApartBelowTheList) {
  Open();
  const struct {
    const char* Name;
    int X;
    const char* Hint;
  } buttons[] = {{"LAYER_SAVE", 731, "Save a template(*.WTL)"}, {"Layer_load", 754, "Open a template(*.WTL)"},
                 {"layer_down", 777, "Move Down"},               {"layer_up", 800, "Move Up"},
                 {"layer_addtext", 823, "Add New Text Layer"},   {"layer_addimage", 846, "Add New Image Layer"},
                 {"layer_delete", 869, "Delete Current Layer"}};
  for (const auto& b : buttons) {
    auto* button = Editor->findChild<TVekImage*>(b.Name);
    ASSERT_NE(button, nullptr) << b.Name;
    EXPECT_EQ(button->geometry(), QRect(b.X, 455, 22, 22)) << b.Name;
    EXPECT_EQ(button->toolTip(), b.Hint);
    EXPECT_EQ(button->accessibleName(), b.Hint);
    EXPECT_FALSE(button->Picture().isNull()) << b.Name;
  }
}

TEST_F(LayerListTest, DeletingTheOnlyLayerLeavesAnEmptyVisibleListAndThePendingTextAgain) {
  Tmain2& editor = Open();
  Click("layer_addtext");
  // Clearing ShowPending and re-rendering leaves only the layer in the composite. Selecting the
  // text tool makes the panel's text the pending content that is drawn again after the delete.
  editor.Model.State.ShowPending = {};
  editor.Model.Render();
  const Surface layerOnly = editor.Model.Composite();
  editor.Model.SelectTool(LayerKind::Text);

  const int renders = Renders();
  Click("layer_delete");
  EXPECT_EQ(Renders(), renders + 1);
  EXPECT_TRUE(Layers().Empty());
  // With no layers, the current index is -1. The list stays visible once it has been shown.
  EXPECT_EQ(Current(), -1);
  EXPECT_TRUE(Panel().layer_list->isVisible());
  EXPECT_EQ(Panel().layer_list->count(), 0);
  // The panel's text, now pending again, is drawn where the layer was.
  EXPECT_EQ(editor.Model.Composite(), layerOnly);

  // With no current layer, a delete neither renders nor changes anything.
  Click("layer_delete");  // nothing selected: nothing happens
  EXPECT_EQ(Renders(), renders + 1);
}

TEST_F(LayerListTest, MovesAtTheEndsDoNothingAndAMoveChangesWhichTextIsOnTop) {
  Tmain2& editor = Open();
  AddCentredText(MakeColour(255, 0, 0));
  AddCentredText(MakeColour(0, 0, 255));
  editor.Model.Render();
  // The colour of the text on top: the one of the two found more often.
  const auto topColour = [&] {
    const Surface& composite = editor.Model.Composite();
    int red = 0, blue = 0;
    for (int y = 0; y < composite.Height(); ++y)
      for (int x = 0; x < composite.Width(); ++x) {
        const Colour pixel = composite.PixelAt(x, y);  // the photo's blue is 90 everywhere
        red += RedOf(pixel) > 200 && GreenOf(pixel) < 60 && BlueOf(pixel) < 60;
        blue += BlueOf(pixel) > 200 && RedOf(pixel) < 60 && GreenOf(pixel) < 60;
      }
    EXPECT_GT(red + blue, 100);
    return red > blue ? MakeColour(255, 0, 0) : MakeColour(0, 0, 255);
  };
  ASSERT_EQ(topColour(), MakeColour(0, 0, 255)) << "the lower row is drawn on top";

  int renders = Renders();
  // Moves past either end neither render nor change the current layer.
  Click("layer_down");  // already the last row
  EXPECT_EQ(Renders(), renders);
  EXPECT_EQ(Current(), 1);

  // Moving up swaps the two layers, and the selection follows the moved layer to row 0, so the red
  // text now lies above it.
  Click("layer_up");
  EXPECT_EQ(Renders(), renders + 1);
  EXPECT_EQ(Current(), 0);
  EXPECT_EQ(Panel().layer_list->currentRow(), 0);
  EXPECT_EQ(topColour(), MakeColour(255, 0, 0));

  renders = Renders();
  Click("layer_up");  // already the first row
  EXPECT_EQ(Renders(), renders);
  Click("layer_down");
  EXPECT_EQ(topColour(), MakeColour(0, 0, 255));
  EXPECT_EQ(Current(), 1);
}

TEST_F(LayerListTest, TheEyeHidesALayerOnceAndBelowTheLastRowDoesNothing) {
  Tmain2& editor = Open();
  Click("layer_addtext");
  Click("layer_addtext");
  const Surface shown = editor.Model.Composite();

  int renders = Renders();
  // The eye toggles only that row's Visible, makes it current and renders once.
  ClickEye(0);
  EXPECT_EQ(Layers()[0].Visible, 0);
  EXPECT_EQ(Layers()[1].Visible, 1);
  EXPECT_EQ(Current(), 0);
  EXPECT_EQ(Renders(), renders + 1);
  EXPECT_NE(editor.Model.Composite(), shown);

  renders = Renders();
  const std::vector<std::uint8_t> before = Design();
  // With two layers, rows 2 and 5 are past the end. Eye clicks and presses there leave the
  // renders, the design and the selection untouched.
  ClickEye(2);
  ClickRow(5);
  EXPECT_EQ(Renders(), renders);
  EXPECT_EQ(Design(), before);
  EXPECT_EQ(Current(), 0);

  ClickEye(0);
  EXPECT_EQ(Layers()[0].Visible, 1);
  // Showing the layer again gives back the composite from before it was hidden, pixel for pixel.
  EXPECT_EQ(editor.Model.Composite(), shown);
}

TEST_F(LayerListTest, DoubleClickTogglesTheSelectedLayerAndNothingWithoutOne) {
  Tmain2& editor = Open();
  // A double click on an empty list does nothing.
  QTest::mouseDClick(Panel().layer_list->viewport(), Qt::LeftButton, {}, {100, 20});
  EXPECT_TRUE(Layers().Empty());

  Click("layer_addtext");
  const int renders = Renders();
  QTest::mouseDClick(Panel().layer_list->viewport(), Qt::LeftButton, {}, {100, 20});
  // A double click on the row toggles the selected layer's visibility.
  EXPECT_EQ(Layers()[0].Visible, 0);
  EXPECT_EQ(editor.Model.RenderCount(), renders + 1);  // QTest sends the double click without a press before it
}

TEST_F(LayerListTest, APressSelectsTheRowLoadsItsPanelAndSwitchesToItsTool) {
  Tmain2& editor = Open();
  Click("layer_addtext");
  Click("layer_addimage");
  ASSERT_EQ(editor.Model.State.ActiveTool, LayerKind::Image);

  const int renders = Renders();
  // A press makes the row current, switches the tool to the layer's kind, shows that panel with
  // the layer's settings loaded into Pending, and renders once.
  ClickRow(0);
  EXPECT_EQ(Current(), 0);
  EXPECT_EQ(editor.Model.State.ActiveTool, LayerKind::Text);
  EXPECT_TRUE(editor.Panels[0]->isVisible());
  EXPECT_EQ(editor.Model.Pending.Text.Lines, std::vector<std::u16string>{u"New Text Layer"});
  EXPECT_EQ(Renders(), renders + 1);
}

TEST_F(LayerListTest, SelectingABAndALeavesABitForBit) {
  Tmain2& editor = Open();
  Click("layer_addtext");
  Click("layer_addimage");
  Click("layer_addtext");
  const std::vector<std::uint8_t> before = Design();
  // Every press loads a layer into its panel, so the bytes staying equal show that loading writes
  // nothing back. Selecting through setCurrentRow changes the current layer to the image, but the
  // active tool is expected to stay Text.
  for (int row : {0, 1, 0, 2, 0}) ClickRow(row);
  Panel().layer_list->setCurrentRow(1);  // the keyboard's way
  EXPECT_EQ(Current(), 1);
  EXPECT_EQ(Design(), before);
  EXPECT_EQ(editor.Model.State.ActiveTool, LayerKind::Text);
}

TEST_F(LayerListTest, AfterADeleteEditsReachTheNewlySelectedLayer) {
  Tmain2& editor = Open();
  Click("layer_addtext");
  Click("layer_addtext");
  Click("layer_addtext");
  // Deleting row 1 of three leaves the selection at index 1, which now holds what was row 2.
  ClickRow(1);
  Click("layer_delete");
  ASSERT_EQ(Layers().Count(), 2);
  EXPECT_EQ(Current(), 1);
  EXPECT_EQ(Panel().layer_list->currentRow(), 1);

  // A drag on the preview moves the current text layer.
  const double before = static_cast<TTextLayer&>(Layers()[1]).CenterX;
  const double other = static_cast<TTextLayer&>(Layers()[0]).CenterX;
  // A drag from 200,150 to 240,150 with the button held changes only the current layer's CenterX.
  editor.Model.Press(Qt::LeftButton, {200, 150});
  editor.Model.Move({240, 150}, true);
  editor.Model.Release();
  EXPECT_NE(static_cast<TTextLayer&>(Layers()[1]).CenterX, before);
  EXPECT_EQ(static_cast<TTextLayer&>(Layers()[0]).CenterX, other);

  ClickRow(1);
  Click("layer_delete");
  // Deleting the last row selects the new last row.
  EXPECT_EQ(Current(), 0) << "the last row was deleted: the new last one is selected";
}

TEST_F(LayerListTest, AHiddenCropLayerDoesNotCrop) {
  Tmain2& editor = Open();
  // The crop layer is built from the pending crop settings, with ApplyCrop switched on, and then
  // made the first layer. The composite becomes narrower than the photo.
  auto crop = LayerFromPending(LayerKind::Crop, editor.Model.Pending, nullptr);
  static_cast<TCropLayer&>(*crop).ApplyCrop = 1;
  editor.Model.AddFirstLayer(std::move(crop));
  ASSERT_EQ(Panel().layer_list->count(), 1);
  EXPECT_LT(editor.Model.Composite().Width(), 640);

  ClickEye(0);
  EXPECT_EQ(Layers()[0].Visible, 0);
  // A hidden crop layer leaves the full 640x480 photo.
  EXPECT_EQ(editor.Model.Composite().Width(), 640);
  EXPECT_EQ(editor.Model.Composite().Height(), 480);
}

class TemplateButtonsTest : public LayerListTest {
 protected:
  // The chooser records whether it was asked for saving (true) or for opening, and returns the
  // fixed path. An empty path acts as a cancel.
  void Answer(const std::string& path) {
    Panel().ChooseTemplateFile = [this, path](bool saving) {
      Asked.push_back(saving);
      return QString::fromStdString(path);
    };
  }
  std::vector<bool> Asked;
};

TEST_F(TemplateButtonsTest, SavedTemplatesOpenAsTheSameDesignWithTheLastRowSelected) {
  Open();
  AddCentredText(MakeColour(10, 20, 30));
  Click("layer_addimage");
  ClickRow(0);
  const std::vector<std::uint8_t> saved = Design();
  const std::string path = Around.Folder.Path("design.WTL");
  Answer(path);
  Click("LAYER_SAVE");
  // Saving asks for a file once, in save mode, and reports nothing.
  EXPECT_EQ(Asked, std::vector<bool>{true});
  EXPECT_TRUE(Around.Messages.empty());

  Click("layer_delete");
  Click("layer_delete");
  const int renders = Renders();
  // Loading the template after both deletes renders once and restores the exact bytes. The last
  // row is selected even though row 0 was current when the design was saved.
  Click("Layer_load");
  EXPECT_EQ(Renders(), renders + 1);
  EXPECT_EQ(Design(), saved);
  EXPECT_EQ(Current(), 1);
  EXPECT_EQ(Panel().layer_list->currentRow(), 1);
  // The image layer names no picture file: the user hears it once.
  ASSERT_EQ(Around.Messages.size(), 1u);
  EXPECT_TRUE(Around.Messages[0].contains("names no picture file"));
}

TEST_F(TemplateButtonsTest, OverwritingAsksFirstAndNoKeepsTheFile) {
  bool answerYes = false;
  std::vector<QString> asked;
  EditorLinks links = Around.Links();
  // Records each question, checks that it is an OK/Cancel question, and gives the answer set by
  // answerYes.
  links.Ask = [&](const QWidget*, Confirm mode, const QString& text) {
    asked.push_back(text);
    EXPECT_EQ(mode, Confirm::OkCancel);
    return ConfirmAnswer{answerYes, false, !answerYes};
  };
  Open(links);
  Click("layer_addtext");
  const std::string path = Around.Folder.Path("kept.WTL");
  std::ofstream(path) << "mine";
  Answer(path);

  Click("LAYER_SAVE");
  // Saving over an existing file asks once with TemplateExists, and declining leaves the file's
  // contents as they were.
  ASSERT_EQ(asked, std::vector<QString>{TemplateExists});
  std::ifstream kept(path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "mine");

  answerYes = true;
  Click("LAYER_SAVE");
  EXPECT_EQ(asked.size(), 2u);
  std::ifstream written(path, std::ios::binary);
  // After a yes, the file is overwritten with a template that starts with TemplateHeader.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}).substr(0, TemplateHeader.size()),
            TemplateHeader);
}

TEST_F(TemplateButtonsTest, ARefusedTemplateOrAFailedSaveSaysSoAndKeepsTheDesign) {
  Open();
  Click("layer_addtext");
  Click("layer_addimage");
  const std::vector<std::uint8_t> before = Design();
  const std::string refused = Around.Folder.Path("notes.WTL");
  // The file holds text that is not a template it can read. Loading it shows TemplateOpenFailed
  // and leaves both layers and the design as they were.
  std::ofstream(refused) << "WaterMark Layer File v1.0! Software By Vek (2008). and then nothing";
  Answer(refused);
  Click("Layer_load");
  ASSERT_EQ(Around.Messages.size(), 1u);
  EXPECT_EQ(Around.Messages[0], QString(TemplateOpenFailed.data()));
  EXPECT_EQ(Design(), before);
  EXPECT_EQ(Panel().layer_list->count(), 2);

  // Saving into a folder that does not exist fails with a message that starts with "The template
  // was not saved.".
  Answer(Around.Folder.Path("no such folder/design.WTL"));
  Click("LAYER_SAVE");
  ASSERT_EQ(Around.Messages.size(), 2u);
  EXPECT_TRUE(Around.Messages[1].startsWith("The template was not saved.")) << Around.Messages[1].toStdString();

  // A cancelled choice makes both buttons do nothing: no new message and no change to the design.
  Answer("");  // cancelled
  Click("Layer_load");
  Click("LAYER_SAVE");
  EXPECT_EQ(Around.Messages.size(), 2u);
  EXPECT_EQ(Design(), before);
}

TEST_F(TemplateButtonsTest, AnEmptyDesignSavesNothingAndAsksNothing) {
  Open();
  Answer(Around.Folder.Path("empty.WTL"));
  // With no layers, saving never calls the chooser and no file is created.
  Click("LAYER_SAVE");
  EXPECT_TRUE(Asked.empty());
  EXPECT_FALSE(QFile::exists(QString::fromStdString(Around.Folder.Path("empty.WTL"))));
}

}  // namespace
}  // namespace stampora
