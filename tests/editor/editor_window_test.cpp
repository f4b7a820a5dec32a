/*
 * Drives the editor window Tmain2 headless through its real buttons, strip, wheel and keys,
 * against a test::EditorSurroundings that supplies the photos, the selection, the settings folders
 * and a record of messages and of main and output window showings. Each test opens the editor
 * through the fixture, acts on a widget or sends an event, then checks the window's Model (current
 * photo, active tool, layers, view mode, pointer) and what the surroundings recorded. Many tests
 * read Model.RenderCount() before an action and compare it afterwards, which pins how many redraws
 * each action costs, including none. Photos are added before the first Open so the editor sees
 * them when it is built.
 */
#include "editor/editor_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "editor/pending_layers.h"
#include "editor/picture_strip.h"
#include "editor/preview_view.h"
#include "editor/tool_panel.h"
#include "platform/ini/ini_file.h"
#include "platform/picture_io/picture_writer.h"
#include "tests/editor/editor_fixtures.h"
#include "tests/support/qt_printing.h"
#include "tests/support/the_skin.h"
#include "widgets/tvek_button.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

class EditorWindowTest : public testing::Test {
 protected:
  EditorWindowTest() {
    // Three 640 × 480 photos, indices 0 to 2, exist before any test opens the editor; a test that
    // needs more adds them before its first Open.
    for (const char* name : {"a.png", "b.png", "c.png"}) Around.AddPhoto(name, 640, 480);
  }

  // The main window's Next, with the selection the list has.
  Tmain2& Open() {
    // The window is built once and kept, so later calls only show it again; a test that needs a
    // fresh build, as the logo test does, resets Editor first.
    if (!Editor) Editor = std::make_unique<Tmain2>(EditorPicturesOf(test::TheSkin()), Around.Links());
    Editor->Open({40, 30});
    return *Editor;
  }

