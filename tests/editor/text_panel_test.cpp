// The text panel driven headless through its real widgets in the editor.
#include "editor/panels/text_panel.h"


#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <cmath>

#include <gtest/gtest.h>

#include "editor/editor_window.h"
#include "editor/panels/text_panel_rules.h"
#include "editor/pending_layers.h"
#include "engine/layers/image_layer.h"
#include "engine/layers/layer_kinds.h"
#include "engine/layers/text_layer.h"
#include "tests/editor/editor_fixtures.h"
#include "tests/support/qt_printing.h"
#include "tests/support/the_skin.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

// Each test gets its own editor and an 800×600 photo; expected positions are worked out as
// fractions of those 800 and 600.
class TextPanelTest : public testing::Test {
 protected:
  TextPanelTest() { Around.AddPhoto("photo.png", 800, 600); }

  TextPanel& Open() {
    Editor.Open({40, 30});
    return Panel();
  }
  TextPanel& Panel() { return *dynamic_cast<TextPanel*>(Editor.Panels[static_cast<int>(LayerKind::Text)]); }
  TextSettings& Text() { return Editor.Model.Pending.Text; }
  // Tests compare the render count before and after an action, to prove it drew exactly once or
  // not at all.
  int Renders() const { return Editor.Model.RenderCount(); }

  static void Press(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
  // Does not press Return, so the text is typed but editing is not finished; tests press Return
  // themselves when they want the value applied.
  static void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }

  test::EditorSurroundings Around;
  Tmain2 Editor{EditorPicturesOf(test::TheSkin()), Around.Links()};
};

// On opening, auto-fit is on and its reference width is the drawn width as a fraction of the
// photo, FitWidth = WidthPx / 800.
TEST_F(TextPanelTest, OpeningTakesTheAutoFitReferenceFromTheTextOnThePhoto) {
  TextPanel& panel = Open();
  EXPECT_TRUE(panel.CheckBox4->isChecked());
  EXPECT_EQ(Text().Block.AutoFit, 1);
  ASSERT_GT(Text().Block.FitWidth, 0);
  EXPECT_DOUBLE_EQ(Text().Block.FitWidth * 800, Text().WidthPx);
  EXPECT_EQ(panel.Memo2->toPlainText(), "Click to Input Text!");
}

// The anchor is set before opening, so the single opening render both measures the box and places
// it flush with the bottom-right corner: CenterX = (800 − w/2)/800, and the same with 600 for
// CenterY.
TEST_F(TextPanelTest, OpeningDrawsOnceAndAnAnchoredTextShowsWhereThatRenderPutIt) {
  Text().TextAnchor = Anchor::BottomRight;
  TextPanel& panel = Open();
  EXPECT_EQ(Renders(), 1);
  ASSERT_GT(Text().WidthPx, 0);
  EXPECT_DOUBLE_EQ(Text().Block.FitWidth * 800, Text().WidthPx);
  EXPECT_DOUBLE_EQ(Text().Block.CenterX, (800 - Text().WidthPx / 2.0) / 800);
  EXPECT_DOUBLE_EQ(Text().Block.CenterY, (600 - Text().HeightPx / 2.0) / 600);
  EXPECT_EQ(panel.edit_x1->text(), PositionText(Text().Block.CenterX));
  EXPECT_EQ(panel.edit_y1->text(), PositionText(Text().Block.CenterY));
}

// Each typed key renders once, so three keys give three renders. The measured size equals the
// drawn size, which is why turning auto-fit off leaves the size as it was.
TEST_F(TextPanelTest, AKeyWithAutoFitDrawsOnceAndTheTextKeepsItsOwnSize) {
  TextPanel& panel = Open();
  panel.Memo2->setFocus();
  panel.Memo2->moveCursor(QTextCursor::End);
  const int renders = Renders();
  const int widthBefore = Text().WidthPx;
  QTest::keyClicks(panel.Memo2, "WWW");
  EXPECT_EQ(Renders(), renders + 3);
  EXPECT_GT(Text().WidthPx, widthBefore);
  const TTextLayer::BlockSize measured = Editor.Model.MeasureText();
  EXPECT_EQ(Text().WidthPx, measured.Width);
  EXPECT_EQ(Text().HeightPx, measured.Height);
  panel.CheckBox4->click();  // auto-fit off: drawn at its own size, which is the same
  EXPECT_EQ(Text().Block.AutoFit, 0);
  EXPECT_EQ(Text().WidthPx, measured.Width);
  EXPECT_EQ(Text().HeightPx, measured.Height);
}

