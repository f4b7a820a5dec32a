/*
 * Paints twelve square textures of TextureSize pixels, one pixel at a time. Paint asks a colour
 * function for each pixel's place in the unit square. Each texture builds that colour from
 * TilingNoise fields and from sines with whole-number frequencies per tile, so every term repeats
 * with period 1. Colours are blended with Mix and shaded with Lit. Each texture seeds its own
 * TilingNoise, so the same picture comes out on every run.
 */
#include "resources/textures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "resources/tiling_noise.h"

namespace stampora::art {

namespace {

constexpr int N = TextureSize;
constexpr double Tau = 2 * std::numbers::pi;

// Fills the square from the colour of each pixel's place, u and v in [0, 1).
// Everything a texture is made of repeats with a period of 1, so the square
// tiles without a seam.
QImage Paint(const std::function<QColor(double u, double v)>& colourAt) {
  QImage art(N, N, QImage::Format_RGB32);
  for (int y = 0; y < N; ++y) {
    auto* row = reinterpret_cast<QRgb*>(art.scanLine(y));
    // x / N runs from 0 to 255/256 and never reaches 1, so the right column is not a copy of the
    // left.
    for (int x = 0; x < N; ++x) row[x] = colourAt(static_cast<double>(x) / N, static_cast<double>(y) / N).rgb();
  }
  return art;
}

// t is clamped to 0..1 and each channel is rounded, so Mix(black, white, 0.5) gives grey 128. The
// result takes no alpha from a or b and is opaque.
QColor Mix(const QColor& a, const QColor& b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  const auto channel = [t](int from, int to) { return static_cast<int>(std::lround(from + (to - from) * t)); };
  return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

// Lighter or darker by `amount` (−1..1).
QColor Lit(const QColor& colour, double amount) {
  // Lit(c, 0.2) moves each channel a fifth of the way to white; Lit(c, -0.2) moves it a fifth of
  // the way to black.
  return amount >= 0 ? Mix(colour, Qt::white, amount) : Mix(colour, Qt::black, -amount);
}

QImage Wood() {
  const TilingNoise noise(101);
  return Paint([&noise](double u, double v) {
    // Growth rings seen along the board: fine, nearly straight lines that
    // wander a little.
    const double warp = noise.Fractal(u, v * 2, 2, 4);
    // There are 16 whole rings per tile along v, and the noise shifts their phase by up to 1.4
    // periods.
    const double rings = 0.5 + 0.5 * std::sin(Tau * (16 * v + 1.4 * warp));
    const double fibre = noise.Value(u, v * 64, 4);
    // Cubing keeps most of the board light and darkens only a narrow band at each crest.
    const QColor grain = Mix(QColor(176, 118, 66), QColor(120, 72, 36), std::pow(rings, 3));
    return Lit(grain, 0.14 * (fibre - 0.5) + 0.08 * (noise.Fractal(u, v, 4, 2) - 0.5));
  });
}

QImage Marble() {
  const TilingNoise noise(102);
  return Paint([&noise](double u, double v) {
    // Soft grey clouds in white stone, and veins where one turbulent field
    // crosses its middle value, fainter in places.
    const double clouds = noise.Fractal(u, v, 3, 4);
    // ridge is 1 where the field is exactly 0.5 and falls to 0 at its ends. The 14th power keeps
    // only a thin line: ridge 0.9 gives about 0.23 of the vein colour before strength scales it.
    const double ridge = 1 - std::abs(2 * noise.Fractal(u, v, 2, 6, 0.55) - 1);
    const double strength = 0.35 + 0.65 * noise.Fractal(u, v, 4, 2);
    const QColor stone = Mix(QColor(246, 245, 242), QColor(214, 214, 220), 0.8 * clouds);
    return Mix(stone, QColor(120, 122, 134), strength * std::pow(ridge, 14));
  });
}

QImage Linen() {
  const TilingNoise noise(103);
  return Paint([&noise](double u, double v) {
    const double warp = noise.Value(u * 64, v, 4), weft = noise.Value(u, v * 64, 4);
    // 96 threads each way per tile puts them about 2.7 pixels apart. Halving the sum twice keeps
    // threads in -0.5..0.5.
    const double threads = 0.5 * (std::sin(Tau * 96 * u) + std::sin(Tau * 96 * v)) * 0.5;
    const double slub = noise.Fractal(u, v, 16, 2);
    return Lit(QColor(214, 200, 172), 0.1 * threads + 0.12 * (warp - 0.5) + 0.12 * (weft - 0.5) + 0.08 * (slub - 0.5));
  });
}

QImage PaperTexture() {
  const TilingNoise noise(104);
  return Paint([&noise](double u, double v) {
    const double cloud = noise.Fractal(u, v, 4, 4);
    // Each factor is noise stretched along one axis, and their product is high only where both
    // are. After cubing it darkens by at most 12%.
    const double fibres = noise.Value(u * 4, v, 64) * noise.Value(u, v * 4, 64);
    const double grain = noise.Value(u, v, 128);
    return Lit(QColor(240, 234, 220), 0.08 * (cloud - 0.5) - 0.12 * std::pow(fibres, 3) + 0.05 * (grain - 0.5));
  });
}

QImage Brick() {
  const TilingNoise noise(105);
  return Paint([&noise](double u, double v) {
    // Four bricks to a course, eight courses, every other one shifted by half
    // a brick; the whole wall moved a little so no joint lies on the edge.
    const double x = std::fmod(u + 0.05, 1.0) * 4, y = std::fmod(v + 0.03, 1.0) * 8;
    const int course = static_cast<int>(y);
    // fmod(x + 0.5, 4.0) wraps the half brick past the right edge back to 0, so the shifted
    // courses still tile.
    const double shifted = course % 2 == 0 ? x : std::fmod(x + 0.5, 4.0);
    const double fx = shifted - std::floor(shifted), fy = y - course;
    // Bricks are 64 pixels wide and courses 32 high, so joint is the distance in pixels to the
    // brick's nearest edge.
    const double joint = std::min({fx * 64, (1 - fx) * 64, fy * 32, (1 - fy) * 32});
    const int brick = static_cast<int>(std::floor(shifted)) + 4 * course;
    // brick/32 at 32 cells, and 0.5 at 32 cells, land exactly on lattice points. The noise
    // therefore returns a single lattice value, and each of the 32 bricks gets one flat tone.
    const double tone = noise.Value(brick / 32.0, 0.5, 32);
    const QColor face = Mix(QColor(170, 72, 48), QColor(124, 46, 32), tone);
    const QColor surface = Lit(face, 0.16 * (noise.Fractal(u, v, 16, 3) - 0.5));
    const QColor mortar = Lit(QColor(196, 190, 178), 0.1 * (noise.Value(u, v, 64) - 0.5));
    // A pixel within 1.5 pixels of a joint is mortar, and one 3 pixels or more away is brick.
    // Between those the two blend: joint 2.25 gives half of each.
    return Mix(mortar, surface, std::clamp((joint - 1.5) / 1.5, 0.0, 1.0));
  });
}

QImage Leather() {
  const TilingNoise noise(106);
  return Paint([&noise](double u, double v) {
    const TilingNoise::CellDistances cells = noise.Cells(u, v, 24);
    // Second minus Nearest is 0 on the border between two cells. crease therefore runs from 0
    // there to 1 a fifth of a cell width inside.
    const double crease = std::clamp((cells.Second - cells.Nearest) * 5, 0.0, 1.0);
    const double tone = noise.Fractal(u, v, 4, 3);
    // The shade runs from about 15% darker on a border (0.22 × -0.7) to about 7% lighter inside.
    return Lit(Mix(QColor(120, 70, 38), QColor(150, 92, 52), tone), 0.22 * (crease - 0.7));
  });
}

QImage Gingham() {
  const TilingNoise noise(107);
  return Paint([&noise](double u, double v) {
    const bool column = std::fmod(u * 8, 1.0) < 0.5, row = std::fmod(v * 8, 1.0) < 0.5;
    // There are 8 bands each way, each half coloured, and depth counts the bands a pixel lies in.
    // 0 is the white ground, 1 is a single band's pink, and 2 is the red where bands cross.
    const int depth = column + row;
    const QColor colours[] = {QColor(250, 248, 244), QColor(226, 140, 146), QColor(188, 42, 56)};
    const double weave = 0.5 * (std::sin(Tau * 128 * u) * std::sin(Tau * 128 * v));
    return Lit(colours[depth], 0.05 * weave + 0.05 * (noise.Value(u, v, 64) - 0.5));
  });
}

QImage Denim() {
  const TilingNoise noise(108);
  return Paint([&noise](double u, double v) {
    const double twill = 0.5 + 0.5 * std::sin(Tau * 64 * (u + v));  // 64 diagonal ribs, as on cloth
    const double fade = noise.Fractal(u, v, 4, 3);
    const double slub = noise.Value(u * 16, v, 16);  // lighter threads along the warp
    const double grain = noise.Value(u, v, 256);
    const QColor indigo = Mix(QColor(30, 54, 98), QColor(66, 94, 142), 0.7 * fade);
    return Lit(indigo, 0.14 * (twill - 0.5) + 0.12 * std::pow(slub, 3) + 0.08 * (grain - 0.5));
  });
}

QImage Cork() {
  const TilingNoise noise(109);
  return Paint([&noise](double u, double v) {
    const TilingNoise::CellDistances grains = noise.Cells(u, v, 40);
    // The low 8 bits of the nearest cell's hash give each granule one tone.
    const double tone = (grains.NearestCell & 0xFF) / 255.0;
    const QColor granule = Mix(QColor(206, 156, 100), QColor(150, 98, 54), tone);
    const double edge = std::clamp((grains.Second - grains.Nearest) * 6, 0.0, 1.0);
    // Where the noise passes 0.82, the pixel becomes a speck 35% toward black.
    const double speck = noise.Value(u, v, 128) > 0.82 ? -0.35 : 0.0;
    // The amount is 0 deep inside a granule and falls to -0.25 at its edge.
    return Lit(granule, 0.25 * (edge - 1) + speck);
  });
}

QImage BrushedMetal() {
  const TilingNoise noise(110);
  return Paint([&noise](double u, double v) {
    // This noise has 4 cells across and 256 down, so it changes row by row but only slowly along a
    // row, giving horizontal streaks.
    const double streaks = noise.Value(u, v * 64, 4);
    const double fine = noise.Value(u * 2, v * 128, 2);
    // cos(Tau v) gives one broad light band per tile, lightest at the top and bottom edges.
    const double sheen = 0.5 + 0.5 * std::cos(Tau * v);
    return Lit(QColor(168, 172, 180), 0.18 * (streaks - 0.5) + 0.1 * (fine - 0.5) + 0.12 * (sheen - 0.5));
  });
}

QImage Granite() {
  const TilingNoise noise(111);
  return Paint([&noise](double u, double v) {
    const TilingNoise::CellDistances grains = noise.Cells(u, v, 56);
    // The hash modulo 10 sorts grains into three minerals: 0 to 4 grey, 5 to 7 dark, 8 and 9 pale.
    const unsigned kind = grains.NearestCell % 10;
    const QColor mineral = kind < 5 ? QColor(150, 146, 146) : kind < 8 ? QColor(60, 58, 62) : QColor(210, 170, 160);
    return Lit(mineral, 0.12 * (noise.Value(u, v, 128) - 0.5));
  });
}

QImage CarbonFibre() {
  return Paint([](double u, double v) {
    // A two-by-two twill of 16 tows each way: each block lit across its
    // threads, the blocks turning a quarter from one to the next.
    const double x = u * 16, y = v * 16;
    const int bx = static_cast<int>(x), by = static_cast<int>(y);
    // Blocks alternate in a checkerboard, each one shading across the other axis from its
    // neighbours.
    const bool along = (bx + by) % 2 == 0;
    const double across = along ? y - by : x - bx;
    // The shade is 0 at a block's edges and 1 at its middle, so the amount runs from -0.12 to
    // +0.16.
    const double light = std::sin(std::numbers::pi * across);
    return Lit(QColor(34, 36, 40), 0.28 * light - 0.12);
  });
}

}  // namespace

// Each entry pairs an output file name with the function that paints it; nothing is painted here.
std::vector<Drawing> Textures() {
  return {{"wood.png", Wood},           {"marble.png", Marble},   {"linen.png", Linen},
          {"paper.png", PaperTexture},  {"brick.png", Brick},     {"leather.png", Leather},
          {"gingham.png", Gingham},     {"denim.png", Denim},     {"cork.png", Cork},
          {"brushed_metal.png", BrushedMetal}, {"granite.png", Granite}, {"carbon_fibre.png", CarbonFibre}};
}

}  // namespace stampora::art
