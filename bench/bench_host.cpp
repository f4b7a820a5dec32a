/*
 * Provides the benchmarks' fixed noise pictures, a megapixel throughput counter, and a host whose
 * only varying state is the fast flag and whose canvases are Qt ones.
 */
#include "bench/bench_host.h"

#include "platform/canvas/qt_canvas.h"

namespace stampora::bench {

Surface Noise(int width, int height) {
  Surface s(width, height);
  std::uint32_t state = 12345;
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = s.Row(y);
    for (int x = 0; x < width * 3; ++x) {
      // Each byte is the top eight bits of a multiply-add state with a fixed seed, so equal sizes
      // always give equal bytes.
      state = state * 1664525 + 1013904223;
      row[x] = static_cast<std::uint8_t>(state >> 24);
    }
  }
  return s;
}

void SetPictureCounters(benchmark::State& state, int width, int height) {
  state.counters["Mpx/s"] =
      benchmark::Counter(double(width) * height / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

CompositionState BenchHost::State() const {
  CompositionState state;
  // Only MouseHeld follows Fast; every other field keeps its default.
  state.MouseHeld = Fast;
  return state;
}

std::unique_ptr<Canvas> BenchHost::OpenCanvas(Surface& surface) { return OpenQtCanvas(surface); }

}  // namespace stampora::bench
