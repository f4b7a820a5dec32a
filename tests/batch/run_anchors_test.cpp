/*
 * Checks how the anchors of a run are chosen: AnchorsOfCurrentLayer puts the editor's current
 * layer into the text or image slot by its kind, with that kind's anchor, and AnchorsOfLastLayers
 * takes the last layer of each kind in a list.
 */
#include "batch/run_anchors.h"

#include <gtest/gtest.h>

#include "engine/layers/image_layer.h"
#include "engine/layers/text_layer.h"

namespace stampora {
namespace {

class RunAnchorsTest : public testing::Test {
 protected:
  // The order text, image, text makes the last text layer differ from the first.
  RunAnchorsTest() {
    FirstText = &Design.Append(std::make_unique<TTextLayer>(nullptr, std::vector<std::u16string>{u"a"}, TextBlock{}));
    Image = &Design.Append(std::make_unique<TImageLayer>(nullptr, Surface(1, 1), Surface(1, 1)));
    LastText = &Design.Append(std::make_unique<TTextLayer>(nullptr, std::vector<std::u16string>{u"b"}, TextBlock{}));
  }

  LayerList Design;
  const TLayer* FirstText;
  const TLayer* Image;
  const TLayer* LastText;
};

// A Free anchor leaves the slot empty, a null layer leaves both slots empty, and the anchor of the
// other kind is ignored.
TEST_F(RunAnchorsTest, TheEditorsAnchorsHoldTheCurrentLayerOfTheirKind) {
  const struct {
    const TLayer* Current;
    Anchor Text, Image;
    AnchoredLayer ExpectedText, ExpectedImage;
  } cases[] = {
      {FirstText, Anchor::Bottom, Anchor::Top, {FirstText, Anchor::Bottom}, {}},
      {Image, Anchor::Bottom, Anchor::TopLeft, {}, {Image, Anchor::TopLeft}},
      {FirstText, Anchor::Free, Anchor::Top, {}, {}},
      {nullptr, Anchor::Right, Anchor::Right, {}, {}},
  };
  for (const auto& c : cases) {
    const RunAnchors anchors = AnchorsOfCurrentLayer(c.Current, c.Text, c.Image);
    EXPECT_EQ(anchors.Text.Layer, c.ExpectedText.Layer);
    EXPECT_EQ(anchors.Text.Where, c.ExpectedText.Where);
    EXPECT_EQ(anchors.Image.Layer, c.ExpectedImage.Layer);
    EXPECT_EQ(anchors.Image.Where, c.ExpectedImage.Where);
  }
}

TEST_F(RunAnchorsTest, TheRunnersAnchorsHoldTheLastLayerOfEachKind) {
  // Each slot takes the anchor passed for its kind.
  const RunAnchors anchors = AnchorsOfLastLayers(Design, Anchor::BottomRight, Anchor::Center);
  EXPECT_EQ(anchors.Text.Layer, LastText);
  EXPECT_EQ(anchors.Text.Where, Anchor::BottomRight);
  EXPECT_EQ(anchors.Image.Layer, Image);
  EXPECT_EQ(anchors.Image.Where, Anchor::Center);
  // An empty list gives null layers.
  EXPECT_EQ(AnchorsOfLastLayers(LayerList{}, Anchor::Top, Anchor::Top).Text.Layer, nullptr);
}

}  // namespace
}  // namespace stampora
