/*
 * Checks the frame layer, which can draw up to three parts onto a picture. The first is outer
 * lines with an optional added border. The second is a texture band in one of three shapes, with
 * an inner line. The third is a pattern that is blended over the picture and may shift it. Each
 * test builds a layer with Frame, switches on what it checks, and renders through SetTarget and
 * Render with a TestHost; the host's picture source holds the texture and pattern files, and its
 * warning list records what could not be read. Expected colours come from Over, and rings are
 * checked with RingIs.
 */
#include "engine/layers/frame_layer.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "engine/blend.h"
#include "tests/support/test_host.h"

namespace stampora {
namespace {

using test::Coded;
using test::CountNot;
using test::Filled;
using test::TestHost;

constexpr Colour Grey = MakeColour(100, 100, 100);
constexpr Colour Line1 = MakeColour(255, 128, 64);
constexpr Colour Line2 = MakeColour(255, 255, 0);
constexpr Colour Line3 = MakeColour(128, 0, 64);
constexpr Colour BorderColour = MakeColour(0, 0, 200);
constexpr Colour TextureColour = MakeColour(30, 220, 140);
constexpr Colour InnerLineColour = MakeColour(240, 240, 10);
constexpr Colour PatternColour = MakeColour(200, 10, 60);
constexpr Colour ShiftColour = MakeColour(5, 250, 5);

// The colour blended fully over another: each channel comes to within a step.
Colour Over(Colour under, Colour colour) {
  // Each channel takes the same step as BlendThroughMask at mask 255 and opacity 255, so a full
  // blend can stop short of the source. Grey 100 under 255 ends at 100 + floor(155 × 255 / 256) =
  // 254.
  const auto channel = [](int t, int s) { return t + WeightedDelta(255, s - t); };
  return MakeColour(channel(RedOf(under), RedOf(colour)), channel(GreenOf(under), GreenOf(colour)),
                    channel(BlueOf(under), BlueOf(colour)));
}

// Whether every pixel of the one-pixel ring this far in has the colour.
bool RingIs(const Surface& picture, int inset, Colour colour) {
  // When the inset passes the middle the loops run short or not at all, which is why the
  // outer-line range test checks an inner ring only when it lies inside the picture.
  const int right = picture.Width() - 1 - inset, bottom = picture.Height() - 1 - inset;
  for (int x = inset; x <= right; ++x) {
    if (picture.PixelAt(x, inset) != colour || picture.PixelAt(x, bottom) != colour) return false;
  }
  for (int y = inset; y <= bottom; ++y) {
    if (picture.PixelAt(inset, y) != colour || picture.PixelAt(right, y) != colour) return false;
  }
  return true;
}

// A frame with every part off; tests switch on what they look at.
std::unique_ptr<TFrameLayer> Frame(const FrameResources& resources = {}) {
  auto layer = std::make_unique<TFrameLayer>(nullptr, resources);
  // TextureBackColor is the colour of an added border, as the outer-line tests expect between the
  // lines and the picture.
  layer->TextureBackColor = BorderColour;
  layer->LineColor1 = Line1;
  layer->LineColor2 = Line2;
  layer->LineColor3 = Line3;
  layer->TexturePath = "texture.png";
  layer->TextureSize = 10;
  layer->InnerLineColor = InnerLineColour;
  layer->FrameAlpha = 255;
  layer->PatternPath = "pattern.vek";
  layer->PatternId = 0;
  layer->PatternBackColor = ShiftColour;
  // 100 is full pattern opacity, as the coverage test shows.
  layer->PatternOpacity = 100;
  layer->LowQuality = 1;
  return layer;
}

std::unique_ptr<TFrameLayer> OuterLines(int lineWidth, int outerWidth) {
  auto layer = Frame();
  layer->OuterLineOn = 1;
  layer->LineWidth = lineWidth;
  layer->OuterWidth = outerWidth;
  return layer;
}

std::unique_ptr<TFrameLayer> TextureBand(FrameShape shape, int size, bool innerLine, int innerLineWidth) {
  auto layer = Frame();
  layer->TextureOn = 1;
  layer->Shape = static_cast<Int>(shape);
  layer->TextureSize = size;
  layer->InnerLineOn = innerLine;
  layer->InnerLineWidth = innerLineWidth;
  return layer;
}

// A pattern of one colour whose alpha is opaque on its left half only.
PatternPicture HalfOpaquePattern(Colour colour) {
  // A new surface is black, so the alpha starts clear and only its 20 left columns are made
  // opaque.
  PatternPicture pattern{Filled(40, 20, colour), Surface(40, 20)};
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) pattern.Alpha.SetPixel(x, y, White);
  return pattern;
}

class FrameLayerTest : public testing::Test {
 protected:
  // Every test can switch the texture on with the path Frame sets; the missing-texture test uses
  // other paths.
  FrameLayerTest() { host.PictureFiles.Textures["texture.png"] = Filled(8, 8, TextureColour); }

