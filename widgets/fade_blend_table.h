#pragma once
// The picture button's fade table: entry [m][d] is (m × d) shifted right
// arithmetically by 8, the floor of m × d / 256, for m 0..255 and
// d −255..255. Filled once; the fade then blends with look-ups only.

#include <array>

namespace stampora {

class FadeBlendTable {
 public:
  static const FadeBlendTable& Shared();

  int At(int level, int difference) const { return Entries[level * Width + difference + 255]; }

 private:
  FadeBlendTable();

  static constexpr int Width = 511;
  std::array<int, 256 * Width> Entries;
};

}  // namespace stampora
