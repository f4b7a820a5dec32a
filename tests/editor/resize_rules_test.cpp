/*
 * Checks the resize panel's pure rules: preset captions and their sizes, the caps on pixel sides,
 * deriving one side from the other through the photo's proportion, when Ok counts a size as
 * unchanged, reset and percent locking, and reading a layer's record back into settings.
 */
#include "editor/panels/resize_rules.h"

#include <gtest/gtest.h>

#include "tests/support/qt_printing.h"

namespace stampora {
namespace {

// Index 0 ("Custom") and any index past the last preset have no size. Every other caption ends
// with its own "W x H", which the loop checks.
TEST(ResizeRules, TheSeventeenPresetsStartWithCustom) {
  const QStringList captions = SizePresetCaptions();
  ASSERT_EQ(captions.size(), 17);
  EXPECT_EQ(captions.front(), "Custom");
  const struct {
    int Index;
    const char* Caption;
    QSize Size;
  } cases[] = {{1, "Small, 160 x 120", {160, 120}},
               {4, "NTSC, 648 x 486", {648, 486}},
               {10, "HDTV, 1280 x 720", {1280, 720}},
               {14, "Film(2k), 2048 x 1536", {2048, 1536}},
               {16, "Cineon Full, 3656 x 2664", {3656, 2664}}};
  for (const auto& c : cases) {
    EXPECT_EQ(captions[c.Index], c.Caption);
    EXPECT_EQ(SizePreset(c.Index), c.Size);
  }
  // Every caption names its own size.
  for (int i = 1; i < captions.size(); ++i) {
    const QSize size = *SizePreset(i);
    EXPECT_TRUE(captions[i].endsWith(QString("%1 x %2").arg(size.width()).arg(size.height()))) << i;
  }
  EXPECT_EQ(SizePreset(0), std::nullopt);
  EXPECT_EQ(SizePreset(17), std::nullopt);
  EXPECT_EQ(ResizeFilterCaptions(), (QStringList{"Smooth", "Sharpen", "Sawtooth"}));
}

TEST(ResizeRules, PixelSidesAreCappedAndALinkedSideFollowsThePhotosProportion) {
  const struct {
    int Typed, Width, Height;
  } caps[] = {{0, 0, 0}, {800, 800, 800}, {8888, 8888, 6666}, {9000, 8888, 6666}, {10000, 8888, 6666}};
  for (const auto& c : caps) {
    EXPECT_EQ(CappedWidth(c.Typed), c.Width);
    EXPECT_EQ(CappedHeight(c.Typed), c.Height);
  }
  // The linked height is width ÷ proportion (800 ÷ 4/3 = 600) and the linked width is height ×
  // proportion (600 × 4/3 = 800). The result is capped too: 8888 ÷ 1/3 = 26664 becomes 6666, and
  // 6666 × 3 = 19998 becomes 8888. A proportion of 0 or infinity gives no value.
  const double fourByThree = 4.0 / 3;
  EXPECT_EQ(LinkedHeight(800, fourByThree), 600);
  EXPECT_EQ(LinkedWidth(600, fourByThree), 800);
  EXPECT_EQ(LinkedHeight(8888, 1.0 / 3), 6666);
  EXPECT_EQ(LinkedWidth(6666, 3), 8888);
  EXPECT_EQ(LinkedHeight(800, 0), std::nullopt);
  EXPECT_EQ(LinkedWidth(800, std::numeric_limits<double>::infinity()), std::nullopt);
}

// In pixel mode the size counts as unchanged unless both sides are given and nonzero; a missing
// side counts as unchanged. In percent mode it is unchanged only at 100/100; 999 is a change here
// because the percentage is not capped. Reset keeps percent mode and sets both sides back to 100.
// Locked copies the width percentage to the height.
TEST(ResizeRules, OkNeedsBothPixelSidesOrAPercentageOtherThan100) {
  const auto pixels = [](std::optional<int> w, std::optional<int> h) {
    ResizeSettings size;
    size.Width = w;
    size.Height = h;
    return size;
  };
  const auto percent = [](double w, double h) {
    ResizeSettings size;
    size.PixelMode = false;
    size.WidthPercent = w;
    size.HeightPercent = h;
    return size;
  };
  const struct {
    ResizeSettings Size;
    bool Unchanged;
  } cases[] = {{pixels(800, 0), true},  {pixels(0, 600), true},  {pixels({}, 600), true},
               {pixels(800, 600), false}, {percent(100, 100), true}, {percent(50, 100), false},
               {percent(100, 999), false}};
  for (const auto& c : cases) EXPECT_EQ(SizeUnchanged(c.Size), c.Unchanged);
  EXPECT_TRUE(SizeUnchanged(ResetResize(pixels(800, 600))));
  const ResizeSettings reset = ResetResize(percent(50, 70));
  EXPECT_DOUBLE_EQ(reset.WidthPercent, 100);
  EXPECT_DOUBLE_EQ(reset.HeightPercent, 100);
  EXPECT_FALSE(reset.PixelMode);
  EXPECT_DOUBLE_EQ(Locked(percent(60, 30)).HeightPercent, 60);
}

// Positive targets give pixel mode with those sides, while -1 on both gives percent mode, which
// reads as no change.
TEST(ResizeRules, ALayersRecordGivesItsPixelSizeOrPercentageMode) {
  TResizeLayer layer(nullptr);
  layer.TargetWidth = 1280;
  layer.TargetHeight = 720;
  ResizeSettings recorded = RecordedResize(layer);
  EXPECT_TRUE(recorded.PixelMode);
  EXPECT_EQ(recorded.Width, 1280);
  EXPECT_EQ(recorded.Height, 720);
  layer.TargetWidth = layer.TargetHeight = -1;
  recorded = RecordedResize(layer);
  EXPECT_FALSE(recorded.PixelMode);
  EXPECT_TRUE(SizeUnchanged(recorded));
}

}  // namespace
}  // namespace stampora
