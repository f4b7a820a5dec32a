/*
 * Tests the two caption lines the layer list shows for each layer kind. CaptionOf builds them from
 * a layer and a CaptionFacts that gives the composite size, the edit scale and the full size. Crop
 * and resize captions give the size before, followed by "-->", on the first line and the size
 * after on the second. The frame caption names its enabled parts, text joins its lines, rename has
 * a fixed caption and an image layer has none.
 */
#include "editor/layer_captions.h"

#include <gtest/gtest.h>

#include "engine/layers/layer_kinds.h"
#include "tests/support/qt_printing.h"

namespace stampora {
namespace {

// The full size is the composite divided by the edit scale and rounded. For example, 800x600 at
// scale 0.5 gives 1600x1200, and at the default scale 1 it equals the composite.
CaptionFacts FactsFor(QSize composite, double scale = 1) {
  CaptionFacts facts;
  facts.Composite = composite;
  facts.EditScaleX = facts.EditScaleY = scale;
  facts.FullSize = QSize(qRound(composite.width() / scale), qRound(composite.height() / scale));
  return facts;
}

TEST(LayerCaptionsTest, CropShowsThePhotoAndTheCropInThePhotosOwnPixels) {
  TCropLayer crop(nullptr, CropEdges{});
  crop.PercentMode = 1;
  // In percent mode, 1001 x (80-20)% = 600.6 rounds to 601 and 480 x 60% = 288. At scale 0.5 the
  // percentages apply to the 1600x1200 full size, giving 800x600. The third case shows that edges
  // given in reverse order still give 60%, so 480x360.
  const struct {
    QSize Composite;
    double Scale;
    double Left, Top, Right, Bottom;
    const char* First;
    const char* Second;
  } cases[] = {
      {{1001, 480}, 1, 20, 20, 80, 80, "1001x480 -->", "601x288"},
      {{800, 600}, 0.5, 10, 0, 60, 50, "1600x1200 -->", "800x600"},
      {{800, 600}, 1, 80, 80, 20, 20, "800x600 -->", "480x360"},  // edges the wrong way round
  };
  for (const auto& c : cases) {
    crop.LeftPercent = c.Left, crop.TopPercent = c.Top, crop.RightPercent = c.Right, crop.BottomPercent = c.Bottom;
    const LayerCaption caption = CaptionOf(crop, FactsFor(c.Composite, c.Scale));
    EXPECT_EQ(caption.First, c.First);
    EXPECT_EQ(caption.Second, c.Second);
  }
  // In pixel mode the distances between edges are used whatever their order: |100-300| = 200 and
  // |70-10| = 60.
  crop.PercentMode = 0;
  crop.LeftPx = 300, crop.TopPx = 10, crop.RightPx = 100, crop.BottomPx = 70;
  EXPECT_EQ(CaptionOf(crop, FactsFor({640, 480})).Second, "200x60");
}

TEST(LayerCaptionsTest, FrameNamesItsPartsInOrder) {
  TFrameLayer frame(nullptr, FrameResources{});
  const struct {
    bool Texture, Pattern, Outer;
    const char* Caption;
  } cases[] = {{true, true, true, "Texture Pattern Outer Line"},
               {false, true, false, "Pattern "},
               {true, false, true, "Texture Outer Line"},
               {false, false, false, ""}};
  for (const auto& c : cases) {
    frame.TextureOn = c.Texture, frame.PatternOn = c.Pattern, frame.OuterLineOn = c.Outer;
    EXPECT_EQ(CaptionOf(frame, {}).First, c.Caption);
  }
}

TEST(LayerCaptionsTest, ResizeShowsThePanelsSizesOrQuestionMarks) {
  TResizeLayer resize(nullptr);
  // The caption ignores the layer's own 10x10 target and shows the panel's size from facts.Resize.
  // With PixelMode off it shows question marks instead.
  resize.TargetWidth = 10, resize.TargetHeight = 10;  // what the panel says counts
  CaptionFacts facts = FactsFor({800, 600}, 0.5);
  facts.Resize.Width = 640;
  facts.Resize.Height = 480;
  EXPECT_EQ(CaptionOf(resize, facts).First, "1600x1200 -->");
  EXPECT_EQ(CaptionOf(resize, facts).Second, "640x480");
  facts.Resize.PixelMode = false;
  EXPECT_EQ(CaptionOf(resize, facts).Second, "??? x ???");
}

TEST(LayerCaptionsTest, TextShowsItsLinesInTheCodePageRenameItsName) {
  TTextLayer text(nullptr, {u"Caf\u00e9 \u2605", u"second"}, TextBlock{});
  // The lines are joined by a space. The é survives, but the star becomes "?".
  EXPECT_EQ(CaptionOf(text, {}).First, QString::fromUtf8("Café ? second"));
  TNameLayer rename(nullptr);
  EXPECT_EQ(CaptionOf(rename, {}).First, "Rename...");
  TImageLayer image(nullptr, Surface(4, 4), Surface(4, 4));
  EXPECT_TRUE(CaptionOf(image, {}).First.isEmpty());
}

}  // namespace
}  // namespace stampora
