/*
 * Tests the text layer by rendering lines into a white surface through a test host, then reading
 * back the layer's box size, the last size it reported to the host, and the pixels. Settings gives
 * a plain baseline: a red 40-pixel font, centred, with no shadow. Each test changes only a few of
 * its fields. Ruler opens a Qt canvas with the same font, so expected widths come from real font
 * metrics rather than fixed numbers.
 */
#include "engine/layers/text_layer.h"

#include <gtest/gtest.h>

#include "engine/text_measure.h"
#include "platform/canvas/qt_canvas.h"
#include "tests/support/test_host.h"

namespace stampora {
namespace {

using test::CountNot;
using test::Filled;
using test::KnownFont;
using test::TestHost;

// Baseline block. With ShadowDistance and ShadowSoftening at 0, the tests below expect a bare
// margin of 5 pixels.
TextBlock Settings() {
  TextBlock s;
  s.Alpha = 255;
  s.CenterX = s.CenterY = 0.5;
  s.AlignLeft = 1;
  s.FontHeight = 40;
  s.RowSpacing = 40;
  s.FontColor = MakeColour(255, 0, 0);
  s.ShadowDistance = 0;
  s.ShadowSoftening = 0;
  s.BackgroundColor = White;
  return s;
}

struct Rendered {
  Surface picture;
  int boxWidth = 0, boxHeight = 0;
  std::pair<int, int> reported;
};

// Builds a fresh layer on each call. Without sharedHost a local host is used, so TextSizes starts
// empty and reported stays {} if the layer never reports a size.
Rendered Render(std::vector<std::u16string> lines, const TextBlock& settings, int width = 400, int height = 300,
                double scale = 1.0, bool fast = false, TestHost* sharedHost = nullptr) {
  TestHost localHost;
  TestHost& host = sharedHost ? *sharedHost : localHost;
  Rendered result{Filled(width, height, White), 0, 0, {}};
  TTextLayer layer(nullptr, std::move(lines), settings);
  layer.FontName = KnownFont;
  // The target has to be set before Render; the one scale is passed for both axes.
  layer.SetTarget(result.picture, fast, scale, scale, host);
  layer.Render();
  result.boxWidth = layer.BoxWidth;
  result.boxHeight = layer.BoxHeight;
  // The last report is kept; the anchor test shows a layer can report twice, before and after
  // placing.
  if (!host.TextSizes.empty()) result.reported = host.TextSizes.back();
  return result;
}

// Measures with the font the layer uses, for the expected box sizes.
struct Ruler {
  Surface scratch{1, 1};
  std::unique_ptr<Canvas> canvas = OpenQtCanvas(scratch);
  explicit Ruler(int height, int width = 0) { canvas->SelectFont({height, width, 400, false, false, KnownFont}); }
  int Line(std::u16string_view text) const { return MeasureLine(*canvas, text); }
  int Cell() const { return canvas->Metrics().Height; }
};

TEST(TextLayerTest, BoxIsTheWidestLineAndTheRowsPlusTheMargin) {
  TextBlock s = Settings();
  s.ShadowDistance = 3;
  s.ShadowSoftening = 2;  // margin 3 + 4 + 5 = 12
  const Ruler ruler(40);
  const Rendered r = Render({u"Short", u"A longer line"}, s);
  EXPECT_EQ(r.boxWidth, ruler.Line(u"A longer line") + 12);
  // Two rows of RowSpacing 40 plus the 12-pixel margin: 92.
  EXPECT_EQ(r.boxHeight, 2 * 40 + 12);
  // The host is told the final box size.
  EXPECT_EQ(r.reported, (std::pair{r.boxWidth, r.boxHeight}));
}

TEST(TextLayerTest, RowSpacingBelowTheFontHeightGrowsTheBoxOnce) {
  TextBlock s = Settings();
  s.RowSpacing = 30;
  const int cell = Ruler(40).Cell();
  const Rendered one = Render({u"x"}, s), three = Render({u"x", u"y", u"z"}, s);
  // With spacing 30 below the cell height, only the last row adds the overhang cell − 30. For a
  // 46-pixel cell: 30 + 16 + 5 = 51.
  EXPECT_EQ(one.boxHeight, 30 + (cell - 30) + 5);
  // Each further line adds just the spacing, so three lines are 60 taller than one.
  EXPECT_EQ(three.boxHeight - one.boxHeight, 2 * 30);
}

TEST(TextLayerTest, OnlyTokensWithAnAbsentFieldKeepOneLineOfHeight) {
  // A line holding only a token whose field is absent: the width is the margin alone, the height
  // is one row plus the margin, and nothing is drawn.
  const Rendered r = Render({u"</%A*\\>"}, Settings());
  EXPECT_EQ(r.boxWidth, 5);
  EXPECT_EQ(r.boxHeight, 40 + 5);
  EXPECT_EQ(CountNot(r.picture, White), 0);
}

TEST(TextLayerTest, CharactersOutsideTheCodePageWidenTheBoxByAnAverageCharacter) {
  const Ruler ruler(40);
  const Rendered plain = Render({u"a?b"}, Settings()), wide = Render({u"a\u4E2Db"}, Settings());
  // '?' stands where the Han character cannot be encoded, so the only expected difference is one
  // average character width.
  EXPECT_EQ(wide.boxWidth - plain.boxWidth, ruler.canvas->Metrics().AverageCharWidth);
}

TEST(TextLayerTest, VerticalText) {
  TextBlock s = Settings();
  s.Vertical = 1;
  s.RowSpacing = 30;
  const int cell = Ruler(40).Cell();
  const Rendered r = Render({u"ab", u"c"}, s);
  EXPECT_EQ(r.boxWidth, 5);  // FontWidth 0: only the margin
  // The expected height is two cells, plus twice the spacing of 30, plus the overhang, plus the
  // margin. For a 46-pixel cell: 92 + 60 + 16 + 5 = 173.
  EXPECT_EQ(r.boxHeight, 2 * cell + 2 * 30 + (cell - 30) + 5);
  s.FontWidth = 12;
  // With FontWidth 12 the expected width is 2 × 12 × 2 + 5 = 53.
  EXPECT_EQ(Render({u"ab", u"c"}, s).boxWidth, 2 * 12 * 2 + 5);
}

TEST(TextLayerTest, AScaledRenderKeepsTheShapeMeasuredAtFullSize) {
  TextBlock s = Settings();
  const Rendered full = Render({u"Scaled text"}, s);
  const Rendered half = Render({u"Scaled text"}, s, 400, 300, 0.5);
  // Only the measured part scales; the 5-pixel margin does not. A full width of 205 gives
  // Round(200 × 0.5) + 5 = 105.
  EXPECT_EQ(half.boxWidth, Round((full.boxWidth - 5) * 0.5) + 5);
  EXPECT_EQ(half.boxHeight, Round((full.boxHeight - 5) * 0.5) + 5);
}

TEST(TextLayerTest, DrawsTheTextColourAtTheCentre) {
  const Rendered r = Render({u"HHHH"}, Settings());
  int red = 0, left = 400, right = 0;
  // Counts the red pixels and records their leftmost and rightmost columns.
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x)
      if (r.picture.PixelAt(x, y) == MakeColour(255, 0, 0)) ++red, left = std::min(left, x), right = std::max(right, x);
  EXPECT_GT(red, 100);
  EXPECT_NEAR((left + right) / 2.0, 200 + 2.5, 6);  // the box's 5-pixel inset sits left of the glyphs
  EXPECT_GE(left, 200 - r.boxWidth / 2);
  EXPECT_LE(right, 200 + r.boxWidth / 2);
}

TEST(TextLayerTest, OpacityZeroLeavesThePictureUnchanged) {
  TextBlock s = Settings();
  s.Alpha = 0;
  // Shadow and background are on as well, so opacity 0 has to hide all three.
  s.Shadow = 1;
  s.Background = 1;
  EXPECT_EQ(CountNot(Render({u"Hidden"}, s).picture, White), 0);
}

TEST(TextLayerTest, BackgroundPaintsEachLineCell) {
  TextBlock s = Settings();
  s.Background = 1;
  s.BackgroundColor = MakeColour(0, 0, 255);
  const Rendered r = Render({u"ii"}, s);
  int blue = 0;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x) blue += r.picture.PixelAt(x, y) == MakeColour(0, 0, 255);
  EXPECT_GT(blue, 40 * 10);  // most of the cell is background, not glyph
}

