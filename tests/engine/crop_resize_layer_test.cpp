/*
 * Checks the crop, resize and name layers along the path the engine uses: SetTarget hands a layer
 * the picture, the preview scale and the host, and Render changes that picture in place, sometimes
 * to a new size. Crop edges come either in pixels of the full-size photo or in percent. The resize
 * layer reads its size from the host's live resize settings, not from the fields it was made with.
 * Filters 0, 1 and 2 are compared with the resample functions they are expected to match.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "engine/layers/crop_layer.h"
#include "engine/layers/name_layer.h"
#include "engine/layers/resize_layer.h"
#include "engine/resample.h"
#include "tests/support/test_host.h"

namespace stampora {
namespace {

using test::Coded;
using test::TestHost;

// The picture is taken by value, so the caller's copy is untouched. The layer works on this local
// surface, and the result is whatever Render left in it.
Surface Rendered(TLayer& layer, Surface picture, TestHost& host, double scaleX = 1, double scaleY = 1) {
  layer.SetTarget(picture, false, scaleX, scaleY, host);
  layer.Render();
  return picture;
}

// PercentMode and PixelMode are set as opposites. With ApplyCrop false the layer behaves as in the
// editor preview, as the next test shows.
std::unique_ptr<TCropLayer> CropLayer(bool percentMode, const CropEdges& edges, bool applyCrop) {
  auto layer = std::make_unique<TCropLayer>(nullptr, edges);
  layer->PercentMode = percentMode;
  layer->PixelMode = !percentMode;
  layer->ApplyCrop = applyCrop;
  return layer;
}

TEST(CropLayerTest, TheEditorPreviewLeavesThePictureWhole) {
  TestHost host;
  const Surface picture = Coded(300, 200);
  for (bool percentMode : {true, false}) {
    // The first four edges are in pixels and the last four in percent; neither set cuts while
    // ApplyCrop is false.
    auto layer = CropLayer(percentMode, {10, 10, 50, 50, 20, 20, 80, 80}, false);
    EXPECT_EQ(Rendered(*layer, picture, host), picture);
  }
}

TEST(CropLayerTest, CutsTheRectangleAndLeavesWhatLiesOutsideBlack) {
  struct Case {
    const char* what;
    int W, H;
    bool percentMode;
    CropEdges edges;
    double scale;
    int left, top, width, height;  // expected
  };
  // Percent edges apply to the current picture whatever the scale: 20 to 80 % of 1000 × 500 gives
  // 600 × 300 from (200, 100). Pixel edges belong to the full-size photo and are multiplied by the
  // scale: 100, 40, 300, 240 at 0.5 gives 100 × 100 from (50, 20). A right edge left of the left
  // edge keeps the left and uses the distance as the width.
  const Case cases[] = {
      {"percent 20, 20, 80, 80", 1000, 500, true, {0, 0, 0, 0, 20, 20, 80, 80}, 1, 200, 100, 600, 300},
      {"percent ignores the scale", 1000, 500, true, {0, 0, 0, 0, 20, 20, 80, 80}, 0.5, 200, 100, 600, 300},
      {"pixels", 400, 300, false, {100, 50, 300, 250}, 1, 100, 50, 200, 200},
      {"pixels of the full-size photo", 400, 300, false, {100, 40, 300, 240}, 0.5, 50, 20, 100, 100},
      {"right left of left: starts at left", 400, 300, false, {300, 10, 100, 20}, 1, 300, 10, 200, 10},
      {"partly outside", 400, 300, false, {-50, -20, 50, 30}, 1, -50, -20, 100, 50},
      {"wholly outside", 400, 300, false, {1000, 1000, 1100, 1050}, 1, 1000, 1000, 100, 50},
      {"one pixel", 400, 300, false, {7, 9, 8, 10}, 1, 7, 9, 1, 1},
  };
  TestHost host;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Surface original = Coded(c.W, c.H);
    auto layer = CropLayer(c.percentMode, c.edges, true);
    const Surface cropped = Rendered(*layer, original, host, c.scale, c.scale);
    ASSERT_EQ(cropped.Width(), c.width);
    ASSERT_EQ(cropped.Height(), c.height);
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const int sx = c.left + x, sy = c.top + y;
        // Crop pixels that fall outside the source must be black; every other pixel copies the
        // source pixel it maps to.
        const bool inside = sx >= 0 && sy >= 0 && sx < c.W && sy < c.H;
        ASSERT_EQ(cropped.PixelAt(x, y), inside ? original.PixelAt(sx, sy) : Black) << x << "," << y;
      }
    }
  }
}

TEST(CropLayerTest, EmptyAndImpossibleRectangles) {
  TestHost host;
  // Equal left and right edges give an empty picture. Edges spanning the whole int range must
  // throw SurfaceTooLarge.
  EXPECT_TRUE(Rendered(*CropLayer(false, {50, 10, 50, 90}, true), Coded(100, 100), host).Empty());
  EXPECT_THROW(Rendered(*CropLayer(false, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, true), Coded(10, 10), host),
               SurfaceTooLarge);
}

struct ResizeCase {
  const char* what;
  int W, H;
  ResizeSettings settings;
  double scale;
  int width, height;  // expected
};

TEST(ResizeLayerTest, FollowsTheLiveSizeOfTheResizePanel) {
  // Pixel sizes belong to the full-size photo and are scaled, so 800 × 300 at 0.25 gives 200 × 75.
  // A zero, negative or missing field keeps that side. Percent applies to the current picture
  // without the scale: 50 % of 200 and 200 % of 150 give 100 × 300.
  const ResizeCase cases[] = {
      {"pixels", 400, 200, {true, 100, 50}, 1, 100, 50},
      {"a zero keeps that side", 400, 200, {true, 800, 0}, 1, 800, 200},
      {"a field that is not a number keeps that side", 400, 200, {true, std::nullopt, 50}, 1, 400, 50},
      {"a negative size keeps that side", 400, 200, {true, -5, 50}, 1, 400, 50},
      {"pixels of the full-size photo", 200, 150, {true, 800, 300}, 0.25, 200, 75},
      {"not a number in the preview keeps the side", 200, 150, {true, std::nullopt, 300}, 0.25, 200, 75},
      {"percent", 400, 200, {false, {}, {}, 50, 100}, 1, 200, 200},
      {"percent of the current picture, unscaled", 200, 150, {false, {}, {}, 50, 200}, 0.25, 100, 300},
  };
  for (int filter : {0, 1, 2}) {
    for (const ResizeCase& c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << ", filter " << filter);
      TestHost host;
      host.Resize = c.settings;
      TResizeLayer layer(nullptr);
      layer.Filter = filter;
      // These values match no case, so a layer that read them instead of host.Resize would fail.
      layer.TargetWidth = 17;  // what the panel showed when the layer was made
      layer.TargetHeight = 19;
      const Surface resized = Rendered(layer, Coded(c.W, c.H), host, c.scale, c.scale);
      EXPECT_EQ(resized.Width(), c.width);
      EXPECT_EQ(resized.Height(), c.height);
    }
  }
}

TEST(ResizeLayerTest, UnchangedSizesLeaveThePictureAsItIs) {
  const Surface picture = Coded(64, 48);
  // 100 %, the picture's own size and 0 × 0 each ask for no change.
  for (ResizeSettings settings : {ResizeSettings{false, {}, {}, 100, 100}, ResizeSettings{true, 64, 48},
                                  ResizeSettings{true, 0, 0}}) {
    TestHost host;
    host.Resize = settings;
    TResizeLayer layer(nullptr);
    EXPECT_EQ(Rendered(layer, picture, host), picture);
  }
}

TEST(ResizeLayerTest, OnePixelWithEachFilter) {
  // The bilinear resize goes down to one pixel; the filtered ones leave such a
  // picture alone. Filter 7 is no known filter and takes the box.
  struct Case {
    int filter, width, height;
    bool resized;
  };
  // Each filter is paired with a side of 1 along either axis. The 2 × 2 case with filter 1 shows
  // that only a side of 1 makes the filtered resize leave the picture alone.
  const Case cases[] = {{0, 1, 1, true}, {1, 1, 1, false}, {2, 1, 1, false}, {7, 1, 1, false},
                        {0, 1, 30, true}, {1, 30, 1, false}, {2, 1, 30, false}, {1, 2, 2, true}};
  const Surface picture = Coded(64, 48);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "filter " << c.filter << ", " << c.width << "x" << c.height);
    TestHost host;
    host.Resize = {true, c.width, c.height};
    TResizeLayer layer(nullptr);
    layer.Filter = c.filter;
    const Surface result = Rendered(layer, picture, host);
    if (c.resized) {
      EXPECT_EQ(result.Width(), c.width);
      EXPECT_EQ(result.Height(), c.height);
    } else {
      EXPECT_EQ(result, picture);
    }
  }
}

TEST(ResizeLayerTest, EachFilterResamplesItsOwnWay) {
  const Surface picture = Coded(90, 60);
  const auto resizedWith = [&](int filter) {
    TestHost host;
    host.Resize = {true, 40, 25};
    TResizeLayer layer(nullptr);
    layer.Filter = filter;
    return Rendered(layer, picture, host);
  };
  Surface smooth(40, 25);
  SmoothResize(picture, smooth);
  // Filter 0 matches SmoothResize and filter 1 the Lanczos3 kernel. Filter 2, and an unknown value
  // such as −4, match the box kernel.
  EXPECT_EQ(resizedWith(0), smooth);
  EXPECT_EQ(resizedWith(1), Resampled(picture, 40, 25, ResampleKernel::Lanczos3));
  EXPECT_EQ(resizedWith(2), Resampled(picture, 40, 25, ResampleKernel::Box));
  EXPECT_EQ(resizedWith(-4), Resampled(picture, 40, 25, ResampleKernel::Box));
  // Lanczos3 and box must differ on this picture, so the comparisons above really tell the filters
  // apart.
  EXPECT_NE(resizedWith(1), resizedWith(2));
}

TEST(ResizeLayerTest, AnEmptyPictureStaysEmpty) {
  TestHost host;
  host.Resize = {true, 100, 100};
  TResizeLayer layer(nullptr);
  // A picture with no pixels comes back empty even with a 100 × 100 size set.
  EXPECT_TRUE(Rendered(layer, Surface(), host).Empty());
}

TEST(NameLayerTest, LeavesThePictureAsItIs) {
  TestHost host;
  TNameLayer layer(nullptr);
  const Surface picture = Coded(30, 20);
  EXPECT_EQ(Rendered(layer, picture, host), picture);
}

}  // namespace
}  // namespace stampora
