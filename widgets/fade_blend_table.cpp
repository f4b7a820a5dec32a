/*
 * Builds the fade look-up table once, on the first call to Shared(), through a function-local
 * static.
 */
#include "widgets/fade_blend_table.h"

namespace stampora {

const FadeBlendTable& FadeBlendTable::Shared() {
  static const FadeBlendTable table;
  return table;
}

FadeBlendTable::FadeBlendTable() {
  for (int m = 0; m < 256; ++m)
    for (int d = -255; d <= 255; ++d) Entries[m * Width + d + 255] = (m * d) >> 8;
}

}  // namespace stampora