  Surface Rendered(TFrameLayer& layer, Surface picture, double scaleX = 1, double scaleY = 1) {
    layer.SetTarget(picture, false, scaleX, scaleY, host);
    layer.Render();
    return picture;
  }

  // The same host serves every render in a test, so its warnings and pattern loads add up across
  // renders.
  TestHost host;
};

TEST_F(FrameLayerTest, OuterLinesOnAnAddedBorder) {
  // A border of 10 on each side turns 640 × 480 into 660 × 500. A line width of 3 gives one ring
  // per line colour from the edge in, and the rest of the border is TextureBackColor. Only the
  // added pixels may differ from grey.
  const Surface framed = Rendered(*OuterLines(3, 10), Filled(640, 480, Grey));
  ASSERT_EQ(framed.Width(), 660);
  ASSERT_EQ(framed.Height(), 500);
  EXPECT_TRUE(RingIs(framed, 0, Line1));
  EXPECT_TRUE(RingIs(framed, 1, Line2));
  EXPECT_TRUE(RingIs(framed, 2, Line3));
  for (int inset = 3; inset < 10; ++inset) EXPECT_TRUE(RingIs(framed, inset, BorderColour)) << inset;
  EXPECT_EQ(CountNot(framed, Grey), 660 * 500 - 640 * 480);
}

TEST_F(FrameLayerTest, NegativeOuterWidthDrawsTheLinesInside) {
  // A negative border adds nothing and draws the lines from 5 pixels inside the edge, over the
  // picture; rings 4 and 8 stay grey.
  const Surface framed = Rendered(*OuterLines(3, -5), Filled(100, 80, Grey));
  ASSERT_EQ(framed.Width(), 100);
  ASSERT_EQ(framed.Height(), 80);
  EXPECT_TRUE(RingIs(framed, 4, Grey));
  EXPECT_TRUE(RingIs(framed, 5, Line1));
  EXPECT_TRUE(RingIs(framed, 6, Line2));
  EXPECT_TRUE(RingIs(framed, 7, Line3));
  EXPECT_TRUE(RingIs(framed, 8, Grey));
}

TEST_F(FrameLayerTest, OuterLinesStepThroughTheThreeColours) {
  struct Case {
    int lineWidth;
    std::vector<Colour> rings;  // from the outermost in
  };
  const Colour c1 = MakeColour(0, 0, 0), c2 = MakeColour(100, 200, 50), c3 = MakeColour(200, 0, 250);
  // Widths up to 3 take the colours as they are; wider lines step between them. Width 4 goes from
  // c1 to c2 in two steps, so ring 0 is halfway at (50, 100, 25), and then on to c3. Width 6 uses
  // thirds, so ring 0 is c1 + (c2 − c1) / 3, rounded to (33, 67, 17).
  const Case cases[] = {
      {1, {c1}},
      {2, {c1, c2}},
      {4, {MakeColour(50, 100, 25), c2, MakeColour(150, 100, 150), c3}},
      {6,
       {MakeColour(33, 67, 17), MakeColour(67, 133, 33), c2, MakeColour(133, 133, 117), MakeColour(167, 67, 183),
        c3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lineWidth);
    auto layer = OuterLines(c.lineWidth, 0);
    layer->LineColor1 = c1;
    layer->LineColor2 = c2;
    layer->LineColor3 = c3;
    const Surface framed = Rendered(*layer, Filled(60, 40, Grey));
    for (std::size_t i = 0; i < c.rings.size(); ++i) EXPECT_TRUE(RingIs(framed, static_cast<int>(i), c.rings[i])) << i;
    EXPECT_TRUE(RingIs(framed, static_cast<int>(c.rings.size()), Grey));
  }
}

TEST_F(FrameLayerTest, OuterLinesFollowThePreviewScale) {
  // At 0.5 the border of 10 becomes 5 per side (320 + 10 = 330). The line width of 4 becomes 2,
  // which draws Line1 and Line2 only.
  const Surface framed = Rendered(*OuterLines(4, 10), Filled(320, 240, Grey), 0.5, 0.5);
  ASSERT_EQ(framed.Width(), 330);
  ASSERT_EQ(framed.Height(), 250);
  EXPECT_TRUE(RingIs(framed, 0, Line1));
  EXPECT_TRUE(RingIs(framed, 1, Line2));
  EXPECT_TRUE(RingIs(framed, 2, BorderColour));
}

TEST_F(FrameLayerTest, OuterLineWidthsOutOfRange) {
  struct Case {
    const char* what;
    int lineWidth, outerWidth;
    int width, height;
    int firstRing;  // inset of the outermost line; -1 when none is drawn
    int rings;
  };
  // Borders above 1000 are dropped, and insets beyond −1000 go to the edge. Exactly −1000 puts the
  // lines past the middle, so nothing is drawn. A line width gives at least one ring and at most
  // half the shorter side: 30 / 2 = 15 rings.
  const Case cases[] = {
      {"a border of 1000", 3, 1000, 2040, 2030, 0, 3},
      {"a border over 1000 is none", 3, 1001, 40, 30, 0, 3},
      {"the largest border", 3, INT_MAX, 40, 30, 0, 3},
      {"inside by more than 1000 is at the edge", 3, -1001, 40, 30, 0, 3},
      {"the most negative border", 3, INT_MIN, 40, 30, 0, 3},
      {"inside by 1000: beyond the middle", 3, -1000, 40, 30, -1, 0},
      {"line width 0 draws one ring", 0, 0, 40, 30, 0, 1},
      {"the most negative line width", INT_MIN, 0, 40, 30, 0, 1},
      {"line width 5000: rings to the middle", 5000, 0, 40, 30, 0, 15},
      {"the largest line width", INT_MAX, 0, 40, 30, 0, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Surface framed = Rendered(*OuterLines(c.lineWidth, c.outerWidth), Filled(40, 30, Grey));
    ASSERT_EQ(framed.Width(), c.width);
    ASSERT_EQ(framed.Height(), c.height);
    if (c.firstRing < 0) {
      EXPECT_EQ(CountNot(framed, Grey), 0);
      continue;
    }
    EXPECT_TRUE(RingIs(framed, c.firstRing, Line1));
    const int inner = c.firstRing + c.rings;
    // The ring after the lines is checked only when it lies inside the picture. It is grey unless
    // a border was added.
    if (2 * inner < std::min(c.width, c.height)) {
      EXPECT_TRUE(RingIs(framed, inner, c.width == 40 ? Grey : BorderColour));
    }
  }
}

TEST_F(FrameLayerTest, TextureBandWithItsInnerLine) {
  const Surface framed = Rendered(*TextureBand(FrameShape::Rectangle, 10, true, 2), Filled(100, 80, Grey));
  // A band of 10 with an inner line of 2 gives 8 texture rings and 2 inner-line rings. Nothing
  // inside the band changes.
  for (int inset = 0; inset < 8; ++inset) EXPECT_TRUE(RingIs(framed, inset, Over(Grey, TextureColour))) << inset;
  EXPECT_TRUE(RingIs(framed, 8, Over(Grey, InnerLineColour)));
  EXPECT_TRUE(RingIs(framed, 9, Over(Grey, InnerLineColour)));
  EXPECT_EQ(CountNot(framed, Grey), 100 * 80 - 80 * 60);
}

TEST_F(FrameLayerTest, TextureBandWithoutInnerLineHasASoftInnerEdge) {
  const Surface framed = Rendered(*TextureBand(FrameShape::Rectangle, 10, false, 2), Filled(100, 80, Grey));
  // The blur reads rows above as already blurred, so only the top and left
  // of the band stay fully opaque.
  EXPECT_EQ(framed.PixelAt(50, 5), Over(Grey, TextureColour));
  EXPECT_EQ(framed.PixelAt(5, 40), Over(Grey, TextureColour));
  EXPECT_EQ(framed.PixelAt(50, 40), Grey);
  const Colour edge = framed.PixelAt(10, 40);
  EXPECT_NE(edge, Grey);
  EXPECT_NE(edge, Over(Grey, TextureColour));
}

TEST_F(FrameLayerTest, ShapesOfTheBand) {
  struct Case {
    FrameShape shape;
    int x, y;
    bool inBand;
  };
  // 200 × 160 with a band of 20: the ellipse and the diamond leave the corners
  // of the inner rectangle to the band.
  const Case cases[] = {
      {FrameShape::Rectangle, 10, 80, true},  {FrameShape::Rectangle, 30, 30, false},
      {FrameShape::Rectangle, 100, 80, false}, {FrameShape::Ellipse, 10, 80, true},
      {FrameShape::Ellipse, 25, 25, true},     {FrameShape::Ellipse, 100, 50, false},
      {FrameShape::Ellipse, 100, 80, false},   {FrameShape::Diamond, 40, 40, true},
      {FrameShape::Diamond, 100, 50, false},   {FrameShape::Diamond, 100, 80, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.shape) << " at " << c.x << "," << c.y);
    // Pixel (0, 0) must lie in the band for every shape, while (100, 80), the picture's centre,
    // never does.
    const Surface framed = Rendered(*TextureBand(c.shape, 20, false, 0), Filled(200, 160, Grey));
    EXPECT_EQ(framed.PixelAt(0, 0), Over(Grey, TextureColour));
    EXPECT_EQ(framed.PixelAt(c.x, c.y), c.inBand ? Over(Grey, TextureColour) : Grey);
  }
}

TEST_F(FrameLayerTest, DiamondPointsAreStoredWhenTheTextureIsPrepared) {
  auto layer = TextureBand(FrameShape::Diamond, 30, false, 0);
  Rendered(*layer, Filled(800, 600, Grey));
  // For 800 × 600 with a band of 30, the diamond's corners sit 30 in from each edge at the middle
  // of each side. They are listed clockwise from the top, and the first point is repeated to close
  // the shape.
  const DiamondPolygon expected = {{{400, 30}, {770, 300}, {400, 570}, {30, 300}, {400, 30}}};
  EXPECT_EQ(layer->DiamondPoints, expected);
}

TEST_F(FrameLayerTest, TheBandFollowsThePreviewScale) {
  auto layer = TextureBand(FrameShape::Rectangle, 30, true, 0);
  const Surface framed = Rendered(*layer, Filled(100, 80, Grey), 0.5, 0.5);
  // At 0.5 the band of 30 becomes 15 rings, and the 8 × 8 texture is held at 4 × 4.
  EXPECT_TRUE(RingIs(framed, 14, Over(Grey, TextureColour)));
  EXPECT_TRUE(RingIs(framed, 15, Grey));
  EXPECT_EQ(layer->TexturePicture.Width(), 4);
  EXPECT_EQ(layer->TexturePicture.Height(), 4);
}

TEST_F(FrameLayerTest, FrameAlphaZeroHidesTheBandAndItsInnerLine) {
  auto layer = TextureBand(FrameShape::Rectangle, 10, true, 3);
  layer->FrameAlpha = 0;
  // With FrameAlpha 0, neither the band nor its inner line of 3 changes any pixel.
  EXPECT_EQ(CountNot(Rendered(*layer, Filled(100, 80, Grey)), Grey), 0);
}

TEST_F(FrameLayerTest, BandsWiderThanHalfThePictureOrNegative) {
  struct Case {
    const char* what;
    int size;
    bool innerLine;
    int innerLineWidth;
    Colour everywhere;
  };
  // A band of half the picture or more covers all of it with texture, in every shape. A negative
  // band draws nothing, with or without an inner line.
  const Case cases[] = {
      {"band of 60 on 100 x 80", 60, true, 1, Over(Grey, TextureColour)},
      {"band of 100000", 100000, false, 0, Over(Grey, TextureColour)},
      {"the largest band", INT_MAX, true, 1, Over(Grey, TextureColour)},
      {"negative band", -50, false, 0, Grey},
      {"the most negative band", INT_MIN, true, 3, Grey},
  };
  for (FrameShape shape : {FrameShape::Rectangle, FrameShape::Ellipse, FrameShape::Diamond}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << ", shape " << static_cast<int>(shape));
      auto layer = TextureBand(shape, c.size, c.innerLine, c.innerLineWidth);
      const Surface framed = Rendered(*layer, Filled(100, 80, Grey));
      EXPECT_EQ(CountNot(framed, c.everywhere), 0);
    }
  }
}

