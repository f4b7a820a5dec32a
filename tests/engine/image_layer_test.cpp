/*
 * Checks that an image layer draws its logo at the size that its percentages or AutoFit choose,
 * and that it reports those sizes to a test host. Each test builds a layer with LogoLayer and
 * draws it onto a fresh Surface through Render, which calls SetTarget and then Render. The checks
 * treat the fresh Surface as all black and measure the pixels that changed with ChangedBox or
 * CountNot. The host stores every reported size in ImageSizes, can run OnImageAnchor between
 * reports, collects Warnings, and serves the files in PictureFiles through Pictures().
 */
#include "engine/layers/image_layer.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "tests/support/test_host.h"

namespace stampora {
namespace {

using test::CountNot;
using test::Filled;
using test::TestHost;

constexpr Colour LogoColour = MakeColour(250, 40, 10);

// The box around the pixels that are no longer black.
struct ChangedBox {
  // The box starts inverted, so a picture with no changed pixel gives a negative Width and Height
  // rather than zero.
  int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;  // right and bottom inclusive

  // Scans every pixel and widens the box to each one that differs from Black.
  explicit ChangedBox(const Surface& picture) {
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x)
        if (picture.PixelAt(x, y) != Black) {
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
  }
  // The edges are inclusive, so a box from left 40 to right 59 is 59 − 40 + 1 = 20 wide.
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

// A striped logo, so that any resampling changes it.
Surface Striped(int width, int height) {
  Surface s = Filled(width, height, LogoColour);
  // Columns 0, 3, 6, … take a second colour. Any resampled copy would blend them, so the equality
  // checks on ScaledPicture can tell a resampled copy from the original.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; x += 3) s.SetPixel(x, y, MakeColour(20, 200, 90));
  return s;
}

// An opaque logo, centred, at its own size.
std::unique_ptr<TImageLayer> LogoLayer(const Surface& picture, const Surface& mask) {
  // Sizes of 100 %, full opacity and a centre of (0.5, 0.5) make the drawn box the logo's own
  // size, placed in the middle of the picture.
  auto layer = std::make_unique<TImageLayer>(nullptr, picture, mask);
  layer->WidthPercent = layer->HeightPercent = 100;
  layer->Alpha = 255;
  layer->CenterX = layer->CenterY = 0.5;
  return layer;
}

std::unique_ptr<TImageLayer> LogoLayer(int width, int height) {
  // The all-White mask makes every logo pixel fully opaque, in contrast to the grey mask in the
  // opacity test.
  return LogoLayer(Filled(width, height, LogoColour), Filled(width, height, White));
}

void Render(TImageLayer& layer, Surface& picture, TestHost& host, double scaleX = 1, double scaleY = 1) {
  // SetTarget comes first because it gives the layer the picture, the preview scales and the host
  // that Render then draws onto and reports to.
  layer.SetTarget(picture, false, scaleX, scaleY, host);
  layer.Render();
}

TEST(ImageLayerTest, SizesByPercentOrByThePhotosWidth) {
  struct Case {
    const char* what;
    int logoWidth, logoHeight, widthPercent, heightPercent;
    bool autoFit;
    double fitWidth;
    int W, H, width, height;  // expected drawn size
  };
  // For example, 250 % of 40 is 100 and 30 % of 100 is 30. With AutoFit, 0.25 of the 4000-pixel
  // width is 1000, and the logo's 2:1 shape gives 500, whatever the percentages say.
  const Case cases[] = {
      {"its own size", 200, 100, 100, 100, false, 0, 1000, 800, 200, 100},
      {"50 % x 100 % of 200 x 100", 200, 100, 50, 100, false, 0, 1000, 800, 100, 100},
      {"250 % x 30 %", 40, 100, 250, 30, false, 0, 1000, 800, 100, 30},
      {"AutoFit 0.25 on 4000 pixels, in the logo's shape", 200, 100, 100, 100, true, 0.25, 4000, 3000, 1000, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestHost host;
    auto layer = LogoLayer(c.logoWidth, c.logoHeight);
    layer->WidthPercent = c.widthPercent;
    layer->HeightPercent = c.heightPercent;
    layer->AutoFit = c.autoFit;
    layer->FitWidth = c.fitWidth;
    layer->FitAspect = 2.0;  // only the size reported before drawing follows it
    Surface picture(c.W, c.H);
    Render(*layer, picture, host);
    const ChangedBox box(picture);
    EXPECT_EQ(box.Width(), c.width);
    EXPECT_EQ(box.Height(), c.height);
    EXPECT_EQ(layer->DrawnWidth, c.width);
    EXPECT_EQ(layer->DrawnHeight, c.height);
    ASSERT_FALSE(host.ImageSizes.empty());
    // The last size reported to the host is the size actually drawn.
    EXPECT_EQ(host.ImageSizes.back(), std::pair(c.width, c.height));
  }
}

TEST(ImageLayerTest, ReportsThePlannedSizeAndAnchorsBeforeDrawing) {
  TestHost host;
  auto layer = LogoLayer(200, 100);
  layer->AutoFit = 1;
  layer->FitWidth = 0.25;
  layer->FitAspect = 0.8;
  std::size_t reportsAtAnchor = 0;
  // The callback counts the reports so far and moves the centre, which shows that the drawing uses
  // the position set at the anchor.
  host.OnImageAnchor = [&] {
    reportsAtAnchor = host.ImageSizes.size();
    layer->CenterX = layer->CenterY = 0.25;  // the anchor moves the layer
  };
  Surface picture(800, 600);
  Render(*layer, picture, host);
  EXPECT_EQ(reportsAtAnchor, 1u);
  // The first report is the planned size: 0.25 × 800 = 200 wide and 200 × 0.8 = 160 high. The
  // second is the drawn 200 × 100, in the logo's own shape.
  EXPECT_EQ(host.ImageSizes, (std::vector<std::pair<int, int>>{{200, 160}, {200, 100}}));
  const ChangedBox box(picture);
  // A centre of 0.25 on 800 × 600 is (200, 150). Half of 200 × 100 taken from it gives left 100
  // and top 100.
  EXPECT_EQ(box.left, 100);  // centred on (200, 150)
  EXPECT_EQ(box.top, 100);
}

TEST(ImageLayerTest, TiledAt45DegreesCoversEveryCorner) {
  TestHost host;
  auto layer = LogoLayer(20, 10);
  layer->Tiled = 1;
  layer->Angle = 45;
  Surface picture(300, 200);
  Render(*layer, picture, host);
  // Tiling at 45° must leave no pixel of the 300 × 200 picture black.
  EXPECT_EQ(CountNot(picture, Black), 300 * 200);
  EXPECT_EQ(layer->DrawnWidth, 20);  // the logo, not the tiled square
  EXPECT_EQ(layer->DrawnHeight, 10);
}

TEST(ImageLayerTest, PreviewScaleDrawsSmallerAndRestoresTheWorkingCopies) {
  struct Case {
    double scaleX, scaleY;
    int width, height;
  };
  // Each side scales on its own: 0.5 × 200 = 100 wide and 0.5 × 100 = 50 high, so the case (1,
  // 0.5) gives 200 × 50.
  for (const Case& c : {Case{0.5, 0.5, 100, 50}, Case{1, 0.5, 200, 50}, Case{0.5, 1, 100, 100}}) {
    SCOPED_TRACE(testing::Message() << c.scaleX << " x " << c.scaleY);
    TestHost host;
    const Surface logo = Striped(200, 100), mask = Filled(200, 100, White);
    auto layer = LogoLayer(logo, mask);
    Surface picture(500, 400);
    Render(*layer, picture, host, c.scaleX, c.scaleY);
    const ChangedBox box(picture);
    EXPECT_EQ(box.Width(), c.width);
    EXPECT_EQ(box.Height(), c.height);
    // The very first report already carries the preview-scaled size.
    EXPECT_EQ(host.ImageSizes.front(), std::pair(c.width, c.height));
    // After drawing, the working copies are equal to the unscaled striped logo and mask again.
    EXPECT_EQ(layer->ScaledPicture, logo);
    EXPECT_EQ(layer->ScaledMask, mask);
  }
}

TEST(ImageLayerTest, OpacitySubtractsFromAHalfTransparentMask) {
  // With a mask of 128, alpha 127 takes away 255 − 127 = 128 and leaves nothing drawn, while alpha
  // 255 takes away nothing.
  for (auto [alpha, drawn] : {std::pair{0, false}, {127, false}, {255, true}}) {
    SCOPED_TRACE(alpha);
    TestHost host;
    auto layer = LogoLayer(Filled(20, 20, White), Filled(20, 20, MakeColour(128, 128, 128)));
    layer->Alpha = alpha;
    Surface picture(50, 50);
    Render(*layer, picture, host);
    EXPECT_EQ(CountNot(picture, Black) > 0, drawn);
  }
}

TEST(ImageLayerTest, LoadsItsPictureFileAndKeepsThePictureWhenTheFileIsGone) {
  TestHost host;
  const Surface loaded = Striped(30, 20), loadedMask = Filled(30, 20, MakeColour(9, 9, 9));
  host.PictureFiles.Watermarks["logo.png"] = {loaded, loadedMask};
  auto layer = LogoLayer(10, 10);

  layer->PicturePath = "logo.png";
  // A successful load replaces both the source picture and its working copy, and does the same for
  // the mask.
  EXPECT_TRUE(layer->LoadPicture(host.Pictures()));
  EXPECT_EQ(layer->SourcePicture, loaded);
  EXPECT_EQ(layer->ScaledPicture, loaded);
  EXPECT_EQ(layer->SourceMask, loadedMask);
  EXPECT_EQ(layer->ScaledMask, loadedMask);

  layer->PicturePath = "gone.png";
  // A failed load returns false and keeps the picture that was already loaded.
  EXPECT_FALSE(layer->LoadPicture(host.Pictures()));
  EXPECT_EQ(layer->SourcePicture, loaded);
  Surface picture(100, 100);
  Render(*layer, picture, host);
  EXPECT_EQ(ChangedBox(picture).Width(), 30);  // still draws the picture it had
  // Exactly one warning, naming the missing file, has been recorded by this point.
  ASSERT_EQ(host.Warnings.size(), 1u);
  EXPECT_NE(host.Warnings[0].find("gone.png"), std::string::npos);

  layer->PicturePath.clear();
  // With an empty path, LoadPicture reports success and keeps the current picture, and the next
  // Render adds no warning.
  EXPECT_TRUE(layer->LoadPicture(host.Pictures()));
  EXPECT_EQ(layer->SourcePicture, loaded);
  Render(*layer, picture, host);
  EXPECT_EQ(host.Warnings.size(), 1u);
}

TEST(ImageLayerTest, SizesThatLeaveNothingToDrawDrawNothing) {
  struct Case {
    const char* what;
    int logoWidth, widthPercent, heightPercent;
    bool autoFit;
    double fitWidth;
  };
  const Case cases[] = {
      {"zero width percent", 20, 0, 100, false, 0},  {"negative percent", 20, -50, 100, false, 0},
      {"zero height percent", 20, 100, 0, false, 0}, {"empty logo", 0, 100, 100, false, 0},
      {"empty logo fitted", 0, 100, 100, true, 0.5}, {"fitted to nothing", 20, 100, 100, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestHost host;
    auto layer = LogoLayer(c.logoWidth, c.logoWidth);
    layer->WidthPercent = c.widthPercent;
    layer->HeightPercent = c.heightPercent;
    layer->AutoFit = c.autoFit;
    layer->FitWidth = c.fitWidth;
    Surface picture(60, 40);
    // Even with a 0.5 preview scale, none of these sizes may draw a single pixel.
    Render(*layer, picture, host, 0.5, 0.5);
    EXPECT_EQ(CountNot(picture, Black), 0);
  }
}

}  // namespace
}  // namespace stampora
