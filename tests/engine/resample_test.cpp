/*
 * Tests Resampled and Resample with the Lanczos3 and Box kernels: output size, flat colours kept,
 * box averaging and repetition, an exact copy at the same size, mirror symmetry, ringing at edges,
 * and empty inputs. A direct double-precision Lanczos sum over the whole source serves as
 * reference, and LargestDifference measures how far two results are apart per channel. Varied and
 * Mirrored build the sources these comparisons need.
 */
#include "engine/resample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "tests/support/test_host.h"

namespace stampora {
namespace {

using test::CountNot;
using test::Filled;

// A varied picture that stays in the middle of the byte range, so that no
// negative lobe of the kernel is cut off at 0 or 255.
Surface Varied(int width, int height) {
  // Red and green stay within 68 to 188 and blue within 70 to 189.
  Surface s(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int red = 128 + static_cast<int>(60 * std::sin(x * 0.7 + y * 0.3));
      const int green = 128 + static_cast<int>(60 * std::cos(x * 0.2 - y * 0.9));
      s.SetPixel(x, y, MakeColour(red, green, (x * 7 + y * 13) % 120 + 70));
    }
  }
  return s;
}

// Flips the picture left to right, row by row.
Surface Mirrored(const Surface& s) {
  Surface m(s.Width(), s.Height());
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) m.SetPixel(s.Width() - 1 - x, y, s.PixelAt(x, y));
  return m;
}

// Largest per-channel difference; b must be at least as large as a, since only a's size is walked.
int LargestDifference(const Surface& a, const Surface& b) {
  int largest = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      const Colour p = a.PixelAt(x, y), q = b.PixelAt(x, y);
      largest = std::max({largest, std::abs(RedOf(p) - RedOf(q)), std::abs(GreenOf(p) - GreenOf(q)),
                          std::abs(BlueOf(p) - BlueOf(q))});
    }
  }
  return largest;
}

// The Lanczos3 weights of one output pixel over the whole source, from the
// kernel's definition, in doubles.
std::vector<double> DirectLanczosWeights(int sourceSize, int outputSize, int i) {
  // When shrinking, stretch narrows the kernel in source terms: for 100 to 7 the scale is 0.07 and
  // the three lobes reach about 43 source pixels each side. The centre maps an output pixel centre
  // into the source: output 0 lands at 0.5 / 0.07 − 0.5 ≈ 6.64.
  const double scale = static_cast<double>(outputSize) / sourceSize, stretch = std::min(scale, 1.0);
  const double centre = (i + 0.5) / scale - 0.5;
  std::vector<double> weights(sourceSize);
  double total = 0;
  for (int j = 0; j < sourceSize; ++j) {
    const double x = std::abs(j - centre) * stretch, px = std::numbers::pi * x;
    // The centre is set to 1 directly to avoid dividing zero by zero; beyond three lobes the
    // weight is zero.
    weights[j] = x < 1e-12 ? 1 : x >= 3 ? 0 : 3 * std::sin(px) * std::sin(px / 3) / (px * px);
    total += weights[j];
  }
  // Normalising makes the weights sum to 1, so a flat colour stays flat.
  for (double& w : weights) w /= total;
  return weights;
}

// The whole two-dimensional weighted sum at once, without fixed point and
// without rounding between the passes.
Surface DirectLanczos(const Surface& source, int width, int height) {
  Surface result(width, height);
  for (int i = 0; i < height; ++i) {
    // The vertical weights depend only on the output row and the horizontal ones only on the
    // output column; every source pixel is weighted by their product.
    const auto down = DirectLanczosWeights(source.Height(), height, i);
    for (int j = 0; j < width; ++j) {
      const auto across = DirectLanczosWeights(source.Width(), width, j);
      double sums[3] = {0, 0, 0};
      for (int y = 0; y < source.Height(); ++y)
        for (int x = 0; x < source.Width(); ++x)
          for (int k = 0; k < 3; ++k) sums[k] += down[y] * across[x] * source.Row(y)[x * 3 + k];
      // The sums are cast without clamping, which only works because Varied keeps them inside the
      // byte range.
      for (int k = 0; k < 3; ++k) result.Row(i)[j * 3 + k] = static_cast<std::uint8_t>(std::lround(sums[k]));
    }
  }
  return result;
}

// Source width and height, then destination width and height.
struct Sizes {
  int sw, sh, dw, dh;
};

// Shrinking, enlarging, same size, 1 × 1 in both directions, and one-pixel strips.
const Sizes ShrinkAndEnlarge[] = {{100, 60, 7, 5}, {3, 2, 50, 40}, {31, 17, 31, 17}, {1, 1, 5, 5},
                                  {9, 9, 1, 1},    {1000, 1, 3, 1}, {2, 300, 9, 2}};

TEST(ResampleTest, FlatPicturesStayFlatAtEverySize) {
  const Colour colour = MakeColour(201, 13, 77);
  for (ResampleKernel kernel : {ResampleKernel::Lanczos3, ResampleKernel::Box}) {
    for (const Sizes& s : ShrinkAndEnlarge) {
      SCOPED_TRACE(testing::Message() << s.sw << "x" << s.sh << " to " << s.dw << "x" << s.dh);
      const Surface result = Resampled(Filled(s.sw, s.sh, colour), s.dw, s.dh, kernel);
      ASSERT_EQ(result.Width(), s.dw);
      ASSERT_EQ(result.Height(), s.dh);
      EXPECT_EQ(CountNot(result, colour), 0);
    }
  }
}