TEST_F(FrameLayerTest, InnerLinesAlongTheEllipseAndTheDiamond) {
  // Both shapes' tops touch (100, 20); the line's outer half lies in the band.
  for (FrameShape shape : {FrameShape::Ellipse, FrameShape::Diamond}) {
    SCOPED_TRACE(static_cast<int>(shape));
    const Surface framed = Rendered(*TextureBand(shape, 20, true, 3), Filled(200, 160, Grey));
    EXPECT_EQ(framed.PixelAt(0, 0), Over(Grey, TextureColour));
    // (100, 19) lies just outside the top point at (100, 20), inside the band, and must show the
    // line colour.
    EXPECT_EQ(framed.PixelAt(100, 19), Over(Grey, InnerLineColour));
    EXPECT_EQ(framed.PixelAt(100, 80), Grey);
  }
}

TEST_F(FrameLayerTest, InnerLinesWiderThanTheBand) {
  for (FrameShape shape : {FrameShape::Rectangle, FrameShape::Ellipse, FrameShape::Diamond}) {
    for (int width : {5000, INT_MAX}) {
      SCOPED_TRACE(testing::Message() << "shape " << static_cast<int>(shape) << ", width " << width);
      // An inner line of 5000 or INT_MAX on a band of 10 fills the band with line colour but stays
      // out of the picture's middle. For the rectangle, exactly the inner 80 × 60 stays grey.
      const Surface framed = Rendered(*TextureBand(shape, 10, true, width), Filled(100, 80, Grey));
      EXPECT_EQ(framed.PixelAt(0, 0), Over(Grey, InnerLineColour));
      EXPECT_EQ(framed.PixelAt(50, 40), Grey);
      if (shape == FrameShape::Rectangle) {
        EXPECT_EQ(CountNot(framed, Over(Grey, InnerLineColour)), 80 * 60);
      }
    }
  }
}

