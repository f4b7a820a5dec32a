/*
 * Exercises EditorModel without a window: a 433 × 330 preview box, an 800 × 600 first photo, and
 * pointer events sent straight to Press, Move and Release. The fixture records what the model
 * tells the user and counts photo changes. Tests read the render count before and after an action
 * to see how many renders it cost. Drags are checked against the pending panel settings or the
 * current layer, as fractions of the picture or in photo pixels, including where they stop at
 * limits. Loading, moving between photos, panning, swallowed presses and failed renders are
 * covered too.
 */
#include "editor/editor_model.h"

#include <gtest/gtest.h>

#include "editor/pending_layers.h"
#include "engine/layers/layer_kinds.h"
#include "tests/editor/editor_fixtures.h"
#include "tests/support/scratch_folder.h"

namespace stampora {
namespace {

constexpr QSize Box(433, 330);

class EditorModelTest : public testing::Test {
 protected:
  EditorModelTest() {
    // Messages are collected instead of shown, so tests can count them and read their text.
    Model.Tell = [this](const QString& text) { Told.push_back(text); };
    Model.OnPhotoChanged = [this] { ++PhotoChanges; };
  }

  // The first photo of the list opened as the editor opens it.
  void Open() {
    ASSERT_TRUE(Model.LoadWorkingPhoto());
    Model.Render();
  }

  // Sends one held move between press and release, so the whole offset is applied in a single
  // step.
  void Drag(QPoint from, QPoint to) {
    Model.Press(Qt::LeftButton, from);
    Model.Move(to, true);
    Model.Release();
  }

  // Builds a text layer from the pending text settings and hands it to AddFirstLayer.
  void AddTextLayer() { Model.AddFirstLayer(LayerFromPending(LayerKind::Text, Model.Pending, nullptr)); }