// The layer made from right-anchored text keeps Right. Selecting another text layer sets the
// pending anchor to Free, so the render moves neither layer, and the x field shows that layer's
// 0.25 as "25".
TEST_F(TextPanelTest, SelectingAnotherTextLayerLetsGoOfTheAnchor) {
  TextPanel& panel = Open();
  panel.CheckBox4->click();
  Press(panel.findChild<QWidget*>("right_button"));
  Press(panel.OK_button);
  auto& anchored = *LayerAs<TTextLayer>(*Editor.Model.CurrentLayer());
  ASSERT_EQ(Text().TextAnchor, Anchor::Right);  // the layer made from the anchored text keeps it
  EXPECT_DOUBLE_EQ(anchored.CenterX, (800 - Text().WidthPx / 2.0) / 800);
  const double anchoredX = anchored.CenterX;
  auto other = LayerFromPending(LayerKind::Text, Editor.Model.Pending, nullptr);
  auto& free = *LayerAs<TTextLayer>(*other);
  free.Lines = {u"A much longer line than the first text"};
  free.CenterX = 0.25;
  free.CenterY = 0.75;
  Editor.Model.Layers.Append(std::move(other));
  Editor.Model.SetCurrentLayer(1);
  EXPECT_EQ(Text().TextAnchor, Anchor::Free);
  Editor.Model.Render();
  EXPECT_DOUBLE_EQ(free.CenterX, 0.25);
  EXPECT_DOUBLE_EQ(free.CenterY, 0.75);
  EXPECT_DOUBLE_EQ(anchored.CenterX, anchoredX);
  EXPECT_EQ(panel.edit_x1->text(), "25");
}

// 50% becomes alpha 128 by OpacityFromPercent and draws once. Moving the slider to 77 shows
// 77/2.55 ≈ 30.2, rounded to 30.
TEST_F(TextPanelTest, OpacityInPercentMovesTheSliderWhichDrawsOnce) {
  TextPanel& panel = Open();
  const int renders = Renders();
  panel.Edit3->setValue(50);
  EXPECT_EQ(panel.text_alpha->value(), 128);
  EXPECT_EQ(Text().Block.Alpha, 128);
  EXPECT_EQ(Renders(), renders + 1);
  panel.text_alpha->setValue(77);
  EXPECT_EQ(panel.Edit3->value(), 30);
  EXPECT_EQ(Text().Block.Alpha, 77);
}

// After Ok, panel changes go to the current text layer and a second Ok adds no layer. Once an
// image layer is current, a rotation changes only the pending text: neither the text layer nor the
// image layer moves.
TEST_F(TextPanelTest, OkMakesTheTextLayerAndChangesReachOnlyATextLayer) {
  TextPanel& panel = Open();
  panel.Memo2->setPlainText("Made here");
  Press(panel.OK_button);
  ASSERT_EQ(Editor.Model.Counts()[LayerKind::Text], 1);
  auto* layer = LayerAs<TTextLayer>(*Editor.Model.CurrentLayer());
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->Lines, std::vector<std::u16string>{u"Made here"});
  panel.text_rotate->setValue(30);
  EXPECT_EQ(layer->Angle, 30);
  Press(panel.OK_button);
  EXPECT_EQ(Editor.Model.Counts()[LayerKind::Text], 1);

  Editor.Model.AddFirstLayer(LayerFromPending(LayerKind::Image, Editor.Model.Pending, nullptr));
  ASSERT_EQ(Editor.Model.CurrentLayer()->Kind, LayerKind::Image);
  const ImageBlock image = *LayerAs<TImageLayer>(*Editor.Model.CurrentLayer());
  panel.text_rotate->setValue(45);
  EXPECT_EQ(Text().Block.Angle, 45);
  EXPECT_EQ(layer->Angle, 30);
  EXPECT_EQ(static_cast<const ImageBlock&>(*LayerAs<TImageLayer>(*Editor.Model.CurrentLayer())), image);
}