TEST_F(FrameLayerTest, AMissingTextureLeavesTheBandOutButKeepsTextureOn) {
  auto layer = TextureBand(FrameShape::Rectangle, 10, true, 0);
  layer->TexturePath = "unplugged/texture.png";
  layer->OuterLineOn = 1;
  layer->LineWidth = 1;
  // The texture cannot be found, so only the one-pixel outer line changes pixels: 2 × (100 + 80) −
  // 4 = 356, with the corners counted once. One warning names the path, and TextureOn is not
  // switched off.
  Surface framed = Rendered(*layer, Filled(100, 80, Grey));
  EXPECT_EQ(layer->TextureOn, 1);
  EXPECT_TRUE(RingIs(framed, 0, Line1));
  EXPECT_EQ(CountNot(framed, Grey), 2 * (100 + 80) - 4);
  ASSERT_EQ(host.Warnings.size(), 1u);
  EXPECT_NE(host.Warnings[0].find("unplugged/texture.png"), std::string::npos);

  // The drive is back: the band returns.
  host.PictureFiles.Textures["unplugged/texture.png"] = Filled(8, 8, TextureColour);
  // The same layer reads the texture once it exists, and no new warning is added.
  framed = Rendered(*layer, Filled(100, 80, Grey));
  EXPECT_TRUE(RingIs(framed, 5, Over(Grey, TextureColour)));
  EXPECT_EQ(host.Warnings.size(), 1u);

  layer->TexturePath.clear();
  // An empty path also leaves the band out and adds one more warning.
  EXPECT_EQ(CountNot(Rendered(*layer, Filled(100, 80, Grey)), Grey), 2 * (100 + 80) - 4);
  EXPECT_EQ(layer->TextureOn, 1);
  EXPECT_EQ(host.Warnings.size(), 2u);
}

