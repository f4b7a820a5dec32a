/*
 * Checks every entry of the shared FadeBlendTable, for levels 0 to 255 and differences -255 to
 * 255. Each must equal the floor of their product over 256, so negative products round down: 128 ×
 * -1 / 256 is -0.5, which gives -1.
 */
#include "widgets/fade_blend_table.h"

#include <cmath>

#include <gtest/gtest.h>

namespace stampora {
namespace {

TEST(FadeBlendTableTest, EntriesAreTheFloorOfTheProductOver256) {
  const FadeBlendTable& table = FadeBlendTable::Shared();
  EXPECT_EQ(table.At(255, 255), 254);
  EXPECT_EQ(table.At(255, -255), -255);
  EXPECT_EQ(table.At(128, -1), -1);
  EXPECT_EQ(table.At(0, -255), 0);
  for (int m = 0; m < 256; ++m)
    for (int d = -255; d <= 255; ++d)
      ASSERT_EQ(table.At(m, d), static_cast<int>(std::floor(m * d / 256.0))) << m << ' ' << d;
}

}  // namespace
}  // namespace stampora