// Auto-fit is off so the width does not change on the anchor render. Right sets only x flush with
// the edge, while y stays at the middle (0.5, shown as "50"). Pressing the same anchor again draws
// nothing.
TEST_F(TextPanelTest, AnAnchorPlacesTheTextAgainstItsEdgeAndTheSameAnchorAgainDrawsNothing) {
  TextPanel& panel = Open();
  panel.CheckBox4->click();  // auto-fit off: the text keeps its own size
  const int renders = Renders();
  QWidget* right = panel.findChild<QWidget*>("right_button");
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->accessibleName(), "Right");
  Press(right);
  EXPECT_EQ(Renders(), renders + 1);
  EXPECT_EQ(Text().TextAnchor, Anchor::Right);
  EXPECT_DOUBLE_EQ(Text().Block.CenterX, (800 - Text().WidthPx / 2.0) / 800);
  EXPECT_DOUBLE_EQ(Text().Block.CenterY, 0.5);
  EXPECT_EQ(panel.edit_x1->text(), PositionText(Text().Block.CenterX));
  EXPECT_EQ(panel.edit_y1->text(), "50");
  Press(right);
  EXPECT_EQ(Renders(), renders + 1);
}

// With no working picture there is no size to place against, so the centre stays at 0.5 and
// nothing is drawn.
TEST_F(TextPanelTest, AnAnchorOnAPictureOfNoSizeLeavesThePositionAlone) {
  TextPanel& panel = Panel();  // never opened: no working picture
  Press(panel.findChild<QWidget*>("leftdown_button"));
  EXPECT_DOUBLE_EQ(Text().Block.CenterX, 0.5);
  EXPECT_DOUBLE_EQ(Text().Block.CenterY, 0.5);
  EXPECT_EQ(Renders(), 0);
}

// Typed text is applied only on Return. Values outside −50..150 are clamped to that range (200
// becomes 150, −60 becomes −50). Non-digits show the message and leave the field at 90, with
// CenterX at 0.9.
TEST_F(TextPanelTest, APositionIsCheckedWhenFinishedNotAtEveryKey) {
  TextPanel& panel = Open();
  Type(panel.edit_x1, "-20");
  EXPECT_TRUE(Around.Messages.empty());
  EXPECT_DOUBLE_EQ(Text().Block.CenterX, 0.5);
  QTest::keyClick(panel.edit_x1, Qt::Key_Return);
  EXPECT_DOUBLE_EQ(Text().Block.CenterX, -0.2);

  Type(panel.edit_y1, "200");
  QTest::keyClick(panel.edit_y1, Qt::Key_Return);
  EXPECT_EQ(panel.edit_y1->text(), "150");
  EXPECT_DOUBLE_EQ(Text().Block.CenterY, 1.5);

  Type(panel.edit_x1, "-60");
  QTest::keyClick(panel.edit_x1, Qt::Key_Return);
  EXPECT_EQ(panel.edit_x1->text(), "-50");

  Type(panel.edit_x1, "abc");
  QTest::keyClick(panel.edit_x1, Qt::Key_Return);
  ASSERT_EQ(Around.Messages.size(), 1u);
  EXPECT_EQ(Around.Messages[0], "         That place can only be digit.");
  EXPECT_EQ(panel.edit_x1->text(), "90");
  EXPECT_DOUBLE_EQ(Text().Block.CenterX, 0.9);
}

// Dragging drops the anchor to Free, and both fields follow the dragged centre.
TEST_F(TextPanelTest, ADragOnThePreviewShowsInThePositionFields) {
  TextPanel& panel = Open();
  Press(panel.findChild<QWidget*>("right_button"));
  Editor.Model.Press(Qt::LeftButton, {100, 100});
  Editor.Model.Move({160, 140}, true);
  EXPECT_EQ(Text().TextAnchor, Anchor::Free);
  EXPECT_EQ(panel.edit_x1->text(), PositionText(Text().Block.CenterX));
  EXPECT_EQ(panel.edit_y1->text(), PositionText(Text().Block.CenterY));
  EXPECT_NE(panel.edit_y1->text(), "50");
  Editor.Model.Release();
}

