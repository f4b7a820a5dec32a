/*
 * Tests the editor's rename panel. It builds a preview table of old and new names for every photo
 * handed to the editor. Widget edits refresh the preview without rendering, and the counter's
 * start value is checked in digit and letter styles, with a message for each refused value. OK
 * adds one name layer, to which later widget changes are written. Loading an existing layer fills
 * the widgets without messages or write-back.
 */
#include "editor/panels/rename_panel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "editor/editor_window.h"
#include "engine/layers/name_layer.h"
#include "tests/editor/editor_fixtures.h"
#include "tests/support/qt_printing.h"
#include "tests/support/the_skin.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

class RenamePanelTest : public testing::Test {
 protected:
  RenamePanelTest() {
    // Three photos are registered before Open. The render count is taken after startup so any
    // render caused by the panel shows up.
    for (const char* name : {"beach.png", "sea.png", "a.b.png"}) Around.AddPhoto(name, 64, 48);
    Editor.Open({40, 30});
    Editor.Model.State.StartupBusy = false;
    Renders = Editor.Model.RenderCount();
    Editor.SelectTool(LayerKind::Rename);
  }

  RenamePanel& Panel() { return *static_cast<RenamePanel*>(Editor.Panels[static_cast<int>(LayerKind::Rename)]); }
  // Column 0 of the preview holds the old name and column 1 the new one.
  QString NewName(int row) { return Panel().Preview->index(row, 1).data().toString(); }
  void TypeStart(const QString& text) {
    Panel().LabeledEdit1->clear();
    // Clearing first and then typing sends each key through the edit's own checks, as a user's
    // typing would.
    QTest::keyClicks(Panel().LabeledEdit1, text);
  }

  test::EditorSurroundings Around;
  Tmain2 Editor{EditorPicturesOf(test::TheSkin()), Around.Links()};
  int Renders = 0;
};

TEST_F(RenamePanelTest, OpensOnResetWithAPreviewOfEveryPhotoAndNoRender) {
  EXPECT_TRUE(Panel().isVisible());
  EXPECT_EQ(Editor.Model.RenderCount(), Renders);
  EXPECT_EQ(Panel().Edit1->text(), "beach###");
  EXPECT_EQ(Panel().Edit2->text(), "*");
  EXPECT_FALSE(Panel().Edit2->isVisibleTo(&Panel()));
  ASSERT_EQ(Panel().Preview->rowCount(), 3);
  EXPECT_EQ(Panel().Preview->headerData(0, Qt::Horizontal, Qt::DisplayRole), "Old Name");
  EXPECT_EQ(Panel().Preview->index(1, 0).data(), "sea.png");
  // The counter runs from 0, one step per row, in the three places marked by ###, so row 2 becomes
  // beach002.
  EXPECT_EQ(NewName(0), "beach000.png");
  EXPECT_EQ(NewName(2), "beach002.png");

  QTest::keyClicks(Panel().Edit1, "_x");
  Panel().LabeledEdit5->setValue(5);
  Panel().ComboBox3->setCurrentIndex(5);
  // setCurrentIndex does not emit activated, so the signal is sent by hand as a user's choice
  // would send it.
  emit Panel().ComboBox3->activated(5);
  // With a step of 5, row 1 gets 005. Index 5 puts the whole name and its extension in capitals.
  // No render happens.
  EXPECT_EQ(NewName(1), "BEACH005_X.PNG");
  EXPECT_EQ(Editor.Model.RenderCount(), Renders);

  // A photo handed over while the editor is open is in the next preview.
  Around.AddPhoto("late.png", 64, 48);
  // Selecting the tool again rebuilds the preview, so the photo added late appears.
  Editor.SelectTool(LayerKind::Rename);
  EXPECT_EQ(Panel().Preview->rowCount(), 4);
}

