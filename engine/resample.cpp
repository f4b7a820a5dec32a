#include "engine/resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace stampora {

namespace {

// Weights are fixed point with 14 fraction bits: a weight times a byte, summed
// over the taps, stays far inside an int even with Lanczos' negative lobes.
constexpr int WeightBits = 14;
constexpr int WeightOne = 1 << WeightBits;

double Lanczos3(double x) {
  x = std::abs(x);
  if (x < 1e-9) return 1;
  if (x >= 3) return 0;
  const double px = std::numbers::pi * x;
  return 3 * std::sin(px) * std::sin(px / 3) / (px * px);
}

// Half-open, so that exactly one source pixel lies under any point.
double Box(double x) { return x > -0.5 && x <= 0.5 ? 1 : 0; }

struct KernelShape {
  double Radius;
  double (*Value)(double);
};

KernelShape ShapeOf(ResampleKernel kernel) {
  return kernel == ResampleKernel::Lanczos3 ? KernelShape{3, Lanczos3} : KernelShape{0.5, Box};
}

// The weights of one axis: for each output pixel the first source pixel of
// its window and Taps weights from there (zero where the window is shorter).
struct AxisWeights {
  int Taps = 0;
  std::vector<int> Start;
  std::vector<std::int16_t> Weights;

  const std::int16_t* Of(int i) const { return Weights.data() + static_cast<std::size_t>(i) * Taps; }
};

// Fixed-point weights summing to exactly WeightOne, so that a flat picture
// stays flat; the rounding remainder goes to the largest weight.
void Quantise(const std::vector<double>& values, int count, double total, std::int16_t* weights) {
  int sum = 0, largest = 0;
  for (int k = 0; k < count; ++k) {
    weights[k] = static_cast<std::int16_t>(Clamp(Round(values[k] / total * WeightOne), INT16_MIN, INT16_MAX));
    sum += weights[k];
    if (weights[k] > weights[largest]) largest = k;
  }
  weights[largest] = static_cast<std::int16_t>(Clamp(weights[largest] + WeightOne - sum, INT16_MIN, INT16_MAX));
}

AxisWeights WeightsFor(int sourceSize, int outputSize, KernelShape kernel) {
  const double scale = static_cast<double>(outputSize) / sourceSize;
  const double stretch = std::min(scale, 1.0);
  const double support = kernel.Radius / stretch;
  AxisWeights axis;
  axis.Taps = static_cast<int>(std::min<double>(sourceSize, std::floor(2 * support) + 2));
  axis.Start.resize(outputSize);
  axis.Weights.assign(static_cast<std::size_t>(outputSize) * axis.Taps, 0);
  std::vector<double> values(axis.Taps);
  for (int i = 0; i < outputSize; ++i) {
    const double centre = (i + 0.5) / scale - 0.5;
    const int first = std::max(0, static_cast<int>(std::ceil(centre - support)));
    const int last = std::min({sourceSize - 1, static_cast<int>(std::floor(centre + support)), first + axis.Taps - 1});
    const int start = std::min(first, sourceSize - axis.Taps);
    axis.Start[i] = start;
    double total = 0;
    for (int j = first; j <= last; ++j) total += values[j - first] = kernel.Value((j - centre) * stretch);
    std::int16_t* weights = axis.Weights.data() + static_cast<std::size_t>(i) * axis.Taps;
    if (std::abs(total) > 1e-9) {
      Quantise(values, last - first + 1, total, weights + (first - start));
    } else {
      weights[Clamp(Round(centre), start, start + axis.Taps - 1) - start] = WeightOne;
    }
  }
  return axis;
}

std::uint8_t ToByte(int sum) { return static_cast<std::uint8_t>(Clamp(sum >> WeightBits, 0, 255)); }

void AddWeightedRow(int* sums, const std::uint8_t* row, int weight, int count) {
  // Blocks of a fixed length let the compiler vectorise at its cautious default level.
  constexpr int Block = 16;
  int x = 0;
  for (; x + Block <= count; x += Block) {
    for (int k = 0; k < Block; ++k) sums[x + k] += weight * row[x + k];
  }
  for (; x < count; ++x) sums[x] += weight * row[x];
}

// Every output row is a weighted sum of whole source rows.
void ResampleRows(const Surface& source, const AxisWeights& axis, Surface& result) {
  const int bytes = source.Width() * 3;
  std::vector<int> sums(bytes);
  for (int i = 0; i < result.Height(); ++i) {
    std::fill(sums.begin(), sums.end(), WeightOne / 2);
    const std::int16_t* weights = axis.Of(i);
    for (int t = 0; t < axis.Taps; ++t) {
      if (weights[t] != 0) AddWeightedRow(sums.data(), source.Row(axis.Start[i] + t), weights[t], bytes);
    }
    std::uint8_t* out = result.Row(i);
    for (int x = 0; x < bytes; ++x) out[x] = ToByte(sums[x]);
  }
}

// Every output column is a weighted sum of neighbouring source pixels of its row.
void ResampleColumns(const Surface& source, const AxisWeights& axis, Surface& result) {
  for (int y = 0; y < source.Height(); ++y) {
    const std::uint8_t* in = source.Row(y);
    std::uint8_t* out = result.Row(y);
    for (int j = 0; j < result.Width(); ++j) {
      const std::int16_t* weights = axis.Of(j);
      const std::uint8_t* p = in + axis.Start[j] * 3;
      int blue = WeightOne / 2, green = WeightOne / 2, red = WeightOne / 2;
      for (int t = 0; t < axis.Taps; ++t, p += 3) {
        blue += weights[t] * p[0];
        green += weights[t] * p[1];
        red += weights[t] * p[2];
      }
      out[j * 3] = ToByte(blue);
      out[j * 3 + 1] = ToByte(green);
      out[j * 3 + 2] = ToByte(red);
    }
  }
}

// The row pass vectorises and the column pass does not, so the column pass
// counts several times over when choosing which axis goes first.
bool RowsFirst(int sw, int sh, int dw, int dh, const AxisWeights& across, const AxisWeights& down) {
  constexpr double ColumnCost = 4;
  const double rowsFirst = double(sw) * dh * down.Taps + ColumnCost * dw * dh * across.Taps;
  const double columnsFirst = ColumnCost * dw * sh * across.Taps + double(dw) * dh * down.Taps;
  return rowsFirst <= columnsFirst;
}

}  // namespace

void Resample(const Surface& source, Surface& destination, ResampleKernel kernel) {
  if (source.Empty() || destination.Empty()) return;
  const int width = destination.Width(), height = destination.Height();
  const KernelShape shape = ShapeOf(kernel);
  const AxisWeights across = WeightsFor(source.Width(), width, shape);
  const AxisWeights down = WeightsFor(source.Height(), height, shape);
  // The source is read only by the first pass, so it may be the destination.
  if (RowsFirst(source.Width(), source.Height(), width, height, across, down)) {
    Surface between(source.Width(), height);
    ResampleRows(source, down, between);
    ResampleColumns(between, across, destination);
  } else {
    Surface between(width, source.Height());
    ResampleColumns(source, across, between);
    ResampleRows(between, down, destination);
  }
}

Surface Resampled(const Surface& source, int width, int height, ResampleKernel kernel) {
  if (source.Empty()) return Surface();
  Surface result(width, height);
  Resample(source, result, kernel);
  return result;
}

}  // namespace stampora
