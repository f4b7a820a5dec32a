/*
 * Drives the resize panel through its real widgets inside the editor window, on a photo taken from
 * the test surroundings. The fixture opens the editor, clears its startup-busy flag and selects
 * the resize tool. Tests then type into spin boxes, click buttons and read back the pending
 * ResizeSettings, the model's layers and the rendered composite. Messages shown to the user are
 * collected in Around.Messages and checked there.
 */
#include "editor/panels/resize_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include "editor/editor_window.h"
#include "engine/layers/resize_layer.h"
#include "tests/editor/editor_fixtures.h"
#include "tests/support/qt_printing.h"
#include "tests/support/the_skin.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

class ResizePanelTest : public testing::Test {
 protected:
  // Editor is null until this runs, so each test calls Open before it uses Panel, Size or
  // Composite.
  void Open(int width = 640, int height = 480) {
    Around.AddPhoto("photo.png", width, height);
    Editor = std::make_unique<Tmain2>(EditorPicturesOf(test::TheSkin()), Around.Links());
    Editor->Open({40, 30});
    Editor->Model.State.StartupBusy = false;
    Editor->SelectTool(LayerKind::Resize);
  }

  // Assumes the Resize slot of Panels holds a ResizePanel.
  ResizePanel& Panel() { return *static_cast<ResizePanel*>(Editor->Panels[static_cast<int>(LayerKind::Resize)]); }
  ResizeSettings& Size() { return Editor->Model.Pending.Resize.Size; }
  const Surface& Composite() { return Editor->Model.Composite(); }
  // Selecting everything first makes the typed text replace the old value, and Return commits it
  // as a user would.
  static void Type(QAbstractSpinBox* field, const QString& text) {
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
  }
  void Ok() { QTest::mouseClick(Panel().ok_button4, Qt::LeftButton); }

  test::EditorSurroundings Around;
  std::unique_ptr<Tmain2> Editor;
};

// The read-only fields show the photo's own 4000×3000. A typed side above the cap is cut to 8888
// wide or 6666 high, both in the settings and in the field.
TEST_F(ResizePanelTest, ShowsThePhotosOwnSizeAndCapsTheOutputSize) {
  Open(4000, 3000);
  EXPECT_TRUE(Panel().isVisible());
  EXPECT_EQ(Panel().LabeledEdit7->text(), "4000");
  EXPECT_EQ(Panel().LabeledEdit8->text(), "3000");
  EXPECT_TRUE(Panel().LabeledEdit7->isReadOnly());
  EXPECT_FALSE(Panel().CheckBox5->isVisibleTo(&Panel()));
  Type(Panel().pic_width, "9000");
  EXPECT_EQ(Size().Width, 8888);
  EXPECT_EQ(Panel().pic_width->value(), 8888);
  Type(Panel().pic_height, "7000");
  EXPECT_EQ(Panel().pic_height->value(), 6666);
  // The working picture is a fifth of the photo: so is the preview's size.
  EXPECT_EQ(Composite().Width(), Round(8888 * 0.2));
}

// A width with a height of 0 counts as no change: Ok shows NoSizeChange and adds no layer, yet the
// preview still draws 800 wide.
TEST_F(ResizePanelTest, OkRefusesASizeWithoutChangeAndAddsOneLayerOtherwise) {
  Open();
  Type(Panel().pic_width, "800");
  ASSERT_EQ(Panel().pic_height->value(), 0);
  Ok();
  EXPECT_EQ(Around.Messages, std::vector<QString>{NoSizeChange});
  EXPECT_EQ(Editor->Model.Layers.Count(), 0);
  // While rendering a 0 keeps that side of the photo.
  EXPECT_EQ(Composite().Width(), 800);
  EXPECT_EQ(Composite().Height(), 480);

  // Preset 10 fills in 1280×720, and the combo then goes back to "Custom" so that later edits are
  // not mislabelled.
  Panel().bsSkinComboBox1->setCurrentIndex(10);
  emit Panel().bsSkinComboBox1->activated(10);
  EXPECT_EQ(Panel().pic_width->value(), 1280);
  EXPECT_EQ(Panel().pic_height->value(), 720);
  EXPECT_EQ(Panel().bsSkinComboBox1->currentText(), "Custom");
  Panel().ComboBox1->setCurrentIndex(1);
  emit Panel().ComboBox1->activated(1);
  Ok();
  ASSERT_EQ(Editor->Model.Layers.Count(), 1);
  const auto& layer = static_cast<const TResizeLayer&>(Editor->Model.Layers[0]);
  EXPECT_EQ(layer.TargetWidth, 1280);
  EXPECT_EQ(layer.TargetHeight, 720);
  EXPECT_EQ(layer.Filter, 1);
  // 0 because the constrain box (CheckBox5) was never checked.
  EXPECT_EQ(layer.ConstrainProportion, 0);
  EXPECT_EQ(Composite().Width(), 1280);
  EXPECT_EQ(Composite().Height(), 720);

  // The layer follows the panel's live size, and its record with it.
  Type(Panel().pic_width, "320");
  EXPECT_EQ(Composite().Width(), 320);
  EXPECT_EQ(layer.TargetWidth, 320);
  // Once a resize layer exists, Ok does not add a second one.
  Ok();
  EXPECT_EQ(Editor->Model.Layers.Count(), 1);
}