TEST(TextLayerTest, ShadowSofteningAboveTenBlursLikeTen) {
  // The margin grows with the softening, so each box is placed with its
  // top-left corner at (50, 50) and the first 60 × 60 pixels compared; the
  // lines are long and many so that no blur reaches the boxes' far edges.
  const std::vector<std::u16string> lines(4, u"Blur blur blur blur blur");
  const auto renderAtCorner = [&](int softening) {
    TextBlock s = Settings();
    s.Shadow = 1;
    s.ShadowColor = Black;
    s.ShadowDistance = 4;
    s.ShadowSoftening = softening;
    // This first render only measures, because the box grows with the softening.
    const Rendered probe = Render(lines, s, 1200, 600);
    // Puts the centre half a box to the right of 50. A 1000-wide box gives (50 + 500 + 0.25) /
    // 1200, so the left edge lands at 50.
    s.CenterX = (50 + probe.boxWidth / 2 + 0.25) / 1200;
    s.CenterY = (50 + probe.boxHeight / 2 + 0.25) / 600;
    const Rendered placed = Render(lines, s, 1200, 600);
    Surface corner(60, 60);
    CopySurfaceRect(placed.picture, corner, 0, 0, 60, 60, 50, 50);
    return corner;
  };
  const Surface ten = renderAtCorner(10);
  // Softening 50 matching 10 while 3 differs shows the blur stops growing at 10.
  EXPECT_EQ(ten, renderAtCorner(50));
  EXPECT_FALSE(ten == renderAtCorner(3));
  EXPECT_NE(CountNot(ten, White), 0);
}