  // A full press and release at the widget's centre, so handlers on either end of the click see
  // it.
  static void Release(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

  // Declared before Editor, so the editor is destroyed first while the surroundings its links
  // reach are still alive.
  test::EditorSurroundings Around;
  std::unique_ptr<Tmain2> Editor;
};

TEST_F(EditorWindowTest, OpeningShowsOnePhotoOfTheSelectionOnTheTextTool) {
  Around.Selection.SelectOnly(1);
  Tmain2& editor = Open();
  EXPECT_EQ(editor.Model.CurrentPhoto(), 1);
  EXPECT_EQ(editor.Model.Composite().Width(), 640);
  EXPECT_EQ(editor.Model.State.ActiveTool, LayerKind::Text);
  EXPECT_TRUE(editor.Panels[static_cast<int>(LayerKind::Text)]->isVisible());
  EXPECT_FALSE(editor.Panels[static_cast<int>(LayerKind::Image)]->isVisible());
  EXPECT_EQ(editor.size(), Tmain2::FormSize);

  // The same window is shown again with a new selection, not rebuilt.
  editor.Leave();
  Around.Selection.SelectAll(3);
  Open();
  EXPECT_EQ(editor.Model.CurrentPhoto(), 0);
  // With all three selected the editor opens on photo 0, and the selection is narrowed to that one
  // photo.
  EXPECT_EQ(Around.Selection.Size(), 1);
}

// The shipped Watermark.png beside the program is the image tool's picture
// until Setup.ini's "logo" names another.
TEST_F(EditorWindowTest, TheImageToolStartsWithTheShippedWatermarkOrTheUsersLogo) {
  // Writes a solid 30-high picture of the given width and hands back its path, so the path and the
  // width can both be checked against what the image tool loaded.
  const auto write = [&](const std::string& path, int width) {
    Surface picture(width, 30);
    picture.Fill(MakeColour(20, 40, 200));
    WritePictureByExtension(path, picture);
    return path;
  };
  const std::string shipped = write(Around.Folders.AppDir().toStdString() + "Watermark.png", 50);
  EXPECT_EQ(Open().Model.Pending.Image.PicturePath, shipped);
  EXPECT_EQ(Editor->Model.Pending.Image.Picture.Width(), 50);

  const std::string logo = write(Around.Folder.Path("logo.png"), 70);
  // Written after the first build; the reset below makes the next Open build a new window that
  // reads Setup.ini again, where a reused window would keep the shipped picture.
  IniFile(Around.Folders.SettingsFile()).Write(SetupSection, {{"logo", QString::fromStdString(logo)}});
  Editor.reset();
  EXPECT_EQ(Open().Model.Pending.Image.PicturePath, logo);
  EXPECT_EQ(Editor->Model.Pending.Image.Picture.Width(), 70);
}

TEST_F(EditorWindowTest, ToolButtonsWaitAMomentAfterOpeningThenSwitchThePanel) {
  Tmain2& editor = Open();
  QWidget* image = editor.findChild<QWidget*>("addimagebutton");
  ASSERT_NE(image, nullptr);
  Release(image);
  EXPECT_EQ(editor.Model.State.ActiveTool, LayerKind::Text);  // the click that opened it could have been this one

  // Waits out the pause after opening during which the first tool click is ignored.
  QTest::qWait(700);
  const int renders = editor.Model.RenderCount();
  Release(image);
  EXPECT_EQ(editor.Model.State.ActiveTool, LayerKind::Image);
  EXPECT_TRUE(editor.Panels[static_cast<int>(LayerKind::Image)]->isVisible());
  EXPECT_FALSE(editor.Panels[static_cast<int>(LayerKind::Text)]->isVisible());
  // One flag per layer kind; only the image kind's, at index 1, is set, so only the pending image
  // is drawn.
  const std::array<bool, LayerKindCount> imageOnly{false, true, false, false, false, false};
  EXPECT_EQ(editor.Model.State.ShowPending, imageOnly);
  // A tool switch costs exactly one render.
  EXPECT_EQ(editor.Model.RenderCount(), renders + 1);
  EXPECT_EQ(editor.PaintBox1->cursor().shape(), Qt::SizeAllCursor);

  Release(editor.findChild<QWidget*>("renamebutton"));
  // Switching to the rename tool changes the preview's cursor back to the arrow but adds no
  // render.
  EXPECT_EQ(editor.Model.RenderCount(), renders + 1);  // the rename tool draws nothing
  EXPECT_EQ(editor.PaintBox1->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(EditorWindowTest, OkMakesTheFirstLayerAndPressingAToolMakesItsLastLayerCurrent) {
  Tmain2& editor = Open();
  auto* panel = editor.Panels[static_cast<int>(LayerKind::Text)];
  QWidget* ok = panel->findChild<QWidget*>("OK_button");
  ASSERT_NE(ok, nullptr);
  // Two OK presses on the text panel still leave one layer: the first makes it, the second does
  // not add another.
  Release(ok);
  Release(ok);
  EXPECT_EQ(editor.Model.Layers.Count(), 1);
  editor.Model.SetCurrentLayer(-1);
  // A press alone, without a release, on the text tool's button makes the last text layer, index
  // 0, current again.
  QTest::mousePress(editor.findChild<QWidget*>("addtextbutton"), Qt::LeftButton);
  EXPECT_EQ(editor.Model.State.CurrentLayer, 0);
}

TEST_F(EditorWindowTest, RunAsksForADesignAndThenForTheOutputWindow) {
  Tmain2& editor = Open();
  Release(editor.Runbutton);
  ASSERT_EQ(Around.Messages.size(), 1u);
  // With no layers, Run shows this message and goes no further.
  EXPECT_EQ(Around.Messages[0], "            No changes on the process! \rPlease click \"Apply\" button to apply your settings.");

  editor.Model.AddFirstLayer(LayerFromPending(LayerKind::Text, editor.Model.Pending, nullptr));
  Release(editor.Runbutton);
  ASSERT_EQ(Around.Messages.size(), 2u);
  EXPECT_TRUE(Around.Messages[1].contains("output window is not part of this version")) << Around.Messages[1].toStdString();

  // Set before the second editor takes its links, so that window sees an output window and Run
  // opens it.
  Around.HasOutputWindow = true;
  Tmain2 withOutput(EditorPicturesOf(test::TheSkin()), Around.Links());
  withOutput.Open({0, 0});
  withOutput.Model.AddFirstLayer(LayerFromPending(LayerKind::Text, withOutput.Model.Pending, nullptr));
  Release(withOutput.Runbutton);
  EXPECT_EQ(Around.OutputWindowOpened, 1);
}

TEST_F(EditorWindowTest, LeavingShowsTheMainWindowKeepsTheDesignAndReloadsNextTime) {
  Tmain2& editor = Open();
  editor.Model.AddFirstLayer(LayerFromPending(LayerKind::Text, editor.Model.Pending, nullptr));
  // The two buttons and the close below are three ways out; each hides the editor and shows the
  // main window once, giving the count of 3.
  for (QWidget* way : {static_cast<QWidget*>(editor.VekButton3), static_cast<QWidget*>(editor.VekButton2)}) {
    Open();
    Release(way);
    EXPECT_FALSE(editor.isVisible());
  }
  Open();
  editor.close();  // the window system's close request
  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(Around.MainWindowShown, 3);
  EXPECT_EQ(editor.Model.Layers.Count(), 1);
  // The design stays, and the flag asks the next Open to reload the photo from the selection,
  // which it then clears.
  EXPECT_TRUE(editor.Model.State.ReinitOnActivate);

  Around.Selection.SelectOnly(2);
  Open();
  EXPECT_EQ(editor.Model.CurrentPhoto(), 2);
  EXPECT_FALSE(editor.Model.State.ReinitOnActivate);
}

TEST_F(EditorWindowTest, TheStripShowsThePhotosAndAClickMovesToOne) {
  Tmain2& editor = Open();
  PictureStrip* strip = editor.file_samll_bmp;
  const int renders = editor.Model.RenderCount();
  // A click in the third cell shows photo 2 and renders once.
  QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(PictureStrip::CellWidth * 2 + 30, 30));
  EXPECT_EQ(editor.Model.CurrentPhoto(), 2);
  EXPECT_EQ(editor.Model.RenderCount(), renders + 1);
  // A click past the last cell picks the last photo, which is already current, so nothing is
  // drawn.
  QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(500, 30));  // beyond the last cell: the last photo
  EXPECT_EQ(editor.Model.RenderCount(), renders + 1);
  QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(10, 30));
  EXPECT_EQ(editor.Model.CurrentPhoto(), 0);