// Percent mode enables only the percent group, and 100/100 counts as no change. At 50% the width
// is 640×0.5 = 320 while the height stays 480. Locking copies 60% to the height, so it becomes
// 480×0.6 = 288, disables the height field and hides Image7. Unlocking keeps 60.
TEST_F(ResizePanelTest, PercentagesWithLockAndTheirChain) {
  Open();
  Panel().RadioButton5->click();
  EXPECT_FALSE(Size().PixelMode);
  EXPECT_TRUE(Panel().PercentGroup->isEnabled());
  EXPECT_FALSE(Panel().PixelGroup->isEnabled());
  Ok();
  EXPECT_EQ(Around.Messages, std::vector<QString>{NoSizeChange});

  Type(Panel().bsSkinSpinEdit1, "50");
  EXPECT_EQ(Composite().Width(), 320);
  EXPECT_EQ(Composite().Height(), 480);
  Type(Panel().bsSkinSpinEdit1, "60");
  EXPECT_TRUE(Panel().Image7->isVisible());
  QTest::mouseClick(Panel().CheckBox3, Qt::LeftButton);
  EXPECT_EQ(Panel().bsSkinSpinEdit2->value(), 60);
  EXPECT_FALSE(Panel().bsSkinSpinEdit2->isEnabled());
  EXPECT_FALSE(Panel().Image7->isVisible());
  EXPECT_EQ(Composite().Height(), 288);
  QTest::mouseClick(Panel().CheckBox3, Qt::LeftButton);
  EXPECT_TRUE(Panel().bsSkinSpinEdit2->isEnabled());
  EXPECT_EQ(Panel().bsSkinSpinEdit2->value(), 60);
  EXPECT_TRUE(Panel().Image7->isVisible());
}

// Loading a layer takes its filter and constrain flag but keeps the typed 300×200. With constrain
// on, 400 wide follows the photo's 640:480 to give 300 high. Reset clears both sides to 0 and the
// percentage to 100, and the preview returns to 640.
TEST_F(ResizePanelTest, ResetAndALoadedLayerKeepThePanelsLiveSize) {
  Open();
  Type(Panel().pic_width, "300");
  Type(Panel().pic_height, "200");
  auto layer = std::make_unique<TResizeLayer>(nullptr);
  layer->TargetWidth = 1280;
  layer->TargetHeight = 720;
  layer->Filter = 2;
  layer->ConstrainProportion = 1;
  Editor->Model.Layers.Append(std::move(layer));
  Editor->Model.SetCurrentLayer(0);
  EXPECT_EQ(Panel().ComboBox1->currentText(), "Sawtooth");
  EXPECT_TRUE(Panel().CheckBox5->isChecked());
  EXPECT_EQ(Panel().pic_width->value(), 300);
  // Constrained to the photo's 4:3, the height follows the width.
  Type(Panel().pic_width, "400");
  EXPECT_EQ(Panel().pic_height->value(), 300);

  QTest::mouseClick(Panel().reset_button1, Qt::LeftButton);
  EXPECT_EQ(Panel().pic_width->value(), 0);
  EXPECT_EQ(Panel().pic_height->value(), 0);
  EXPECT_EQ(Panel().bsSkinSpinEdit1->value(), 100);
  EXPECT_EQ(Composite().Width(), 640);
}

// A size the surfaces cannot hold: the preview keeps its picture and says why.
TEST_F(ResizePanelTest, ASizeBeyondTheSurfaceLimitKeepsThePreviewAndSaysWhy) {
  // Turning Downscale off makes the working picture the full 1400×1000, so 999% exceeds the
  // surface limit and 200% gives 1400×2 = 2800.
  Around.Settings.Downscale = false;
  Open(1400, 1000);
  Panel().RadioButton5->click();
  QTest::mouseClick(Panel().CheckBox3, Qt::LeftButton);
  // Each key press is drawn: 999 passes through 9 and 99.
  Type(Panel().bsSkinSpinEdit1, "99");
  ASSERT_TRUE(Around.Messages.empty());
  const Surface before = Composite();
  Type(Panel().bsSkinSpinEdit1, "999");
  ASSERT_EQ(Around.Messages.size(), 1u);
  EXPECT_TRUE(Around.Messages[0].startsWith("The design cannot be drawn on this photo")) << Around.Messages[0].toStdString();
  EXPECT_EQ(Composite().Width(), before.Width());
  Type(Panel().bsSkinSpinEdit1, "200");
  EXPECT_EQ(Composite().Width(), 2800);
}

TEST_F(ResizePanelTest, AnOpenedDesignBringsTheSizeItsResizeLayerRecorded) {
  Open();
  auto layer = std::make_unique<TResizeLayer>(nullptr);
  layer->TargetWidth = 1280;
  layer->TargetHeight = 720;
  Editor->Model.Layers.Append(std::move(layer));
  // Opening a design copies the layer's recorded size into the panel; the composite follows only
  // after Render.
  Editor->Model.OnDesignOpened();
  EXPECT_EQ(Panel().pic_width->value(), 1280);
  EXPECT_EQ(Panel().pic_height->value(), 720);
  Editor->Model.Render();
  EXPECT_EQ(Composite().Width(), 1280);
  EXPECT_EQ(Composite().Height(), 720);
}

}  // namespace
}  // namespace stampora
