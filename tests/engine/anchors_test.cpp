/*
 * Checks where anchored layers are placed. AnchoredCentre turns an anchor, a layer size and a
 * picture size into a centre given as fractions of the picture. The clamp helpers hold text and
 * image centres to their ranges. SnapToAnchor applies both to a layer through its target surface.
 */
#include "engine/anchors.h"

#include <gtest/gtest.h>

#include "engine/layers/frame_layer.h"
#include "engine/layers/image_layer.h"
#include "engine/layers/text_layer.h"

namespace stampora {
namespace {

TEST(AnchorsTest, AnAnchoredWatermarkTouchesItsEdgesWithExactHalves) {
  struct Case {
    Anchor Where;
    int Width, Height;
    Centre Expected;
  };
  // A centre is the layer's middle divided by the picture size, with no rounding. BottomLeft with
  // 201 × 51 puts x at 201 / 2 = 100.5 and y at 600 − 25.5 = 574.5.
  const Case cases[] = {
      {Anchor::Right, 200, 50, {700.0 / 800, 0.5}},
      {Anchor::BottomLeft, 201, 51, {100.5 / 800, 574.5 / 600}},
      {Anchor::TopRight, 200, 50, {700.0 / 800, 25.0 / 600}},
      {Anchor::Top, 200, 50, {0.5, 25.0 / 600}},
      {Anchor::Center, 200, 50, {0.5, 0.5}},
      {Anchor::TopLeft, 0, 0, {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnchoredCentre(c.Where, c.Width, c.Height, 800, 600), c.Expected) << static_cast<int>(c.Where);
  }
  // Free gives no centre, and neither does a picture of zero width.
  EXPECT_EQ(AnchoredCentre(Anchor::Free, 200, 50, 800, 600), std::nullopt);
  EXPECT_EQ(AnchoredCentre(Anchor::Right, 200, 50, 0, 600), std::nullopt);
}

TEST(AnchorsTest, PositionsStayWithinTheirRanges) {
  // Text centres are held to [−0.5, 1.5] and image centres to the narrower [−0.1, 1.1].
  EXPECT_DOUBLE_EQ(ClampTextPosition(-0.7), -0.5);
  EXPECT_DOUBLE_EQ(ClampTextPosition(2), 1.5);
  EXPECT_DOUBLE_EQ(ClampTextPosition(0.3), 0.3);
  EXPECT_DOUBLE_EQ(ClampImagePosition(-0.2), -0.1);
  EXPECT_DOUBLE_EQ(ClampImagePosition(1.2), 1.1);
}

// The layer being drawn goes to its anchor on its own target, cut to the
// range of its kind; anything else is left as it was.
TEST(AnchorsTest, ALayerSnapsToItsAnchorOnItsOwnTarget) {
  Surface wide(800, 600), small(100, 100);
  TTextLayer text(&wide, {u"x"}, TextBlock{});
  ASSERT_TRUE(SnapToAnchor(text, Anchor::BottomRight, 200, 50));
  EXPECT_DOUBLE_EQ(text.CenterX, 700.0 / 800);
  EXPECT_DOUBLE_EQ(text.CenterY, 575.0 / 600);

  text.Target = &small;  // wider than the picture: cut to -50 %
  // Left puts the centre at 300 / 2 = 150 of 100, that is 1.5, just inside the text range. Right
  // gives 100 − 150 = −50, that is −0.5.
  ASSERT_TRUE(SnapToAnchor(text, Anchor::Left, 300, 10));
  EXPECT_DOUBLE_EQ(text.CenterX, 1.5);
  ASSERT_TRUE(SnapToAnchor(text, Anchor::Right, 300, 10));
  EXPECT_DOUBLE_EQ(text.CenterX, -0.5);

  TImageLayer image(&small, Surface(1, 1), Surface(1, 1));
  // The same −0.5 is cut to −0.1 for an image layer, while the vertical centre for a Right anchor
  // stays at 0.5.
  ASSERT_TRUE(SnapToAnchor(image, Anchor::Right, 300, 10));
  EXPECT_DOUBLE_EQ(image.CenterX, -0.1);
  EXPECT_DOUBLE_EQ(image.CenterY, 0.5);

  image.CenterX = 0.3;
  // A Free anchor, a null target and a frame layer each return false, and the earlier CenterX of
  // 0.3 is left as it was.
  EXPECT_FALSE(SnapToAnchor(image, Anchor::Free, 10, 10));
  image.Target = nullptr;
  EXPECT_FALSE(SnapToAnchor(image, Anchor::Top, 10, 10));
  EXPECT_DOUBLE_EQ(image.CenterX, 0.3);
  TFrameLayer frame(&wide, FrameResources{});
  EXPECT_FALSE(SnapToAnchor(frame, Anchor::Top, 10, 10));
}

}  // namespace
}  // namespace stampora