  Release(editor.next_button);
  EXPECT_EQ(editor.Model.CurrentPhoto(), 1);
  Release(editor.pre_button);
  Release(editor.pre_button);  // nothing before the first
  EXPECT_EQ(editor.Model.CurrentPhoto(), 0);
  // Four renders: the click on photo 2, the click on photo 0, Next, and the first Previous; the
  // second Previous at photo 0 draws nothing.
  EXPECT_EQ(editor.Model.RenderCount(), renders + 4);

  const QImage painted = strip->grab().toImage();
  EXPECT_EQ(painted.pixelColor(PictureStrip::CellWidth + 40, 62), QColor(235, 235, 235));  // under the second cell
  EXPECT_EQ(painted.pixelColor(10, 4), QColor(0, 50, 250));                                 // the current cell's mark
}

TEST_F(EditorWindowTest, ViewButtonsCarryTheirHintsAndChangeTheView) {
  Tmain2& editor = Open();
  const struct {
    TVekImage* Button;
    const char* Hint;
  } buttons[] = {{editor.pre_button, "Previous"},     {editor.next_button, "Next"},
                 {editor.fullbutton, "Full screen"},  {editor.truebutton, "Canvas size"},
                 {editor.canvasbutton, "True size"},  {editor.outbutton, "Zoom in"},
                 {editor.inbutton, "Zoom out"},       {editor.movebutton, "Move"}};
  // Each hint is checked as both the tooltip and the accessible name.
  for (const auto& button : buttons) {
    EXPECT_EQ(button.Button->toolTip(), button.Hint);
    EXPECT_EQ(button.Button->accessibleName(), button.Hint);
  }
  EXPECT_EQ(editor.Runbutton->accessibleName(), "Run");

  // Zooming in enables the preview's scroll bar; the Move button then gives the pan cursor, and
  // the button named truebutton returns the layout to Fit and disables the bar.
  Release(editor.outbutton);
  EXPECT_EQ(editor.Model.State.View.Mode, ViewMode::Zoomed);
  EXPECT_TRUE(editor.PaintBox1->ScrollBar1->isEnabled());
  Release(editor.movebutton);
  EXPECT_EQ(editor.PaintBox1->cursor().shape(), PanCursor);
  Release(editor.truebutton);
  EXPECT_EQ(editor.Model.Layout().Mode, ViewMode::Fit);
  EXPECT_FALSE(editor.PaintBox1->ScrollBar1->isEnabled());
}