// Choosing Tile draws once, sets Tiled, moves the centre to −50%,−50% and enables the spacing
// fields; TILE_VALUE is mirrored into text_space. Turning tiling off puts CenterX at 0 and
// disables the spacing.
TEST_F(TextPanelTest, TilingStartsBeyondTheCornerAndDrawsOnce) {
  TextPanel& panel = Open();
  EXPECT_FALSE(panel.TILE_VALUE->isEnabled());
  const int renders = Renders();
  panel.can_tile->setCurrentIndex(1);
  EXPECT_EQ(Renders(), renders + 1);
  EXPECT_EQ(Text().Block.Tiled, 1);
  EXPECT_EQ(panel.edit_x1->text(), "-50");
  EXPECT_EQ(panel.edit_y1->text(), "-50");
  EXPECT_TRUE(panel.TILE_VALUE->isEnabled());
  EXPECT_TRUE(panel.text_space->isEnabled());
  panel.TILE_VALUE->setValue(40);
  EXPECT_EQ(panel.text_space->value(), 40);
  EXPECT_EQ(Text().Block.TileSpacing, 40);
  panel.can_tile->setCurrentIndex(0);
  EXPECT_DOUBLE_EQ(Text().Block.CenterX, 0);
  EXPECT_FALSE(panel.text_space->isEnabled());
}

// The layer holds values the widgets might alter: an unknown font, an out-of-range font index,
// positions that are not round percentages, alpha 127, and an empty middle line. Selecting it must
// leave the layer and the pending block exactly equal to the values set here, while the widgets
// show 50% and "Tile".
TEST_F(TextPanelTest, SelectingALayerLeavesEveryFieldAsItWas) {
  Open();
  auto made = LayerFromPending(LayerKind::Text, Editor.Model.Pending, nullptr);
  auto& layer = *LayerAs<TTextLayer>(*made);
  layer.Lines = {u"First", u"", u"Third"};
  layer.FontName = "No Such Family";
  layer.FontIndex = 9999;
  layer.CenterX = 100.5 / 800 + 1e-13;
  layer.CenterY = -0.123456789012345;
  layer.Tiled = 1;
  layer.LockRatio = 1;
  layer.FontWidth = 33;
  layer.FontHeight = 40;
  layer.Alpha = 127;
  layer.AutoFit = 1;
  layer.FitWidth = 0.3141592653589793;
  layer.FitAspect = 0.27;
  const TextBlock before = layer;
  const auto lines = layer.Lines;
  Editor.Model.Layers.Append(std::move(made));
  Editor.Model.SetCurrentLayer(0);
  EXPECT_EQ(static_cast<const TextBlock&>(layer), before);
  EXPECT_EQ(layer.Lines, lines);
  EXPECT_EQ(layer.FontName, "No Such Family");
  EXPECT_EQ(Text().Block, before);
  EXPECT_EQ(Panel().Memo2->toPlainText(), "First\n\nThird");
  EXPECT_EQ(Panel().Edit3->value(), 50);
  EXPECT_EQ(Panel().can_tile->currentText(), "Tile");
}

// The main memo and the dialog memo copy each other's text as it is, trailing newline included,
// while Lines drops the trailing empty line. An edit in the dialog draws only once.
TEST_F(TextPanelTest, TheMemosKeepInStepBothWaysWithATrailingEmptyLine) {
  TextPanel& panel = Open();
  panel.Memo2->setPlainText("");
  QTest::keyClicks(panel.Memo2, "Line one");
  QTest::keyClick(panel.Memo2, Qt::Key_Return);
  EXPECT_EQ(panel.Dialog->Memo2->toPlainText(), "Line one\n");
  EXPECT_EQ(Text().Lines, std::vector<std::u16string>{u"Line one"});

  const int renders = Renders();
  panel.Dialog->Memo2->setPlainText("From the dialog\n");
  EXPECT_EQ(panel.Memo2->toPlainText(), "From the dialog\n");
  EXPECT_EQ(Text().Lines, std::vector<std::u16string>{u"From the dialog"});
  EXPECT_EQ(Renders(), renders + 1);  // auto-fit's re-check measures the text without drawing it
}

