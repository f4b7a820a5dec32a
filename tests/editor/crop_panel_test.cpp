/*
 * Drives the crop panel through a whole editor window opened on a 4000 × 3000 photo, the way a
 * user would. Tests type into the spin boxes with the keyboard, click the mode radio buttons, the
 * proportion check box, Reset and OK, and drag on the preview. Each test then checks the editor's
 * pending crop settings, the fields and the size text together, so a change that updates only one
 * of them shows up. The fixture adds the photo before the window opens, and clears StartupBusy
 * before it selects the crop tool.
 */
#include "editor/panels/crop_panel.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include "editor/editor_window.h"
#include "editor/panels/crop_rules.h"
#include "editor/preview_layout.h"
#include "engine/layers/crop_layer.h"
#include "tests/editor/editor_fixtures.h"
#include "tests/support/qt_printing.h"
#include "tests/support/the_skin.h"
#include "widgets/tvek_image.h"

namespace stampora {

// Defined in crop_rules_test.cpp and declared here so gtest prints PixelEdges as {Left, Top,
// Right, Bottom} when a comparison in this file fails.
void PrintTo(const PixelEdges& e, std::ostream* out);

namespace {

class CropPanelTest : public testing::Test {
 protected:
  CropPanelTest() {
    Around.AddPhoto("large.jpg", 4000, 3000);
    Editor.Open({40, 30});
    Editor.Model.State.StartupBusy = false;
    Editor.SelectTool(LayerKind::Crop);
  }

  // Panels is indexed by LayerKind, and the static_cast assumes that the crop slot holds a
  // CropPanel.
  CropPanel& Panel() { return *static_cast<CropPanel*>(Editor.Panels[static_cast<int>(LayerKind::Crop)]); }
  CropSettings& Crop() { return Editor.Model.Pending.Crop; }
  // LabeledEdit12 to 15 are the Left, Top, Right and Bottom pixel fields, in the same order as
  // PixelEdges.
  PixelEdges ShownPixels() {
    return {Panel().LabeledEdit12->value(), Panel().LabeledEdit13->value(), Panel().LabeledEdit14->value(),
            Panel().LabeledEdit15->value()};
  }
  // Selecting all first makes the typed text replace the old value instead of joining it, and
  // Return ends the edit so the panel takes the value.
  static void Type(QAbstractSpinBox* field, const QString& text) {
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
  }
  // PercentMode and PixelMode are set as opposites, so the layer is in one mode only. The returned
  // pointer stays valid while the model's layer list owns the layer.
  TCropLayer* AddCropLayer(CropEdges edges, bool percent) {
    auto layer = std::make_unique<TCropLayer>(nullptr, edges);
    layer->PercentMode = percent;
    layer->PixelMode = !percent;
    TCropLayer* added = layer.get();
    Editor.Model.Layers.Append(std::move(layer));
    return added;
  }