TEST_F(FrameLayerTest, PatternShiftMovesThePictureUnderIt) {
  struct Case {
    int offsetX, offsetY;
    double scaleX, scaleY;
    int dx, dy;  // the shift on the picture
  };
  // The vertical offset follows the horizontal scale as well.
  const Case cases[] = {{20, 0, 1, 1, 20, 0},        {0, -10, 1, 1, 0, -10},  {-30, 15, 1, 1, -30, 15},
                        {20, 20, 0.5, 0.25, 10, 10}, {500, 0, 1, 1, 500, 0},
                        {INT_MIN, INT_MAX, 1, 1, INT_MIN, INT_MAX}};
  // The pattern's alpha is clear everywhere, so only the shift shows. The picture moves by each
  // offset times the horizontal scale, giving 20 × 0.5 = 10 on both axes despite the vertical
  // scale of 0.25. Whatever it uncovers takes PatternBackColor.
  host.PictureFiles.Patterns["pattern.vek"] = {Filled(4, 4, PatternColour), Surface(4, 4)};  // clear everywhere
  const Surface original = Coded(100, 60);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.offsetX << ", " << c.offsetY);
    auto layer = Frame();
    layer->PatternOn = 1;
    layer->PatternOffsetX = c.offsetX;
    layer->PatternOffsetY = c.offsetY;
    const Surface shifted = Rendered(*layer, original, c.scaleX, c.scaleY);
    ASSERT_EQ(shifted.Width(), 100);
    ASSERT_EQ(shifted.Height(), 60);
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 100; ++x) {
        // long long keeps x − dx in range for the INT_MIN and INT_MAX offsets, which move the
        // whole picture off and leave only ShiftColour.
        const long long sx = static_cast<long long>(x) - c.dx, sy = static_cast<long long>(y) - c.dy;
        const bool uncovered = sx < 0 || sy < 0 || sx >= 100 || sy >= 60;
        ASSERT_EQ(shifted.PixelAt(x, y), uncovered ? ShiftColour : original.PixelAt(int(sx), int(sy))) << x << "," << y;
      }
    }
  }
}

