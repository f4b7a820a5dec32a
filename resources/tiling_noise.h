#pragma once
// Smooth random fields that repeat with a period of 1 in both directions, so
// that a texture made of them tiles without a seam: value noise, its sum over
// several octaves, and cell (Worley) noise.

#include <cstdint>
#include <vector>

namespace stampora::art {

class TilingNoise {
 public:
  explicit TilingNoise(std::uint32_t seed);

  // Value noise in 0..1 on a lattice of cells × cells over the unit square,
  // smoothly interpolated; u and v may be any numbers (the field repeats).
  double Value(double u, double v, int cells) const;

  // Octaves of value noise, each with twice the cells and `falloff` times the
  // weight of the one before, normalised to 0..1.
  double Fractal(double u, double v, int cells, int octaves, double falloff = 0.5) const;

  // Distance to the nearest and second nearest of one random point per cell,
  // in cell widths.
  struct CellDistances {
    double Nearest = 0;
    double Second = 0;
    std::uint32_t NearestCell = 0;  // an id of the nearest point's cell
  };
  CellDistances Cells(double u, double v, int cells) const;

 private:
  double LatticeValue(int x, int y, int cells) const;
  std::uint32_t Hash(int x, int y, int cells) const;

  std::uint32_t seed_;
};

}  // namespace stampora::art