TEST_F(RenamePanelTest, TheArrowsAt0AndTypedStartsAreRefusedInBothStyles) {
  // The down arrow at 0 is refused with InvalidDigit. After switching to letters the start reads
  // A, and going down from A is refused with InvalidAlphabet. The pending start stays 0.
  QTest::mouseClick(Panel().UpDown5Down, Qt::LeftButton);
  EXPECT_EQ(Around.Messages, std::vector<QString>{InvalidDigit});
  EXPECT_EQ(Panel().LabeledEdit1->text(), "0");
  Panel().RadioButton9->click();
  EXPECT_EQ(Panel().LabeledEdit1->text(), "A");
  QTest::mouseClick(Panel().UpDown5Down, Qt::LeftButton);
  EXPECT_EQ(Around.Messages.back(), InvalidAlphabet);
  EXPECT_EQ(Panel().LabeledEdit1->text(), "A");
  EXPECT_EQ(Editor.Model.Pending.Rename.CounterStart, 0);

  TypeStart("b");
  EXPECT_EQ(Panel().LabeledEdit1->text(), "B");
  // A typed lowercase b becomes B. Row 1 is B+1 = C, filled to three places with A.
  EXPECT_EQ(NewName(1), "beachAAC.png");
  const std::size_t told = Around.Messages.size();
  // A digit typed into the letter start gives one message and resets the start to A.
  QTest::keyClicks(Panel().LabeledEdit1, "1");
  EXPECT_EQ(Around.Messages.size(), told + 1);
  EXPECT_EQ(Panel().LabeledEdit1->text(), "A");
  QTest::mouseClick(Panel().UpDown5Up, Qt::LeftButton);
  EXPECT_EQ(Panel().LabeledEdit1->text(), "B");
}

TEST_F(RenamePanelTest, OkRefusesAnEmptyPatternThenAddsOneLayerThatTheWidgetsWriteThrough) {
  Panel().Edit1->clear();
  QTest::mouseClick(Panel().ok_button5, Qt::LeftButton);
  // An empty pattern is refused with EmptyNamePattern, and no layer is added.
  EXPECT_EQ(Around.Messages, std::vector<QString>{EmptyNamePattern});
  EXPECT_EQ(Editor.Model.Layers.Count(), 0);

  QTest::keyClicks(Panel().Edit1, "trip_##");
  Panel().RadioButton9->click();
  TypeStart("ba");
  QTest::mouseClick(Panel().ok_button5, Qt::LeftButton);
  ASSERT_EQ(Editor.Model.Layers.Count(), 1);
  auto& layer = static_cast<TNameLayer&>(Editor.Model.Layers[0]);
  EXPECT_EQ(layer.NamePattern, "trip_##");
  EXPECT_EQ(layer.AlphaCounter, 1);
  EXPECT_EQ(layer.AlphaStart, 'B');
  Panel().LabeledEdit5->setValue(3);
  // Once the layer exists, panel changes are written into it. A second OK does not add another
  // layer.
  EXPECT_EQ(layer.CounterStep, 3);
  QTest::mouseClick(Panel().ok_button5, Qt::LeftButton);
  EXPECT_EQ(Editor.Model.Layers.Count(), 1);
}

TEST_F(RenamePanelTest, LoadingALayerShowsItsSettingsWithoutAMessageOrAWriteBack) {
  auto layer = std::make_unique<TNameLayer>(nullptr);
  layer->AlphaCounter = 1;
  layer->AlphaStart = 'C';
  layer->CounterStep = 0;
  layer->CaseChange = 3;
  layer->NamePattern = "#_*";
  layer->ExtensionPattern = "*";
  TNameLayer* loaded = layer.get();
  Editor.Model.Layers.Append(std::move(layer));
  // Making the appended layer current loads its settings into the panel.
  Editor.Model.SetCurrentLayer(0);
  EXPECT_TRUE(Around.Messages.empty());
  EXPECT_TRUE(Panel().RadioButton9->isChecked());
  EXPECT_EQ(Panel().LabeledEdit1->text(), "C");
  EXPECT_EQ(Panel().Edit1->text(), "#_*");
  EXPECT_EQ(Panel().ComboBox3->currentIndex(), 3);
  // With a step of 0 every photo gets C, "*" stands for the old stem, and case 3 capitalises only
  // the extension.
  EXPECT_EQ(NewName(0), "C_beach.PNG");
  EXPECT_EQ(NewName(1), "C_sea.PNG");
  // The layer's values are unchanged, so filling the widgets wrote nothing back.
  EXPECT_EQ(loaded->AlphaStart, 'C');
  EXPECT_EQ(loaded->CounterStep, 0);
  EXPECT_EQ(loaded->NamePattern, "#_*");
}

}  // namespace
}  // namespace stampora
