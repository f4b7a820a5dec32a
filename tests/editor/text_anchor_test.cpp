// The anchor holds what is being drawn, in the same render: the pending text
// and the layer the panels edit, never the other text layers.
#include <gtest/gtest.h>

#include "editor/editor_model.h"
#include "editor/pending_layers.h"
#include "engine/layers/layer_kinds.h"
#include "engine/layers/text_layer.h"
#include "tests/editor/editor_fixtures.h"

namespace stampora {
namespace {

class TextAnchorTest : public testing::Test {
 protected:
  TextAnchorTest() { EXPECT_TRUE(Model.LoadWorkingPhoto()); }

  // The rightmost column the render changed.
  int RightmostChange() const {
    const Surface& picture = Model.Photo().Picture;
    const Surface& composite = Model.Composite();
    int rightmost = -1;
    for (int y = 0; y < composite.Height(); ++y)
      for (int x = rightmost + 1; x < composite.Width(); ++x)
        if (composite.PixelAt(x, y) != picture.PixelAt(x, y)) rightmost = x;
    return rightmost;
  }

  TTextLayer& AddTextLayer(std::u16string line, double centreX) {
    Model.Pending.Text.Lines = {std::move(line)};
    Model.Pending.Text.Block.CenterX = centreX;
    auto layer = LayerFromPending(LayerKind::Text, Model.Pending, nullptr);
    TTextLayer& added = *LayerAs<TTextLayer>(*layer);
    Model.Layers.Append(std::move(layer));
    return added;
  }

  test::EditorSurroundings Around;
  const std::string Photo = Around.AddPhoto("photo.png", 800, 600);
  EditorModel Model{Around.Links(), {433, 330}};
};

TEST_F(TextAnchorTest, AGrowingPendingTextStaysOnItsEdgeInTheSameRender) {
  TextSettings& text = Model.Pending.Text;
  text.TextAnchor = Anchor::Right;
  text.Lines = {u"Short"};
  Model.Render();
  const int shortWidth = text.WidthPx;
  text.Lines = {u"A much longer line of watermark text"};
  Model.Render();
  ASSERT_GT(text.WidthPx, shortWidth);
  EXPECT_DOUBLE_EQ(text.Block.CenterX, (800 - text.WidthPx / 2.0) / 800);
  // The box reaches the edge; the glyphs end a few pixels inside it.
  EXPECT_GT(RightmostChange(), 800 - 12);
  EXPECT_LT(RightmostChange(), 800);
}

TEST_F(TextAnchorTest, OnlyTheCurrentTextLayerFollowsTheAnchor) {
  TTextLayer& other = AddTextLayer(u"Other, a rather wide line", 0.3);
  TTextLayer& current = AddTextLayer(u"Current", 0.4);
  Model.SetCurrentLayer(1);
  Model.Pending.Text.TextAnchor = Anchor::Left;
  Model.Render();
  EXPECT_DOUBLE_EQ(other.CenterX, 0.3);
  EXPECT_DOUBLE_EQ(current.CenterX, current.BoxWidth / 2.0 / 800);
  EXPECT_EQ(Model.Pending.Text.WidthPx, current.BoxWidth);  // the measured size is the current layer's
  EXPECT_DOUBLE_EQ(Model.Pending.Text.Block.CenterX, current.CenterX);
}

}  // namespace
}  // namespace stampora
