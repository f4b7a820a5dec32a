/*
 * Builds noise fields from a hash of integer lattice coordinates. Hash wraps x and y modulo the
 * cell count, so lattice values and cell points repeat after cells cells, which is one unit of u
 * or v. Value interpolates the four lattice values around a point, and Fractal sums Value over
 * doubling cell counts. Cells searches the 3 × 3 cells around a point for the nearest random
 * points.
 */
#include "resources/tiling_noise.h"

#include <cmath>

namespace stampora::art {

namespace {

// Unlike %, this stays in 0..period-1 for negative values too: Wrap(-1, 4) is 3.
int Wrap(int value, int period) {
  const int r = value % period;
  return r < 0 ? r + period : r;
}

// 3t² − 2t³ has zero slope at 0 and 1, so the field is smooth across lattice lines;
// SmoothStep(0.2) is 0.104.
double SmoothStep(double t) { return t * t * (3 - 2 * t); }

double Mix(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

// The seed is spread once here, and Hash mixes seed_ into every value.
TilingNoise::TilingNoise(std::uint32_t seed) : seed_(seed * 0x9E3779B1u + 0x7F4A7C15u) {}

// A small integer hash (lowbias32), so that lattice values need no table.
std::uint32_t TilingNoise::Hash(int x, int y, int cells) const {
  // cells is hashed too, so lattices of different sizes get different values.
  std::uint32_t h = seed_ ^ (static_cast<std::uint32_t>(Wrap(x, cells)) * 0x8DA6B343u) ^
                    (static_cast<std::uint32_t>(Wrap(y, cells)) * 0xD8163841u) ^
                    (static_cast<std::uint32_t>(cells) * 0xCB1AB31Fu);
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

// Dividing by 2^32 maps the hash into [0, 1), never reaching 1.
double TilingNoise::LatticeValue(int x, int y, int cells) const { return Hash(x, y, cells) / 4294967296.0; }

double TilingNoise::Value(double u, double v, int cells) const {
  const double x = u * cells, y = v * cells;
  const double fx = std::floor(x), fy = std::floor(y);
  const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  // For u = 0.3 and 4 cells, x = 1.2. That uses lattice columns 1 and 2, with weight 0.104 toward
  // column 2.
  const double tx = SmoothStep(x - fx), ty = SmoothStep(y - fy);
  const double top = Mix(LatticeValue(x0, y0, cells), LatticeValue(x0 + 1, y0, cells), tx);
  const double bottom = Mix(LatticeValue(x0, y0 + 1, cells), LatticeValue(x0 + 1, y0 + 1, cells), tx);
  return Mix(top, bottom, ty);
}

double TilingNoise::Fractal(double u, double v, int cells, int octaves, double falloff) const {
  double sum = 0, weight = 1, total = 0;
  // With falloff 0.5, three octaves starting at 4 cells weigh 1, 0.5 and 0.25 over 4, 8 and 16
  // cells. Dividing by the total keeps the result in 0..1. octaves must be at least 1, or total
  // stays 0.
  for (int octave = 0; octave < octaves; ++octave, cells *= 2, weight *= falloff) {
    sum += Value(u, v, cells) * weight;
    total += weight;
  }
  return sum / total;
}

TilingNoise::CellDistances TilingNoise::Cells(double u, double v, int cells) const {
  const double x = u * cells, y = v * cells;
  const int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
  // 1e9 stands for no point found yet, so the first tested point always replaces it.
  CellDistances found{1e9, 1e9, 0};
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const std::uint32_t h = Hash(cx + dx, cy + dy, cells);
      // The hash's low and high 16 bits place the point within its cell. Wrapped hashing puts the
      // same points one period away, so distances agree across the tile's edge.
      const double px = cx + dx + (h & 0xFFFF) / 65536.0;
      const double py = cy + dy + (h >> 16) / 65536.0;
      const double distance = std::hypot(px - x, py - y);
      // A new nearest pushes the old nearest down to second.
      if (distance < found.Nearest) {
        found.Second = found.Nearest;
        found.Nearest = distance;
        found.NearestCell = h;
      } else if (distance < found.Second) {
        found.Second = distance;
      }
    }
  }
  return found;
}

}  // namespace stampora::art