TEST(ResampleTest, BoxShrinkingAveragesTheCoveredPixels) {
  // Grey 10 + 20x + 80y on 4 × 2: each output pixel covers a 2 × 2 block.
  Surface source(4, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) {
      const int grey = 10 + 20 * x + 80 * y;
      source.SetPixel(x, y, MakeColour(grey, grey, grey));
    }
  const Surface result = Resampled(source, 2, 1, ResampleKernel::Box);
  // The first 2 × 2 block holds 10, 30, 90 and 110, averaging 60; the second holds 50, 70, 130 and
  // 150, averaging 100.
  EXPECT_EQ(result.PixelAt(0, 0), MakeColour(60, 60, 60));
  EXPECT_EQ(result.PixelAt(1, 0), MakeColour(100, 100, 100));
}

// Going from 2 to 6 wide, each source pixel fills three columns, so x / 3 picks it, and the one
// row is repeated on both output rows.
TEST(ResampleTest, BoxEnlargingRepeatsTheNearestPixel) {
  Surface source(2, 1);
  source.SetPixel(0, 0, MakeColour(10, 20, 30));
  source.SetPixel(1, 0, MakeColour(200, 100, 0));
  const Surface result = Resampled(source, 6, 2, ResampleKernel::Box);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(result.PixelAt(x, y), source.PixelAt(x / 3, 0)) << x << "," << y;
}

TEST(ResampleTest, SameSizeIsAnExactCopy) {
  const Surface source = Varied(23, 11);
  for (ResampleKernel kernel : {ResampleKernel::Lanczos3, ResampleKernel::Box}) {
    EXPECT_EQ(Resampled(source, 23, 11, kernel), source);
  }
}

// Each case is checked against the direct sum, up to two steps per channel.
TEST(ResampleTest, LanczosMatchesTheDirectWeightedSum) {
  for (const Sizes& s : {Sizes{60, 40, 23, 17}, Sizes{13, 9, 40, 31}, Sizes{50, 8, 20, 21}}) {
    SCOPED_TRACE(testing::Message() << s.sw << "x" << s.sh << " to " << s.dw << "x" << s.dh);
    const Surface source = Varied(s.sw, s.sh);
    // Fixed-point weights and the byte between the passes cost at most a step or two.
    EXPECT_LE(LargestDifference(Resampled(source, s.dw, s.dh, ResampleKernel::Lanczos3),
                                DirectLanczos(source, s.dw, s.dh)),
              2);
  }
}

TEST(ResampleTest, MirroredSourceGivesMirroredResult) {
  // A half-pixel error in where output pixels sample would break the symmetry.
  const Surface source = Varied(37, 5);
  for (ResampleKernel kernel : {ResampleKernel::Lanczos3, ResampleKernel::Box}) {
    // Width 11 shrinks the 37-pixel source and width 90 enlarges it.
    for (int width : {11, 90}) {
      SCOPED_TRACE(width);
      EXPECT_LE(LargestDifference(Mirrored(Resampled(source, width, 5, kernel)),
                                  Resampled(Mirrored(source), width, 5, kernel)),
                1);
    }
  }
}

// A step from 50 to 200 at the middle: Lanczos overshoots past both levels, while Box stays
// exactly between them and reaches both.
TEST(ResampleTest, LanczosRingsAtASharpEdgeAndBoxDoesNot) {
  Surface step(10, 1);
  for (int x = 0; x < 10; ++x) step.SetPixel(x, 0, x < 5 ? MakeColour(50, 50, 50) : MakeColour(200, 200, 200));
  const auto extremes = [](const Surface& s) {
    int low = 255, high = 0;
    for (int x = 0; x < s.Width(); ++x) {
      low = std::min(low, RedOf(s.PixelAt(x, 0)));
      high = std::max(high, RedOf(s.PixelAt(x, 0)));
    }
    return std::pair{low, high};
  };
  const auto [lanczosLow, lanczosHigh] = extremes(Resampled(step, 80, 1, ResampleKernel::Lanczos3));
  EXPECT_LT(lanczosLow, 50);
  EXPECT_GT(lanczosHigh, 200);
  EXPECT_EQ(extremes(Resampled(step, 80, 1, ResampleKernel::Box)), std::pair(50, 200));
}

// Resample takes its size from the destination, overwrites every pixel of the white 7 × 5 picture
// and leaves an empty destination empty.
TEST(ResampleTest, FillsTheWholeDestinationItIsGiven) {
  const Surface source = Varied(20, 10);
  for (ResampleKernel kernel : {ResampleKernel::Lanczos3, ResampleKernel::Box}) {
    Surface destination = Filled(7, 5, White);
    Resample(source, destination, kernel);
    EXPECT_EQ(destination, Resampled(source, 7, 5, kernel));
    Surface empty;
    Resample(source, empty, kernel);
    EXPECT_TRUE(empty.Empty());
  }
}

// An empty source, a zero width and a negative height each give an empty picture.
TEST(ResampleTest, EmptySourcesAndSizesGiveAnEmptyPicture) {
  EXPECT_TRUE(Resampled(Surface(), 10, 10, ResampleKernel::Lanczos3).Empty());
  EXPECT_TRUE(Resampled(Filled(5, 5, White), 0, 10, ResampleKernel::Lanczos3).Empty());
  EXPECT_TRUE(Resampled(Filled(5, 5, White), 10, -3, ResampleKernel::Box).Empty());
}

}  // namespace
}  // namespace stampora