TEST_F(FrameLayerTest, PatternCoversWhereItsAlphaIsOpaque) {
  struct Case {
    bool highQuality;
    int opacity;
    Colour left;  // where the pattern is opaque; the right stays as it was
  };
  const Case cases[] = {{true, 100, Over(Grey, PatternColour)}, {false, 100, Over(Grey, PatternColour)},
                        {true, 0, Grey}, {false, 0, Grey}};
  host.PictureFiles.Patterns["pattern.vek"] = HalfOpaquePattern(PatternColour);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "high quality " << c.highQuality << ", opacity " << c.opacity);
    auto layer = Frame();
    layer->PatternOn = 1;
    layer->HighQuality = c.highQuality;
    layer->LowQuality = !c.highQuality;
    layer->PatternOpacity = c.opacity;
    const Surface covered = Rendered(*layer, Filled(100, 60, Grey));
    for (int y = 0; y < 60; ++y) {
      // Columns 40 to 59, where the opaque and clear halves meet, are not checked. Opacity 100
      // covers fully and 0 not at all, in both qualities.
      for (int x = 0; x < 40; ++x) ASSERT_EQ(covered.PixelAt(x, y), c.left) << x << "," << y;
      for (int x = 60; x < 100; ++x) ASSERT_EQ(covered.PixelAt(x, y), Grey) << x << "," << y;
    }
  }
}

TEST_F(FrameLayerTest, APatternFileIsReadOncePerId) {
  const Colour second = MakeColour(0, 90, 250);
  host.PictureFiles.Patterns["first.vek"] = HalfOpaquePattern(PatternColour);
  host.PictureFiles.Patterns["second.vek"] = HalfOpaquePattern(second);
  auto layer = Frame();
  layer->PatternOn = 1;
  layer->PatternPath = "first.vek";
  layer->PatternId = 4;
  // Three renders with the same id read the file once; a new id with a new path reads it again.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Rendered(*layer, Filled(100, 60, Grey)).PixelAt(0, 0), Over(Grey, PatternColour));
  }
  EXPECT_EQ(host.PictureFiles.PatternLoads, 1);
  EXPECT_EQ(layer->LoadedPatternId, 4);

  layer->PatternPath = "second.vek";
  layer->PatternId = 5;
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Rendered(*layer, Filled(100, 60, Grey)).PixelAt(0, 0), Over(Grey, second));
  EXPECT_EQ(host.PictureFiles.PatternLoads, 2);
  EXPECT_EQ(layer->LoadedPatternId, 5);
  EXPECT_TRUE(host.Warnings.empty());
}