  // Around is declared before Editor, so the photo list and the links already exist when Editor is
  // built from Around.Links().
  test::EditorSurroundings Around;
  Tmain2 Editor{EditorPicturesOf(test::TheSkin()), Around.Links()};
};

TEST_F(CropPanelTest, TheEditorOpensOnResetAndTheToolBringsThePixelEdgesInside) {
  EXPECT_TRUE(Panel().isVisible());
  EXPECT_DOUBLE_EQ(Editor.Model.State.EditScaleX, 0.2);
  // The pixel edges start at the tenths of the photo: 400 is 10 % of 4000 and 2700 is 90 % of
  // 3000, matching the 10–90 percent frame.
  EXPECT_EQ(PixelEdgesOf(Crop()), (PixelEdges{400, 300, 3600, 2700}));
  EXPECT_EQ(PercentEdgesOf(Crop()), (CropFrame{10, 10, 90, 90}));
  EXPECT_TRUE(Panel().RadioButton13->isChecked());
  EXPECT_TRUE(Panel().Panel3->isEnabled());
  EXPECT_FALSE(Panel().Panel2->isEnabled());
  EXPECT_EQ(Panel().LabeledEdit6->text(), "10");

  // The tool opened with Right at 0: 80 % of the photo's width.
  Crop().RightPx = 0;
  // Selecting the tool again re-runs the opening rule, which replaces the unset Right edge and
  // shows the result in the Right field.
  Editor.SelectTool(LayerKind::Crop);
  EXPECT_EQ(Crop().RightPx, 3200);
  EXPECT_EQ(Panel().LabeledEdit14->value(), 3200);
}

TEST_F(CropPanelTest, ResetGivesTheTenthsOfThePhotoWhateverThePixelFieldsHeld) {
  Panel().RadioButton14->click();
  Type(Panel().LabeledEdit12, "3500");
  Type(Panel().LabeledEdit15, "500");
  ASSERT_EQ(PixelEdgesOf(Crop()), (PixelEdges{3500, 300, 3600, 500}));
  // Reset discards the pixel edges typed in pixel mode, returns to percent mode, unticks the
  // proportion box and empties the size text.
  QTest::mouseClick(Panel().RESET_button, Qt::LeftButton);
  EXPECT_EQ(PixelEdgesOf(Crop()), (PixelEdges{400, 300, 3600, 2700}));
  EXPECT_EQ(ShownPixels(), (PixelEdges{400, 300, 3600, 2700}));
  EXPECT_TRUE(Panel().RadioButton13->isChecked());
  EXPECT_FALSE(Panel().CheckBox25->isChecked());
  EXPECT_TRUE(Panel().Edit9->text().isEmpty());
  EXPECT_EQ(Panel().RESET_button->accessibleName(), "Reset");
}

TEST_F(CropPanelTest, TypedEdgesFollowTheRulesAndTheSizeText) {
  Type(Panel().LabeledEdit6, "0");
  // A typed 0 is raised to SmallestPercent, and the field shows the raised value rather than what
  // was typed.
  EXPECT_EQ(Panel().LabeledEdit6->text(), "0.0001");
  EXPECT_DOUBLE_EQ(Crop().LeftPercent, SmallestPercent);
  Type(Panel().LabeledEdit3, "100");
  EXPECT_DOUBLE_EQ(Crop().RightPercent, 100);

  Panel().RadioButton14->click();
  EXPECT_FALSE(Crop().PercentMode);
  EXPECT_TRUE(Panel().Panel2->isEnabled());
  Type(Panel().LabeledEdit14, "3500");
  EXPECT_EQ(Crop().RightPx, 3500);
  // The size is Right − Left by Bottom − Top: 3500 − 400 = 3100 and 2700 − 300 = 2400. The
  // proportion is 2400 / 3100 ≈ 0.774.
  EXPECT_EQ(Panel().Edit9->text(), "[Size:3100*2400]   Proportion 1:0.774");
  // Left past Right meets it: no width, no proportion.
  Type(Panel().LabeledEdit12, "3600");
  // Left is clamped to Right, 3500, and the field shows the clamped value. With width 0 the
  // proportion part of the text is left out.
  EXPECT_EQ(Crop().LeftPx, 3500);
  EXPECT_EQ(Panel().LabeledEdit12->value(), 3500);
  EXPECT_EQ(Panel().Edit9->text(), "[Size:0*2400]");
  // The fields go as far as the photo.
  EXPECT_EQ(Panel().LabeledEdit14->maximum(), 4000);
  EXPECT_EQ(Panel().LabeledEdit15->maximum(), 3000);
}

TEST_F(CropPanelTest, ConstrainProportionKeepsTheRatioAndSkipsARectangleWithoutHeight) {
  Panel().RadioButton14->click();
  Type(Panel().LabeledEdit12, "400");
  Type(Panel().LabeledEdit13, "300");
  Type(Panel().LabeledEdit14, "800");
  Type(Panel().LabeledEdit15, "600");
  // Ticking the box takes the ratio of the current 400 × 300 rectangle, which is 0.75.
  QTest::mouseClick(Panel().CheckBox25, Qt::LeftButton);
  ASSERT_TRUE(Crop().ConstrainProportion);
  Type(Panel().LabeledEdit14, "900");
  // Moving Right from 800 to 900 widens the rectangle to 500, so the height becomes 500 × 0.75 =
  // 375 and Bottom moves to 300 + 375 = 675.
  EXPECT_EQ(PixelEdgesOf(Crop()), (PixelEdges{400, 300, 900, 675}));
  EXPECT_EQ(Panel().LabeledEdit15->value(), 675);
  EXPECT_EQ(Panel().Edit9->text(), "[Size:500*375]   Proportion 1:0.75");

  // The box is unticked first so that moving Top does not drag Left along with it. Ticking it
  // again then takes the ratio of a rectangle with height 0.
  QTest::mouseClick(Panel().CheckBox25, Qt::LeftButton);
  Type(Panel().LabeledEdit13, "675");  // no height: ratio 0
  QTest::mouseClick(Panel().CheckBox25, Qt::LeftButton);
  // With ratio 0 no move links another edge: Bottom stays at 675 when Right moves, and Left stays
  // at 400 when Top moves.
  Type(Panel().LabeledEdit14, "1200");
  EXPECT_EQ(PixelEdgesOf(Crop()), (PixelEdges{400, 675, 1200, 675}));
  Type(Panel().LabeledEdit13, "100");
  EXPECT_EQ(PixelEdgesOf(Crop()), (PixelEdges{400, 100, 1200, 675}));
}

TEST_F(CropPanelTest, LoadingALayerShowsItsEdgesAndWritesNothingBack) {
  Type(Panel().LabeledEdit3, "30");
  ASSERT_DOUBLE_EQ(Crop().RightPercent, 30);
  CropEdges edges;
  edges.LeftPercent = 50, edges.RightPercent = 90, edges.LeftPx = 3000, edges.RightPx = 3900;
  edges.TopPx = 10, edges.BottomPx = 20;
  TCropLayer* layer = AddCropLayer(edges, true);
  // The count is taken before the layer is selected, so the last check shows that loading the
  // layer into the panel renders nothing.
  const int renders = Editor.Model.RenderCount();
  // Selecting the layer copies its edges into the pending crop settings and the fields.
  Editor.Model.SetCurrentLayer(0);
  EXPECT_DOUBLE_EQ(Crop().LeftPercent, 50);
  EXPECT_DOUBLE_EQ(layer->LeftPercent, 50);
  EXPECT_DOUBLE_EQ(layer->RightPercent, 90);
  EXPECT_EQ(Panel().LabeledEdit6->text(), "50");
  EXPECT_EQ(Panel().LabeledEdit3->text(), "90");
  // The pixel fields show TopPx 10 and BottomPx 20 as stored, and the layer's own LeftPx is still
  // 3000 afterwards.
  EXPECT_EQ(ShownPixels(), (PixelEdges{3000, 10, 3900, 20}));
  EXPECT_EQ(layer->LeftPx, 3000);
  EXPECT_EQ(Editor.Model.RenderCount(), renders);

  // From now on the panel writes through into the selected layer.
  Type(Panel().LabeledEdit4, "40");
  EXPECT_DOUBLE_EQ(layer->TopPercent, 40);
  // The mode radio buttons write their choice into the selected layer's PercentMode and PixelMode
  // flags.
  Panel().RadioButton14->click();
  EXPECT_EQ(layer->PixelMode, 1);
  EXPECT_EQ(layer->PercentMode, 0);
}

TEST_F(CropPanelTest, OkAddsOneCropLayerThatIsNotApplied) {
  Panel().RadioButton14->click();
  Type(Panel().LabeledEdit12, "1000");
  // OK turns the pending settings into one crop layer: the typed LeftPx, the default RightPx 3600
  // and RightPercent 90, pixel mode, and ApplyCrop left at 0.
  QTest::mouseClick(Panel().ok_button3, Qt::LeftButton);
  ASSERT_EQ(Editor.Model.Counts()[LayerKind::Crop], 1);
  const auto& layer = static_cast<const TCropLayer&>(Editor.Model.Layers[0]);
  EXPECT_EQ(layer.ApplyCrop, 0);
  EXPECT_EQ(layer.LeftPx, 1000);
  EXPECT_EQ(layer.RightPx, 3600);
  EXPECT_EQ(layer.PixelMode, 1);
  EXPECT_DOUBLE_EQ(layer.RightPercent, 90);
  // A second OK adds no layer, and the count stays at one.
  QTest::mouseClick(Panel().ok_button3, Qt::LeftButton);
  EXPECT_EQ(Editor.Model.Layers.Count(), 1);
}

// A drag moves all four edges at once: the fields show them, the rectangle
// keeps its size, and only the drag renders.
TEST_F(CropPanelTest, ADragShowsTheMovedRectangleInTheFieldsWithOneRenderPerMove) {
  Panel().RadioButton14->click();
  EditorModel& model = Editor.Model;
  const PreviewLayout layout = model.Layout();
  // BoxPoint maps a point of the working picture into the preview box. Here (400, 300) is the
  // middle of the 800 × 600 working copy, inside the crop rectangle.
  const QPoint inside = BoxPoint({400, 300}, layout);
  // A move with the button up comes first so the model sees what the pointer is over, and the
  // press then starts a whole-rectangle move.
  model.Move(inside, false);
  model.Press(Qt::LeftButton, inside);
  int renders = model.RenderCount();
  for (QPoint step : {QPoint(10, 0), QPoint(20, 5), QPoint(30, 10)}) {
    model.Move(inside + step, true);
    // Each held move costs exactly one render.
    EXPECT_EQ(model.RenderCount(), ++renders);
    const PixelEdges shown = ShownPixels();
    EXPECT_EQ(shown, PixelEdgesOf(Crop()));
    // Width and height stay at the default rectangle's 3200 × 2400 on every step.
    EXPECT_EQ(shown.Width(), 3200);
    EXPECT_EQ(shown.Height(), 2400);
  }
  model.Release();
  // The steps went right, so Left ends past its starting 400.
  EXPECT_GT(Crop().LeftPx, 400);
  EXPECT_EQ(Panel().Edit9->text(), "[Size:3200*2400]   Proportion 1:0.75");
}

}  // namespace
}  // namespace stampora