  test::EditorSurroundings Around;
  // Initialised before Model, so the list already holds this photo when the model is built.
  const std::string First = Around.AddPhoto("first.png", 800, 600);
  EditorModel Model{Around.Links(), Box};
  std::vector<QString> Told;
  int PhotoChanges = 0;
};

TEST_F(EditorModelTest, TheCurrentPhotoBecomesTheWorkingPictureAtItsScale) {
  Around.AddPhoto("large.png", 1200, 900);
  Around.Selection.SelectOnly(1);
  // The 1200 × 900 photo is downscaled to 800 wide for editing, so EditScaleX is 800 / 1200 = 2/3,
  // while FullSize keeps the original size.
  ASSERT_TRUE(Model.LoadWorkingPhoto());
  EXPECT_EQ(Model.Photo().Picture.Width(), 800);
  EXPECT_EQ(Model.State.FullSize, QSize(1200, 900));
  EXPECT_DOUBLE_EQ(Model.State.EditScaleX, 800.0 / 1200);
  EXPECT_EQ(Model.State.PhotoBitsPerPixel, 24);
  EXPECT_EQ(Model.State.PhotoBytesPerPixel, 3);

  // With downscaling off, reloading uses the full 1200-pixel width and scale 1.
  Around.Settings.Downscale = false;
  ASSERT_TRUE(Model.LoadWorkingPhoto());
  EXPECT_EQ(Model.Photo().Picture.Width(), 1200);
  EXPECT_DOUBLE_EQ(Model.State.EditScaleX, 1);
}

TEST_F(EditorModelTest, APhotoThatCannotBeReadLeavesTheCurrentOneWholeAndSaysWhich) {
  Open();
  const std::string broken = Around.AddPhoto("broken.png", 300, 200);
  // The file keeps its name and its list entry but holds three bytes that are not a picture.
  test::WriteBytes(broken, {'n', 'o', 't'});
  const int renders = Model.RenderCount();

  EXPECT_FALSE(Model.MoveToPhoto(1));
  EXPECT_EQ(Model.CurrentPhoto(), 0);
  EXPECT_EQ(Model.Photo().Picture.Width(), 800);
  EXPECT_DOUBLE_EQ(Model.State.EditScaleX, 1);
  ASSERT_EQ(Told.size(), 1u);
  EXPECT_TRUE(Told[0].contains("broken.png")) << Told[0].toStdString();
  // The failed move neither renders nor reports a photo change.
  EXPECT_EQ(Model.RenderCount(), renders);
  EXPECT_EQ(PhotoChanges, 0);
}

// The message about the unreadable photo runs an event loop, where the user's
// next click onto a good photo arrives: that move is carried out whole and
// the failed one does not undo it.
TEST_F(EditorModelTest, AMoveMadeWhileTheMessageAboutAnUnreadablePhotoIsShownStands) {
  Open();
  const std::string broken = Around.AddPhoto("broken.png", 300, 200);
  test::WriteBytes(broken, {'n', 'o', 't'});
  Around.AddPhoto("good.png", 300, 200);
  bool movedMeanwhile = false;
  // Tell moves to photo 2 while the failure is still being reported.
  Model.Tell = [&](const QString&) { movedMeanwhile = Model.MoveToPhoto(2); };

  EXPECT_FALSE(Model.MoveToPhoto(1));
  EXPECT_TRUE(movedMeanwhile);
  EXPECT_EQ(Model.CurrentPhoto(), 2);
  EXPECT_EQ(Model.Photo().Picture.Width(), 300);
  // Only the inner move counts as a change of photo.
  EXPECT_EQ(PhotoChanges, 1);
}

TEST_F(EditorModelTest, MovingToAnotherPhotoKeepsTheDesignAndRendersOnce) {
  Open();
  Around.AddPhoto("second.png", 300, 200);
  AddTextLayer();
  const int renders = Model.RenderCount();
  EXPECT_FALSE(Model.MoveToPhoto(0));  // already current: nothing is read again
  EXPECT_FALSE(Model.MoveToPhoto(2));  // beyond the list
  EXPECT_EQ(Model.RenderCount(), renders);

  // A real move keeps the layers and renders once, at the new photo's size.
  EXPECT_TRUE(Model.MoveToPhoto(1));
  EXPECT_EQ(Model.CurrentPhoto(), 1);
  EXPECT_EQ(Model.Composite().Width(), 300);
  EXPECT_EQ(Model.Layers.Count(), 1);
  EXPECT_EQ(Model.RenderCount(), renders + 1);
  EXPECT_EQ(PhotoChanges, 1);
}

TEST_F(EditorModelTest, ADragMovesThePendingTextByThePointersShareOfThePicture) {
  Open();
  const int renders = Model.RenderCount();
  Model.Press(Qt::LeftButton, {100, 100});
  // The pointer's offset becomes a share of the picture: 43 box pixels are 43 / (433 / 800) ≈ 79.4
  // photo pixels out of 800.
  Model.Move({143, 100}, true);
  EXPECT_NEAR(Model.Pending.Text.Block.CenterX, 0.5 + 43 / (433.0 / 800) / 800, 1e-12);  // +9.93 %
  EXPECT_DOUBLE_EQ(Model.Pending.Text.Block.CenterY, 0.5);
  Model.Release();
  EXPECT_EQ(Model.RenderCount(), renders + 2);  // the move, and the full-quality render on release

  Model.Pending.Text.TextAnchor = Anchor::Right;
  // The drag goes far to the left. The centre stops at −0.5, and dragging an anchored text frees
  // it.
  Drag({300, 100}, {-2000, 100});
  EXPECT_DOUBLE_EQ(Model.Pending.Text.Block.CenterX, -0.5);
  EXPECT_EQ(Model.Pending.Text.TextAnchor, Anchor::Free);
}

TEST_F(EditorModelTest, TheImageToolMovesItsOwnWatermarkWhateverLayerIsCurrent) {
  Open();
  AddTextLayer();
  // The image tool drags the pending image watermark, not the current text layer.
  Model.SelectTool(LayerKind::Image);
  Drag({100, 100}, {100, 200});
  const auto* text = LayerAs<TTextLayer>(Model.Layers[0]);
  EXPECT_DOUBLE_EQ(text->CenterY, 0.5);
  EXPECT_NEAR(Model.Pending.Image.Block.CenterY, 0.5 + 100 / (325.0 / 600) / 600, 1e-12);

  // A 600-pixel drag down stops with the centre at 1.1.
  Drag({100, 100}, {100, 700});
  EXPECT_DOUBLE_EQ(Model.Pending.Image.Block.CenterY, 1.1);
}

TEST_F(EditorModelTest, WithALayerOfItsKindCurrentTheToolMovesTheLayerAndItsPanelFollows) {
  Open();
  AddTextLayer();
  // The layer moves, and the pending text takes the same centre so the panel shows where the layer
  // is.
  Drag({100, 100}, {143, 100});
  const auto* text = LayerAs<TTextLayer>(Model.Layers[0]);
  EXPECT_NEAR(text->CenterX, 0.5 + 43 / (433.0 / 800) / 800, 1e-12);
  EXPECT_DOUBLE_EQ(Model.Pending.Text.Block.CenterX, text->CenterX);
}

TEST_F(EditorModelTest, TheCropRectangleMovesWholeAndStopsAtThePicturesEdge) {
  Open();
  Model.SelectTool(LayerKind::Crop);
  // Inside the 20-80 % rectangle, then on to the right in steps.
  Model.Move({216, 164}, false);
  EXPECT_EQ(Model.State.Pointer.Cursor, Qt::SizeAllCursor);
  Model.Press(Qt::LeftButton, {216, 164});
  // Five steps of 20 box pixels are 100 / (433 / 800) ≈ 185 photo pixels, about 23 % of the width.
  // That would carry Right past 100, so it stops there and Left follows to keep the width at 60 %.
  for (int x = 236; x <= 316; x += 20) Model.Move({x, 164}, true);
  Model.Release();
  const CropSettings& crop = Model.Pending.Crop;
  EXPECT_DOUBLE_EQ(crop.RightPercent, 100);
  EXPECT_DOUBLE_EQ(crop.RightPercent - crop.LeftPercent, 60);
  EXPECT_DOUBLE_EQ(crop.TopPercent, 20);
}

TEST_F(EditorModelTest, AGripHeldOnADownscaledPhotoMovesItsEdgesInThePhotosOwnPixels) {
  Around.AddPhoto("large.png", 1200, 900);
  Around.Selection.SelectOnly(1);
  Open();
  Model.SelectTool(LayerKind::Crop);
  CropSettings& crop = Model.Pending.Crop;
  crop.PercentMode = false;
  crop.LeftPx = 300, crop.TopPx = 300, crop.RightPx = 900, crop.BottomPx = 600;
  // The top-left corner is at working (200, 200), box (108, 110); 16 photo
  // pixels are 5.8 box pixels, so 3 outside still takes it.
  const PreviewLayout layout = Model.Layout();
  const QPoint corner = BoxPoint({200, 200}, layout);
  Model.Move(corner - QPoint(3, 3), false);
  EXPECT_EQ(Model.State.Pointer.Cursor, Qt::SizeFDiagCursor);
  Model.Press(Qt::LeftButton, corner - QPoint(3, 3));
  // Each step is rounded to whole photo pixels as it is written.
  int expected = 300;
  // Converts two box pixels to photo pixels: dividing by the preview scale gives working pixels,
  // and dividing again by EditScaleX gives photo pixels.
  const double step = 2 / layout.ScaleX / Model.State.EditScaleX;
  for (int x = -1; x <= 7; x += 2) {
    Model.Move(corner + QPoint(x, -3), true);
    // Rounds on each step, as the model does when it writes the edge, so the rounding adds up the
    // same way.
    expected = Round(expected + step);
  }
  EXPECT_EQ(crop.LeftPx, expected);
  // Held, the grip goes with the pointer wherever it goes.
  Model.Move(corner + QPoint(67, -3), true);
  // The move to 67 is 60 box pixels past the last step at 7.
  EXPECT_EQ(crop.LeftPx, Round(expected + 60 / layout.ScaleX / Model.State.EditScaleX));
  Model.Release();
  EXPECT_EQ(crop.TopPx, 300);
  EXPECT_EQ(crop.RightPx, 900);
  EXPECT_EQ(Model.State.Pointer.Grip, CropGrip::None);
}

TEST_F(EditorModelTest, APixelRectanglePushedPastTheLeftEdgeDoesNotMoveAtAll) {
  Open();
  Model.SelectTool(LayerKind::Crop);
  CropSettings& crop = Model.Pending.Crop;
  crop.PercentMode = false;
  // Left 10 leaves less room than a 20-box-pixel move to the left needs, which is about 37 photo
  // pixels.
  crop.LeftPx = 10, crop.TopPx = 100, crop.RightPx = 400, crop.BottomPx = 400;
  Model.Move({100, 100}, false);
  Model.Press(Qt::LeftButton, {100, 100});
  // The move would take Left below 0, so the whole move is dropped, including Top, even though Top
  // had room to move.
  Model.Move({80, 120}, true);
  EXPECT_EQ(crop.LeftPx, 10);
  EXPECT_EQ(crop.TopPx, 100);
  Model.Move({85, 120}, true);  // the dropped move was taken as handled: this one starts from (80, 120)
  EXPECT_EQ(crop.LeftPx, 10 + Round(5 / Model.Layout().ScaleX));
  Model.Release();
}

TEST_F(EditorModelTest, PanningScrollsTheViewWithoutRendering) {
  Around.Settings.Downscale = false;
  Around.AddPhoto("wide.png", 1000, 800);
  Around.Selection.SelectOnly(1);
  Open();
  // At true size the 1000 × 800 photo is larger than the box, so the view can pan.
  Model.ShowTrueSize();
  ASSERT_TRUE(Model.CanPan());
  Model.StartPan();
  EXPECT_EQ(Model.State.Pointer.Cursor, PanCursor);
  const int renders = Model.RenderCount();
  Model.Press(Qt::LeftButton, {200, 200});
  // Dragging by (−50, −30) scrolls the view by (50, 30).
  Model.Move({150, 170}, true);
  EXPECT_EQ(Model.State.View.Scroll, QPoint(50, 30));
  EXPECT_EQ(Model.RenderCount(), renders);
  Model.Release();
  EXPECT_EQ(Model.State.Pointer.Cursor, Qt::SizeAllCursor);
}

TEST_F(EditorModelTest, SwallowedPressesAndLostReleasesStartAndLeaveNoDrag) {
  Open();
  // One ignored press is pending. The next press uses it up and starts no drag.
  Around.IgnoreMouseDowns = 1;
  Model.Press(Qt::LeftButton, {100, 100});
  EXPECT_EQ(Around.IgnoreMouseDowns, 0);
  Model.Move({150, 100}, true);
  EXPECT_DOUBLE_EQ(Model.Pending.Text.Block.CenterX, 0.5);

  Model.Press(Qt::LeftButton, {100, 100});
  Model.Move({150, 100}, false);  // the release went to a message box
  EXPECT_FALSE(Model.State.Pointer.PointerDown);
  Model.Move({200, 100}, false);
  EXPECT_DOUBLE_EQ(Model.Pending.Text.Block.CenterX, 0.5);
}

TEST_F(EditorModelTest, ARenderThatFailsKeepsTheLastPictureAndIsToldOnce) {
  Open();
  const Surface before = Model.Composite();
  Model.Layers.Append(std::make_unique<TResizeLayer>(nullptr));
  // A 200000 × 200000 resize makes the render fail.
  Model.Pending.Resize.Size = {true, 200000, 200000};
  Model.Render();
  // The second failure in a row is not told again.
  Model.Render();
  EXPECT_EQ(Model.Composite(), before);
  ASSERT_EQ(Told.size(), 1u);
  EXPECT_TRUE(Told[0].startsWith("The design cannot be drawn")) << Told[0].toStdString();

  // A successful render lets the next failure be told again.
  Model.Pending.Resize.Size = {true, 400, 300};
  Model.Render();
  EXPECT_EQ(Model.Composite().Width(), 400);
  Model.Pending.Resize.Size = {true, 200000, 200000};
  Model.Render();
  EXPECT_EQ(Told.size(), 2u);  // failing again after a success is told again
}

TEST_F(EditorModelTest, OnlyTheFirstLayerOfAKindComesFromThePanel) {
  Open();
  AddTextLayer();
  // The second AddTextLayer adds nothing, which leaves one layer of the kind as the current layer.
  AddTextLayer();
  EXPECT_EQ(Model.Counts()[LayerKind::Text], 1);
  EXPECT_EQ(Model.State.CurrentLayer, 0);
  // A layer of the kind takes the pending watermark's place.
  Model.Pending.Text.Lines = {u"Pending only"};
  // Lines set on the pending settings after the layer exists do not reach the layer.
  Model.Render();
  EXPECT_EQ(LayerAs<TTextLayer>(Model.Layers[0])->Lines, std::vector<std::u16string>{u"Click to Input Text!"});
}

TEST_F(EditorModelTest, AnAnchoredTextIsHeldAgainstItsEdgeAtEveryRender) {
  Open();
  Model.Pending.Text.TextAnchor = Anchor::Right;
  // The render measures the text and moves its centre so the text's right edge lies on the
  // picture's right edge: centre = (800 − WidthPx / 2) / 800.
  Model.Render();
  const TextSettings& text = Model.Pending.Text;
  ASSERT_GT(text.WidthPx, 0);
  EXPECT_DOUBLE_EQ(text.Block.CenterX, (800 - text.WidthPx / 2.0) / 800);
  EXPECT_DOUBLE_EQ(text.Block.CenterY, 0.5);
}

}  // namespace
}  // namespace stampora