TEST(TextLayerTest, FastModeKeepsTheBoxAndSkipsTheColourSpreading) {
  TextBlock s = Settings();
  s.Background = 1;
  s.BackgroundColor = MakeColour(0, 255, 0);
  const Rendered full = Render({u"Fast"}, s), fast = Render({u"Fast"}, s, 400, 300, 1.0, true);
  EXPECT_EQ(fast.boxWidth, full.boxWidth);
  EXPECT_EQ(fast.boxHeight, full.boxHeight);
  EXPECT_NE(CountNot(fast.picture, White), 0);
  // Same box and some drawing, yet different pixels from the full render.
  EXPECT_FALSE(fast.picture == full.picture);
}

TEST(TextLayerTest, AutoFitFollowsThePictureWidth) {
  TextBlock s = Settings();
  s.AutoFit = 1;
  s.FitWidth = 0.5;
  s.FitAspect = 0.25;
  for (int width : {800, 1600}) {
    const Rendered r = Render({u"Fitted"}, s, width, 1000);
    // The reported box is FitWidth of the picture width, with height FitAspect of that. 800 gives
    // (400, 100).
    EXPECT_EQ(r.reported, (std::pair{width / 2, width / 8}));
  }
}

TEST(TextLayerTest, TheAnchorIsAppliedBeforeThePositionIsRead) {
  TestHost host;
  TTextLayer* drawn = nullptr;
  // The host's callback moves the layer to 0.1 during Render; drawn must be set before Render
  // runs.
  host.OnTextAnchor = [&] { drawn->CenterX = 0.1; };
  Surface picture = Filled(400, 100, White);
  TextBlock s = Settings();
  TTextLayer layer(nullptr, {u"I"}, s);
  layer.FontName = KnownFont;
  drawn = &layer;
  layer.SetTarget(picture, false, 1, 1, host);
  layer.Render();
  int rightmost = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 400; ++x)
      if (picture.PixelAt(x, y) != White) rightmost = std::max(rightmost, x);
  // 0.1 × 400 = 40, so a single "I" at the moved position stays well left of 80.
  EXPECT_LT(rightmost, 80);
  ASSERT_EQ(host.TextSizes.size(), 2u);  // before and after placing
}

// Each case is rendered upright and tiled at 33 degrees. Only SurfaceTooLarge may escape, and its
// message must name the limit.
TEST(TextLayerTest, HostileSizesNeitherCrashNorHang) {
  struct Case {
    const char* what;
    std::vector<std::u16string> lines;
    int fontHeight, fontWidth, rowSpacing, shadowDistance, softening, width, height;
  };
  const Case cases[] = {
      {"empty text", {}, 40, 0, 40, 0, 0, 100, 100},
      {"empty line", {u""}, 40, 0, 40, 0, 0, 100, 100},
      {"zero-size picture", {u"x"}, 40, 0, 40, 0, 0, 0, 0},
      {"one-pixel picture", {u"x"}, 40, 0, 40, 2, 2, 1, 1},
      {"font 2000", {u"Big"}, 2000, 0, 2000, 2, 2, 300, 200},
      {"wide font", {u"W"}, 100, 5000, 100, 0, 0, 300, 200},
      {"spacing 10000", {u"a", u"b", u"c"}, 40, 0, 10000, 0, 0, 300, 200},
      {"negative sizes", {u"neg"}, -30, -20, -50, -100, -7, 300, 200},
      {"negative spacing", {u"a", u"b"}, 40, 0, -10000, 0, 0, 300, 200},
      {"huge softening", {u"s"}, 40, 0, 40, 10000, 10000, 300, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextBlock s = Settings();
    s.FontHeight = c.fontHeight;
    s.FontWidth = c.fontWidth;
    s.RowSpacing = c.rowSpacing;
    s.Shadow = 1;
    s.ShadowDistance = c.shadowDistance;
    s.ShadowSoftening = c.softening;
    for (const int angle : {0, 33}) {
      s.Angle = angle;
      s.Tiled = angle != 0;
      try {
        Render(c.lines, s, c.width, c.height);
      } catch (const SurfaceTooLarge& e) {
        EXPECT_NE(std::string(e.what()).find("larger than Stampora can hold"), std::string::npos);
      }
    }
  }
}

}  // namespace
}  // namespace stampora
