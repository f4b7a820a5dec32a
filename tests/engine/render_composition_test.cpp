/*
 * Tests RenderComposition, which builds a composite from a working picture, a layer list and the
 * state held in a TestHost. The helpers make red text settings, one-line text layers and
 * pixel-crop layers, and count the pixels of one exact colour. Each test sets flags on
 * host.Composition (ShowPending, LoadGuard, BatchRunning, MouseHeld, the edit scale) and then
 * checks the composite, the returned flag and what the host recorded, such as text sizes and crop
 * rectangles. Several tests call RenderComposition again on the same layers and composite, so each
 * later call sees the settings changed before it.
 */
#include "engine/render_composition.h"

#include <gtest/gtest.h>

#include "engine/layers/crop_layer.h"
#include "engine/layers/frame_layer.h"
#include "engine/layers/layer_kinds.h"
#include "engine/layers/text_layer.h"
#include "tests/support/test_host.h"

namespace stampora {
namespace {

using test::CountNot;
using test::Filled;
using test::KnownFont;
using test::TestHost;

// Fully opaque, centred, 30-pixel red text settings, used both for pending text and for the layers
// built by TextLayer.
TextBlock RedText() {
  TextBlock s;
  s.Alpha = 255;
  s.CenterX = s.CenterY = 0.5;
  s.AlignLeft = 1;
  s.FontHeight = 30;
  s.RowSpacing = 30;
  s.FontColor = MakeColour(255, 0, 0);
  return s;
}

// One line reading "Layer" in KnownFont, centred vertically at 0.5, with only the horizontal
// centre and the colour chosen by the caller.
std::unique_ptr<TTextLayer> TextLayer(double centerX, Colour colour = MakeColour(255, 0, 0)) {
  TextBlock s = RedText();
  s.CenterX = centerX;
  s.FontColor = colour;
  auto layer = std::make_unique<TTextLayer>(nullptr, std::vector<std::u16string>{u"Layer"}, s);
  layer->FontName = KnownFont;
  return layer;
}

// Pixels exactly equal to colour, found as all pixels minus those that differ: a 300 × 100 picture
// with 29 950 differing pixels gives 50.
int CountColour(const Surface& picture, Colour colour) {
  return picture.Width() * picture.Height() - CountNot(picture, colour);
}

// Pending text with one empty line and no layers must still report success and leave the composite
// equal to the working picture.
TEST(RenderCompositionTest, AnEmptyDesignWithAnEmptyMemoGivesTheWorkingPicture) {
  TestHost host;
  host.Composition.ShowPending[0] = true;
  host.Text = PendingText{{u""}, KnownFont, RedText()};
  const Surface working = Filled(60, 40, MakeColour(9, 9, 9));
  LayerList layers;
  Surface composite;
  EXPECT_TRUE(RenderComposition(working, layers, host, composite));
  EXPECT_EQ(composite, working);
}

// Both refusals return false and leave the earlier 5 × 5 white composite untouched.
TEST(RenderCompositionTest, TheLoadGuardAndAnEmptyPictureKeepThePreviousComposite) {
  TestHost host;
  LayerList layers;
  Surface composite = Filled(5, 5, White);
  host.Composition.LoadGuard = true;
  EXPECT_FALSE(RenderComposition(Filled(60, 40, Black), layers, host, composite));
  host.Composition.LoadGuard = false;
  EXPECT_FALSE(RenderComposition(Surface(), layers, host, composite));
  EXPECT_EQ(composite, Filled(5, 5, White));
}

TEST(RenderCompositionTest, LayersApplyInOrderAndInvisibleOnesAreSkipped) {
  TestHost host;
  LayerList layers;
  layers.Append(TextLayer(0.5, MakeColour(255, 0, 0)));
  layers.Append(TextLayer(0.5, MakeColour(0, 0, 255)));
  const Surface working = Filled(300, 100, White);
  Surface composite;
  // Both layers share one centre, so the later blue text covers every red pixel of the earlier
  // one.
  RenderComposition(working, layers, host, composite);
  // The blue text lies exactly over the red one: blue blended over red stops at 254.
  EXPECT_EQ(CountColour(composite, MakeColour(255, 0, 0)), 0);
  EXPECT_GT(CountColour(composite, MakeColour(0, 0, 254)), 50);

  // Hiding the later layer brings the red text back; hiding both must give the working picture
  // unchanged.
  layers[1].Visible = 0;
  RenderComposition(working, layers, host, composite);
  EXPECT_GT(CountColour(composite, MakeColour(255, 0, 0)), 50);
  EXPECT_EQ(CountColour(composite, MakeColour(0, 0, 255)), 0);
  layers[0].Visible = 0;
  RenderComposition(working, layers, host, composite);
  EXPECT_EQ(composite, working);
}

// The pending text is green so that it can be told apart from the red text layer added later.
TEST(RenderCompositionTest, ThePendingTextIsDrawnOnlyWhileNoTextLayerExistsAndNeverInABatch) {
  TestHost host;
  host.Composition.ShowPending[static_cast<int>(LayerKind::Text)] = true;
  host.Text = PendingText{{u"Pending"}, KnownFont, RedText()};
  host.Text->Settings.FontColor = MakeColour(0, 255, 0);
  const Surface working = Filled(300, 100, White);
  LayerList layers;
  Surface composite;
  RenderComposition(working, layers, host, composite);
  EXPECT_GT(CountColour(composite, MakeColour(0, 255, 0)), 50);
  EXPECT_FALSE(host.TextSizes.empty());  // its size went to the editor

  // A running batch suppresses the pending text, so the composite equals the working picture.
  host.Composition.BatchRunning = true;
  RenderComposition(working, layers, host, composite);
  EXPECT_EQ(composite, working);

  host.Composition.BatchRunning = false;
  // Once a text layer exists, it is drawn and the pending text is not.
  layers.Append(TextLayer(0.5));
  RenderComposition(working, layers, host, composite);
  EXPECT_EQ(CountColour(composite, MakeColour(0, 255, 0)), 0);
  EXPECT_GT(CountColour(composite, MakeColour(255, 0, 0)), 50);
}

// RenderComposition copies the edit scale into each layer, points its Target at the composite and
// sets FastMode to 1 only while the mouse is held.
TEST(RenderCompositionTest, LayersGetTheEditScaleAndTheFastFlag) {
  TestHost host;
  host.Composition.EditScaleX = host.Composition.EditScaleY = 0.5;
  LayerList layers;
  layers.Append(TextLayer(0.5));
  Surface composite;
  RenderComposition(Filled(300, 100, White), layers, host, composite);
  const auto& layer = dynamic_cast<const TTextLayer&>(layers[0]);
  EXPECT_EQ(layer.ScaleX, 0.5);
  EXPECT_EQ(layer.FastMode, 0);
  EXPECT_EQ(layer.Target, &composite);
  host.Composition.MouseHeld = true;
  RenderComposition(Filled(300, 100, White), layers, host, composite);
  EXPECT_EQ(layer.FastMode, 1);
}

// The pending crop is given in percent: 20 % and 80 % of 1000 × 500 give 200, 100, 800 and 400;
// the rectangle goes to the host while the picture stays uncut.
TEST(RenderCompositionTest, ThePendingCropIsShownNotCut) {
  TestHost host;
  host.Composition.ShowPending[static_cast<int>(LayerKind::Crop)] = true;
  host.Crop = PendingCrop{true, 20, 20, 80, 80};
  LayerList layers;
  Surface composite;
  const Surface working = Filled(1000, 500, White);
  RenderComposition(working, layers, host, composite);
  EXPECT_EQ(composite, working);
  ASSERT_EQ(host.CropRectangles.size(), 1u);
  EXPECT_EQ(host.CropRectangles[0], (CropRectangle{200, 100, 800, 400}));
}

TEST(RenderCompositionTest, PendingCropRectangleInPixelsFollowsTheEditScale) {
  PendingCrop pixels;
  pixels.LeftPx = 101;
  pixels.TopPx = 50;
  pixels.RightPx = 801;
  pixels.BottomPx = 451;
  EXPECT_EQ(PendingCropRectangle(pixels, 400, 300, 1, 1), (CropRectangle{101, 50, 801, 451}));
  EXPECT_EQ(PendingCropRectangle(pixels, 400, 300, 0.5, 0.25), (CropRectangle{50, 12, 400, 113}));
}

// A crop layer whose edges are pixel positions: edges 10, 10, 30, 20 leave a 20 × 10 picture.
std::unique_ptr<TCropLayer> PixelCrop(int left, int top, int right, int bottom) {
  auto crop = std::make_unique<TCropLayer>(nullptr, CropEdges{left, top, right, bottom});
  crop->PixelMode = 1;
  return crop;
}

// Output mode: crop layers cut, as the batch run sets them to.
void ApplyCrops(LayerList& layers) {
  for (const auto& layer : layers) {
    if (auto* crop = LayerAs<TCropLayer>(*layer)) crop->ApplyCrop = 1;
  }
}

// Only the last visible crop cuts: 30 − 10 by 20 − 10 gives 20 × 10, and after the move the 0, 0,
// 50, 40 crop is last and gives width 50.
TEST(RenderCompositionTest, OnlyTheLastCropLayerCutsAndAlwaysLast) {
  TestHost host;
  host.Composition.BatchRunning = true;
  LayerList layers;
  layers.Append(PixelCrop(0, 0, 50, 40));
  layers.Append(PixelCrop(10, 10, 30, 20));
  ApplyCrops(layers);
  Surface composite;
  RenderComposition(Filled(100, 80, White), layers, host, composite);
  EXPECT_EQ(composite.Width(), 20);
  EXPECT_EQ(composite.Height(), 10);

  layers.Move(1, 0);  // the other one is now the later one
  RenderComposition(Filled(100, 80, White), layers, host, composite);
  EXPECT_EQ(composite.Width(), 50);

  // Once the last crop is hidden the earlier crop does not take its place, so the full 100 pixels
  // remain.
  layers[1].Visible = 0;  // an invisible crop does not cut, and the earlier one stays out
  RenderComposition(Filled(100, 80, White), layers, host, composite);
  EXPECT_EQ(composite.Width(), 100);
}

// Without ApplyCrop the crop layer only marks the picture, so its width stays 100.
TEST(RenderCompositionTest, ThePreviewLeavesThePictureUncut) {
  TestHost host;
  LayerList layers;
  layers.Append(PixelCrop(10, 10, 30, 20));
  Surface composite;
  RenderComposition(Filled(100, 80, White), layers, host, composite);
  EXPECT_EQ(composite.Width(), 100);
}

// The crop is appended before the frame, yet it cuts the 120-pixel framed picture to 110 × 90, so
// crops run after the other layers.
TEST(RenderCompositionTest, ACropAppliesAfterAFrameThatEnlargesThePicture) {
  TestHost host;
  host.Composition.BatchRunning = true;
  LayerList layers;
  layers.Append(PixelCrop(0, 0, 110, 90));
  auto frame = std::make_unique<TFrameLayer>(nullptr, FrameResources{});
  frame->OuterLineOn = 1;
  frame->OuterWidth = 10;
  frame->LineWidth = 1;
  layers.Append(std::move(frame));
  Surface composite;
  RenderComposition(Filled(100, 80, White), layers, host, composite);
  EXPECT_EQ(composite.Width(), 120);  // preview: only the frame
  // The batch flag was already set, yet nothing was cut until ApplyCrop was set.
  ApplyCrops(layers);
  RenderComposition(Filled(100, 80, White), layers, host, composite);
  EXPECT_EQ(composite.Width(), 110);  // the crop cut the enlarged picture
  EXPECT_EQ(composite.Height(), 90);
}

// Every filter name, including an unknown one, must still give the requested 40 × 30 size.
TEST(RenderCompositionTest, ThePendingResizeFollowsTheFilterText) {
  TestHost host;
  host.Composition.ShowPending[static_cast<int>(LayerKind::Resize)] = true;
  host.Resize.Width = 40;
  host.Resize.Height = 30;
  LayerList layers;
  Surface composite;
  for (const char* filter : {"Smooth", "Sharpen", "Sawtooth", "anything"}) {
    host.ResizeFilterText = filter;
    RenderComposition(Filled(100, 80, White), layers, host, composite);
    EXPECT_EQ(composite.Width(), 40) << filter;
    EXPECT_EQ(composite.Height(), 30) << filter;
  }
}

}  // namespace
}  // namespace stampora