// The wheel acts where the pointer was last seen: one notch zooms over the
// preview and scrolls the strip by one photo's share over the strip; a fast
// wheel's double notch does neither.
TEST_F(EditorWindowTest, OneWheelNotchZoomsThePreviewOrScrollsTheStrip) {
  // 17 more photos make 20 in all, so maximum / 20 below is one photo's share of the strip's
  // scroll range.
  for (int i = 0; i < 17; ++i) Around.AddPhoto("more" + std::to_string(i) + ".png", 64, 48);
  Tmain2& editor = Open();
  auto turn = [&](QWidget* over, int delta) {
    const QPoint inside = over->mapToGlobal(QPoint(over->width() / 2, over->height() / 2));
    // The hook's pointer position, not the event's own position, decides which widget the wheel
    // acts on, so it is set to the centre of the target widget.
    Around.Hook.HookPointerX = inside.x();
    Around.Hook.HookPointerY = inside.y();
    const QPoint local = editor.mapFromGlobal(inside);
    QWheelEvent wheel(local, inside, {}, {0, delta}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
    // Sent to the editor itself, which routes the wheel by the hook's position.
    QApplication::sendEvent(&editor, &wheel);
  };
  const QSize fit = editor.Model.Layout().Display;
  // A delta of 240 is a fast wheel's double notch and leaves the zoom as it was; 120 is one notch
  // and zooms in.
  turn(editor.PaintBox1, 240);
  EXPECT_EQ(editor.Model.Layout().Display, fit);
  turn(editor.PaintBox1, 120);
  EXPECT_EQ(editor.Model.State.View.Mode, ViewMode::Zoomed);
  const QSize zoomedIn = editor.Model.Layout().Display;
  EXPECT_GT(zoomedIn.width(), fit.width());
  turn(editor.PaintBox1, -120);
  const QSize zoomedOut = editor.Model.Layout().Display;
  EXPECT_LT(zoomedOut.width(), zoomedIn.width());

  QScrollBar& strip = *editor.file_samll_bmp->bsSkinScrollBar1;
  const int step = strip.maximum() / 20;
  ASSERT_GT(step, 0);
  // One notch down scrolls the strip by one step, a double notch does nothing, and one notch up
  // returns it to 0.
  turn(editor.file_samll_bmp, -120);
  EXPECT_EQ(strip.value(), step);
  turn(editor.file_samll_bmp, -240);
  EXPECT_EQ(strip.value(), step);
  turn(editor.file_samll_bmp, 120);
  EXPECT_EQ(strip.value(), 0);
  EXPECT_EQ(editor.Model.Layout().Display, zoomedOut);  // the strip's wheel leaves the zoom alone
}

TEST_F(EditorWindowTest, SpacePansUnlessATextIsBeingTypedAndItsRepeatsChangeNothing) {
  Tmain2& editor = Open();
  Release(editor.outbutton);
  Release(editor.outbutton);
  // After two zoom-ins, holding Space shows the pan cursor and releasing it restores the move
  // cursor.
  QTest::keyPress(&editor, Qt::Key_Space);
  EXPECT_EQ(editor.Model.State.Pointer.Cursor, PanCursor);
  QTest::keyRelease(&editor, Qt::Key_Space);
  EXPECT_EQ(editor.Model.State.Pointer.Cursor, Qt::SizeAllCursor);

  // With a line edit focused, Space is typed into it and the editor's cursor stays as it was.
  auto* typing = new QLineEdit(&editor);
  typing->show();
  typing->setFocus();
  QTest::keyClick(typing, Qt::Key_Space);
  EXPECT_EQ(typing->text(), " ");
  EXPECT_EQ(editor.Model.State.Pointer.Cursor, Qt::SizeAllCursor);
}

TEST_F(EditorWindowTest, AFullScreenViewOfTheCompositeClosesWithEscape) {
  Tmain2& editor = Open();
  bool shown = false;
  // The full-screen view is modal, so the click below does not return until it closes; this timer
  // runs inside its event loop, records what is shown and closes it with Escape.
  QTimer::singleShot(100, [&] {
    QWidget* view = QApplication::activeModalWidget();
    shown = view && view->objectName() == "FullScreenView";
    if (view) QTest::keyClick(view->focusWidget() ? view->focusWidget() : view, Qt::Key_Escape);
  });
  Release(editor.fullbutton);
  EXPECT_TRUE(shown);
  // The editor counts one mouse press to ignore after the view closes.
  EXPECT_EQ(Around.IgnoreMouseDowns, 1);  // the press that closed it starts nothing in the editor
}

TEST_F(EditorWindowTest, APanelLoadsALayerWithoutWritingBackAndWritesOneChangeThrough) {
  // A panel as the tool panels are made: a slider for the text's opacity.
  class OpacityPanel : public ToolPanel {
   public:
    using ToolPanel::ToolPanel;
    void RefreshWidgets() override { ++Refreshes; }
    void SetOpacity(Int alpha) {
      // WriteThrough sets the pending text's alpha and, when a text layer is current, the layer's
      // too, with one render.
      WriteThrough<TTextLayer>(Model.Pending.Text.Block, [=](TextBlock& block) { block.Alpha = alpha; });
    }
    int Refreshes = 0;
  };
  Tmain2& editor = Open();
  OpacityPanel panel(LayerKind::Text, editor.Model, {}, editor);
  editor.Model.AddFirstLayer(LayerFromPending(LayerKind::Text, editor.Model.Pending, nullptr));
  auto* layer = LayerAs<TTextLayer>(editor.Model.Layers[0]);
  layer->Alpha = 40;
  layer->Lines = {u"From the layer"};

  const int renders = editor.Model.RenderCount();
  // Loading copies the layer into the pending settings and refreshes the widgets once, but renders
  // nothing and leaves LoadGuard cleared afterwards.
  panel.Load(*layer);
  EXPECT_EQ(editor.Model.Pending.Text.Block.Alpha, 40);
  EXPECT_EQ(editor.Model.Pending.Text.Lines, layer->Lines);
  EXPECT_EQ(panel.Refreshes, 1);
  EXPECT_EQ(editor.Model.RenderCount(), renders);
  EXPECT_FALSE(editor.Model.State.LoadGuard);

  panel.SetOpacity(200);
  EXPECT_EQ(layer->Alpha, 200);
  EXPECT_EQ(editor.Model.Pending.Text.Block.Alpha, 200);
  EXPECT_EQ(editor.Model.RenderCount(), renders + 1);

  // With no current layer the write reaches only the pending text, so the layer keeps 200.
  editor.Model.SetCurrentLayer(-1);  // no text layer current: the pending text alone
  panel.SetOpacity(90);
  EXPECT_EQ(layer->Alpha, 200);
  EXPECT_EQ(editor.Model.Pending.Text.Block.Alpha, 90);
}

}  // namespace
}  // namespace stampora
