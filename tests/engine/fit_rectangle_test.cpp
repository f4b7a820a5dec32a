#include "engine/fit_rectangle.h"

#include <gtest/gtest.h>

namespace stampora {
namespace {

TEST(FitRectangleTest, APictureFillsAsMuchOfTheBoxAsItsProportionsAllowCentred) {
  struct Case {
    int Width, Height, BoxWidth, BoxHeight;
    PixelArea Expected;
  };
  const Case cases[] = {
      {800, 600, 433, 330, {0, 2, 433, 327}},     // 433 × 324.75: the halves round to even
      {600, 1200, 433, 330, {134, 0, 299, 330}},  // a portrait: 165 wide, centred
      {433, 330, 433, 330, {0, 0, 433, 330}},
      {300, 200, 433, 330, {0, 20, 433, 309}},    // a small picture is enlarged
      {100000, 5, 433, 330, {0, 165, 433, 166}},  // never thinner than a pixel
      {5, 100000, 433, 330, {216, 0, 217, 330}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitRectangle(c.Width, c.Height, c.BoxWidth, c.BoxHeight), c.Expected)
        << c.Width << " x " << c.Height << " in " << c.BoxWidth << " x " << c.BoxHeight;
  }
}

TEST(FitRectangleTest, NothingFitsAnEmptyPictureOrBox) {
  EXPECT_TRUE(FitRectangle(0, 10, 433, 330).Empty());
  EXPECT_TRUE(FitRectangle(10, 10, 0, 330).Empty());
}

}  // namespace
}  // namespace stampora
