/*
 * Checks that OutputPathFor replaces only the file name's extension, adds .jpg when there is none,
 * and keeps the path unchanged for format 0.
 */
#include "batch/output_paths.h"

#include <gtest/gtest.h>

namespace stampora {
namespace {

TEST(OutputPathsTest, TheExtensionNeverReplacesPartOfAFolderName) {
  BatchInput input;
  input.Photos = {"/data/2024.summer/IMG_1", "/data/x/y.tiff"};
  EXPECT_EQ(OutputPathFor(input, 0), "/data/2024.summer/IMG_1.jpg");
  EXPECT_EQ(OutputPathFor(input, 1), "/data/x/y.jpg");
  input.FormatIndex = 0;
  EXPECT_EQ(OutputPathFor(input, 0), "/data/2024.summer/IMG_1");
}

}  // namespace
}  // namespace stampora