TEST_F(FrameLayerTest, AMissingOrUnreadablePatternKeepsTheLastOne) {
  // The picture source answers nothing for a file that is missing, unreadable or without alpha.
  host.PictureFiles.Patterns["first.vek"] = HalfOpaquePattern(PatternColour);
  auto layer = Frame();
  layer->PatternOn = 1;
  layer->PatternPath = "first.vek";
  layer->PatternId = 1;
  Rendered(*layer, Filled(100, 60, Grey));

  layer->PatternPath = "24-bit.vek";
  layer->PatternId = 2;
  // The unreadable file leaves the first pattern and its id 1 in place, and one warning names the
  // file.
  EXPECT_EQ(Rendered(*layer, Filled(100, 60, Grey)).PixelAt(0, 0), Over(Grey, PatternColour));
  EXPECT_EQ(layer->LoadedPatternId, 1);
  ASSERT_EQ(host.Warnings.size(), 1u);
  EXPECT_NE(host.Warnings[0].find("24-bit.vek"), std::string::npos);

  auto fresh = Frame();
  fresh->PatternOn = 1;
  fresh->PatternPath = "gone.vek";
  // A layer that never loaded a pattern draws none when its file is missing, and it also warns.
  EXPECT_EQ(CountNot(Rendered(*fresh, Filled(100, 60, Grey)), Grey), 0);
  EXPECT_EQ(host.Warnings.size(), 2u);
}

TEST_F(FrameLayerTest, PreparedPicturesAreUsedWithoutReadingFiles) {
  // The frame panel's pending frame: texture, shape mask and pattern as the editor made them.
  FrameResources prepared;
  prepared.TexturePicture = Filled(8, 8, TextureColour);
  prepared.ShapeMask = Filled(100, 80, White);
  // The shape mask is white with the inner 80 × 60 area, 10 in from each edge, set back to black,
  // so the band is the outer 10 pixels.
  CopySurfaceRect(Surface(80, 60), prepared.ShapeMask, 10, 10, 80, 60, 0, 0);
  const PatternPicture pattern = HalfOpaquePattern(PatternColour);
  prepared.PatternPicture = pattern.Colour;
  prepared.PatternAlpha = pattern.Alpha;
  prepared.LoadedPatternId = 2;
  prepared.PatternId = 3;  // a layer reading files would read the pattern again
  host.PictureFiles.Textures.clear();
  auto layer = Frame(prepared);
  layer->UsesPreparedPictures = 1;
  layer->TextureOn = layer->PatternOn = layer->InnerLineOn = 1;
  layer->HighQuality = 1;
  const Surface framed = Rendered(*layer, Filled(100, 80, Grey));
  // (5, 40) gets the texture and then the pattern's opaque left side, while (95, 40) gets the
  // texture only. (80, 40) lies in the mask's black area. Nothing is loaded or warned about, even
  // though PatternId differs from LoadedPatternId.
  EXPECT_EQ(framed.PixelAt(5, 40), Over(Over(Grey, TextureColour), PatternColour));
  EXPECT_EQ(framed.PixelAt(95, 40), Over(Grey, TextureColour));
  EXPECT_EQ(framed.PixelAt(80, 40), Grey);
  EXPECT_EQ(host.PictureFiles.PatternLoads, 0);
  EXPECT_TRUE(host.Warnings.empty());

  // A prepared mask made for another picture size is left out.
  EXPECT_EQ(Rendered(*layer, Filled(120, 80, Grey)).PixelAt(115, 40), Grey);
  EXPECT_TRUE(host.Warnings.empty());
}

TEST_F(FrameLayerTest, ThePartsComeInOrder) {
  // Texture band, then the pattern over it, then the outer line over both.
  host.PictureFiles.Patterns["pattern.vek"] = {Filled(4, 4, PatternColour), Filled(4, 4, White)};
  auto layer = TextureBand(FrameShape::Rectangle, 10, true, 0);
  layer->PatternOn = 1;
  layer->OuterLineOn = 1;
  layer->LineWidth = 1;
  const Surface framed = Rendered(*layer, Filled(100, 80, Grey));
  // Ring 0 shows the plain line colour, so the line is drawn last, and ring 5 shows the pattern
  // over the texture.
  EXPECT_TRUE(RingIs(framed, 0, Line1));
  EXPECT_TRUE(RingIs(framed, 5, Over(Over(Grey, TextureColour), PatternColour)));
  EXPECT_EQ(framed.PixelAt(50, 40), Over(Grey, PatternColour));
}

}  // namespace
}  // namespace stampora