// The font size goes through the dialog's combo edit, marked as modified before editingFinished is
// sent, as after a real edit. 36 sets the layer's width to 36 and its height to 72 with a single
// render. Leaving the editor hides the dialog.
TEST_F(TextPanelTest, TheDialogsSizeShortcutRefreshesOnceAndReachesTheLayer) {
  TextPanel& panel = Open();
  panel.CheckBox4->click();
  Press(panel.OK_button);
  auto* layer = LayerAs<TTextLayer>(*Editor.Model.CurrentLayer());
  Press(panel.textsetup_button);
  EXPECT_TRUE(panel.Dialog->isVisible());
  const int renders = Renders();
  panel.Dialog->fontsizeBox->setCurrentText("36");
  panel.Dialog->fontsizeBox->lineEdit()->setModified(true);
  emit panel.Dialog->fontsizeBox->lineEdit()->editingFinished();
  EXPECT_EQ(Renders(), renders + 1);
  EXPECT_EQ(layer->FontWidth, 36);
  EXPECT_EQ(layer->FontHeight, 72);
  EXPECT_EQ(Text().Block.FontHeight, 72);
  Editor.Leave();
  EXPECT_FALSE(panel.Dialog->isVisible());
}

// Auto-fit's reference is measured without drawing: it must be the size the
// text is drawn at without auto-fit, for every look that changes the box, on
// a photo edited at its own size and at half size, for the pending text and
// for a text layer.
TEST(TextMeasureTest, TheMeasuredSizeIsTheSizeDrawnWithoutAutoFit) {
  struct Case {
    const char* Name;
    int PhotoWidth;
    bool Shadow;
    bool Vertical;
    std::u16string Line;
  };
  const Case cases[] = {{"plain", 800, false, false, u"Plain text"},
                        {"shadow", 800, true, false, u"With a shadow"},
                        {"vertical", 800, false, true, u"Up"},
                        {"token", 800, false, false, u"</%NAME*\\> of </%SIZE*\\>"},
                        {"half size", 1600, true, false, u"Edited at half size"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    test::EditorSurroundings around;
    // The photo is always 4:3, so 800 gives 600 and 1600 gives 1200.
    around.AddPhoto("photo.png", c.PhotoWidth, c.PhotoWidth * 3 / 4);
    Tmain2 editor(EditorPicturesOf(test::TheSkin()), around.Links());
    editor.Open({40, 30});
    auto& panel = *dynamic_cast<TextPanel*>(editor.Panels[static_cast<int>(LayerKind::Text)]);
    // Auto-fit is off so the drawn size is the text's own size, the size the measure must match.
    panel.CheckBox4->click();
    TextSettings& text = editor.Model.Pending.Text;
    text.Lines = {c.Line, u"second line"};
    text.Block.Shadow = c.Shadow;
    text.Block.ShadowDistance = 7;
    text.Block.ShadowSoftening = 3;
    text.Block.Vertical = c.Vertical;
    text.Block.FontWidth = 20;
    text.Block.FontHeight = 41;
    editor.Model.Render();
    const TTextLayer::BlockSize pending = editor.Model.MeasureText();
    EXPECT_GT(pending.Width, 0);
    EXPECT_EQ(pending.Width, text.WidthPx);
    EXPECT_EQ(pending.Height, text.HeightPx);

    // After Ok the measure refers to the current text layer, and must match both its box and the
    // pending measurement taken before.
    QTest::mouseClick(panel.OK_button, Qt::LeftButton);
    const auto& layer = *LayerAs<TTextLayer>(*editor.Model.CurrentLayer());
    const TTextLayer::BlockSize measured = editor.Model.MeasureText();
    EXPECT_EQ(measured.Width, layer.BoxWidth);
    EXPECT_EQ(measured.Height, layer.BoxHeight);
    EXPECT_EQ(measured.Width, pending.Width);
  }
}

}  // namespace
}  // namespace stampora
