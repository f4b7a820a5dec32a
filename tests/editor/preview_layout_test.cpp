/*
 * Tests the preview geometry for a 433x330 box. LayOutPreview turns a view state (mode, zoomed
 * display size, scroll position) and the composite size into the shown size, the target rectangle
 * in the box, the margins around it, the scroll ranges, the source rectangle and the scale.
 * ZoomedView steps the zoom, WorkingPoint and BoxPoint convert points both ways, and CropOnBox and
 * CropHandles place the crop frame.
 */
#include "editor/preview_layout.h"

#include <gtest/gtest.h>

namespace stampora {
namespace {

constexpr QSize Box(433, 330);

TEST(PreviewLayoutTest, FitFillsTheBoxAndASmallPictureIsShownOneToOne) {
  const PreviewLayout fit = LayOutPreview({ViewMode::Fit, {}, {50, 50}}, {800, 600}, Box);
  EXPECT_EQ(fit.Mode, ViewMode::Fit);
  // The width limits the fit: 600 x 433/800 = 324.75 rounds to 325. The 5 spare rows are split as
  // 2 above and 3 below.
  EXPECT_EQ(fit.Display, QSize(433, 325));
  EXPECT_EQ(fit.Target, QRect(0, 2, 433, 325));
  EXPECT_EQ(fit.Around, (Margins{0, 0, 2, 3}));
  EXPECT_EQ(fit.Scroll, QPoint(0, 0));
  EXPECT_FALSE(fit.Horizontal.Enabled || fit.Vertical.Enabled);
  EXPECT_DOUBLE_EQ(fit.ScaleX, 433.0 / 800);

  // 300x200 is smaller in both directions, so it is shown at true size. The 133 spare columns
  // become 66 left and 67 right, and the 130 spare rows become 65 and 65.
  const PreviewLayout small = LayOutPreview({ViewMode::Fit, {}, {}}, {300, 200}, Box);
  EXPECT_EQ(small.Mode, ViewMode::TrueSize);
  EXPECT_EQ(small.Target, QRect(66, 65, 300, 200));
  EXPECT_EQ(small.Around, (Margins{66, 67, 65, 65}));
  EXPECT_DOUBLE_EQ(small.ScaleX, 1);

  // Not smaller in both directions: it stays fitted.
  EXPECT_EQ(LayOutPreview({ViewMode::Fit, {}, {}}, {433, 330}, Box).Mode, ViewMode::Fit);
  // The height limits the fit: 600 x 330/1200 = 165 wide, centred with (433-165)/2 = 134 on each
  // side.
  EXPECT_EQ(LayOutPreview({ViewMode::Fit, {}, {}}, {600, 1200}, Box).Target, QRect(134, 0, 165, 330));
}

TEST(PreviewLayoutTest, TrueSizeScrollsWhatIsLargerThanTheBoxAndNothingElse) {
  const PreviewLayout large = LayOutPreview({ViewMode::TrueSize, {}, {100, 50}}, {1000, 800}, Box);
  // The ranges are the overhang: 1000-433 = 567 and 800-330 = 470. The source rectangle starts at
  // the scroll position.
  EXPECT_EQ(large.Horizontal, (ScrollRange{true, 567}));
  EXPECT_EQ(large.Vertical, (ScrollRange{true, 470}));
  EXPECT_EQ(large.Source, QRectF(100, 50, 433, 330));
  EXPECT_EQ(large.Target, QRect(0, 0, 433, 330));
  EXPECT_EQ(large.Around, Margins{});

  // A disabled bar reads 0; a position beyond a range that shrank comes back to its end.
  const PreviewLayout wide = LayOutPreview({ViewMode::TrueSize, {}, {900, 30}}, {1000, 200}, Box);
  // A scroll x of 900 is clamped to 567. The 200-pixel height fits, so y reads 0 and the source
  // covers the whole height.
  EXPECT_EQ(wide.Scroll, QPoint(567, 0));
  EXPECT_FALSE(wide.Vertical.Enabled);
  EXPECT_EQ(wide.Source, QRectF(567, 0, 433, 200));
}

TEST(PreviewLayoutTest, ZoomStepsAreFivePercentRoundedToEvenWithinLimits) {
  const PreviewLayout fit = LayOutPreview({ViewMode::Fit, {}, {}}, {800, 600}, Box);
  const ViewState in = ZoomedView(fit, {800, 600}, true);
  EXPECT_EQ(in.Mode, ViewMode::Zoomed);
  EXPECT_EQ(in.Display, QSize(455, 341));  // 433 + round(21.65), 325 + round(16.25)
  const PreviewLayout zoomed = LayOutPreview(in, {800, 600}, Box);
  // 455x341 overhangs the box by 455-433 = 22 and 341-330 = 11.
  EXPECT_EQ(zoomed.Horizontal, (ScrollRange{true, 22}));
  EXPECT_EQ(zoomed.Vertical, (ScrollRange{true, 11}));
  // Zooming out from 455x341 gives 455 - round(22.75) = 432 and 341 - round(17.05) = 324, not the
  // 433x325 fit.
  EXPECT_EQ(ZoomedView(zoomed, {800, 600}, false).Display, QSize(432, 324));  // steps from the size before

  struct Case {
    QSize Display, Composite;
    bool In;
    QSize Expected;
  };
  // 1590 + round(79.5) = 1670 is capped at 1600, sixteen times 100. Zooming out from 1x1 stays at
  // 1x1.
  const Case cases[] = {
      {{10, 10}, {800, 600}, true, {10, 10}},     // round(0.5) is 0: a ten-pixel side stays
      {{11, 11}, {800, 600}, false, {10, 10}},    // round(0.55) is 1
      {{30, 30}, {800, 600}, true, {32, 32}},     // round(1.5) is 2
      {{1590, 1590}, {100, 100}, true, {1600, 1600}},  // sixteen times the picture at most
      {{1, 1}, {100, 100}, false, {1, 1}},
  };
  for (const Case& c : cases) {
    PreviewLayout shown;
    shown.Display = c.Display;
    EXPECT_EQ(ZoomedView(shown, c.Composite, c.In).Display, c.Expected) << c.Display.width();
  }
}

TEST(PreviewLayoutTest, AZoomedPictureIsCentredWhereItIsSmallerThanTheBox) {
  const PreviewLayout wide = LayOutPreview({ViewMode::Zoomed, {1000, 300}, {40, 9}}, {800, 600}, Box);
  // The 1000-wide display scrolls. The 300-high display is centred with 15 rows above and below,
  // and its y scroll is forced to 0.
  EXPECT_EQ(wide.Target, QRect(0, 15, 433, 300));
  EXPECT_EQ(wide.Around, (Margins{0, 0, 15, 15}));
  EXPECT_EQ(wide.Scroll, QPoint(40, 0));
  // The composite-to-display ratio is 800/1000 = 0.8, so x 40 becomes 32. The whole height of 600
  // is visible.
  EXPECT_EQ(wide.Source, QRectF(40 * 0.8, 0, 433 * 0.8, 600));  // only the part in sight is scaled

  const PreviewLayout fits = LayOutPreview({ViewMode::Zoomed, {200, 100}, {}}, {800, 600}, Box);
  // 233 spare columns split as 116 and 117, and 230 spare rows as 115 and 115.
  EXPECT_EQ(fits.Target, QRect(116, 115, 200, 100));
  EXPECT_EQ(fits.Around, (Margins{116, 117, 115, 115}));
}

TEST(PreviewLayoutTest, PointsMapBetweenTheBoxAndTheWorkingPictureInEveryMode) {
  struct Case {
    ViewState View;
    QSize Composite;
    QPoint Box;
    QPointF Working;
  };
  // In the Fit cases, box 0,2 is the composite's top-left because the target starts at y 2. In the
  // zoomed cases, the box point plus the scroll, halved for the double-size display, gives the
  // working point: (100+400)/2 = 250 and (10+300)/2 = 155. BoxPoint must map each working point
  // back to the same box point.
  const Case cases[] = {
      {{ViewMode::Fit, {}, {}}, {800, 600}, {0, 2}, {0, 0}},
      {{ViewMode::Fit, {}, {}}, {800, 600}, {433, 327}, {800, 600}},
      {{ViewMode::Fit, {}, {}}, {300, 200}, {66, 65}, {0, 0}},
      {{ViewMode::TrueSize, {}, {100, 50}}, {1000, 800}, {10, 10}, {110, 60}},
      {{ViewMode::Zoomed, {1600, 1200}, {400, 300}}, {800, 600}, {0, 0}, {200, 150}},
      {{ViewMode::Zoomed, {1600, 1200}, {400, 300}}, {800, 600}, {100, 10}, {250, 155}},
  };
  for (const Case& c : cases) {
    const PreviewLayout layout = LayOutPreview(c.View, c.Composite, Box);
    const QPointF working = WorkingPoint(c.Box, layout);
    EXPECT_NEAR(working.x(), c.Working.x(), 1e-9) << c.Box.x() << "," << c.Box.y();
    EXPECT_NEAR(working.y(), c.Working.y(), 1e-9) << c.Box.x() << "," << c.Box.y();
    EXPECT_EQ(BoxPoint(c.Working, layout), c.Box);
  }
}

TEST(PreviewLayoutTest, TheCropRectangleHasAHandleAtEachCornerAndEdgeMiddle) {
  const PreviewLayout fit = LayOutPreview({ViewMode::Fit, {}, {}}, {800, 600}, Box);
  // At scale 433/800 = 0.54125 and offset 2: 160 becomes 86.6, so 87; 640 becomes 346.4, so 346;
  // 120 becomes 66.95, so 67; 480 becomes 261.8, so 262.
  const QRect onBox = CropOnBox({160, 120, 640, 480}, fit);
  EXPECT_EQ(onBox, QRect(QPoint(87, 67), QPoint(346, 262)));
  // The handles are the corners clockwise from the top-left, then the top and bottom middles, then
  // the left and right middles. 216 and 164 are (87+346)/2 and (67+262)/2 with the half dropped.
  const std::array<QPoint, 8> expected = {QPoint(87, 67),   QPoint(346, 67), QPoint(346, 262), QPoint(87, 262),
                                          QPoint(216, 67),  QPoint(216, 262), QPoint(87, 164),  QPoint(346, 164)};
  EXPECT_EQ(CropHandles(onBox), expected);
}

}  // namespace
}  // namespace stampora
