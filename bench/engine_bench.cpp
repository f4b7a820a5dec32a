// Blends, turned blends and a text layer render on a preview-sized and a
// 24-megapixel picture.
#include <benchmark/benchmark.h>

#include "bench/bench_host.h"
#include "engine/blend.h"
#include "engine/layers/text_layer.h"
#include "engine/rotate_blend.h"

namespace stampora {
namespace {

using bench::BenchHost;
using bench::Noise;
using bench::SetPictureCounters;

// Blends a noise colour through a noise mask onto a noise picture of the same size.
void BM_BlendThroughMask(benchmark::State& state) {
  const int w = state.range(0), h = state.range(1);
  Surface picture = Noise(w, h);
  const Surface colour = Noise(w, h), mask = Noise(w, h);
  // The picture is not reset, so each iteration blends onto the previous one's result.
  for (auto _ : state) BlendThroughMask(colour, mask, picture, 200, 0, 0);
  SetPictureCounters(state, w, h);
}
BENCHMARK(BM_BlendThroughMask)->Args({800, 600})->Args({6000, 4000})->Unit(benchmark::kMillisecond);

using SurfaceBlend = void (*)(const Surface&, const Surface&, Surface&, bool, int, int, int, int);

// A tiled square of noise over the whole picture: one inverse mapping and one
// full blend per pixel, the worst case.
template <SurfaceBlend Blend>
void BM_RotateBlend(benchmark::State& state) {
  const int w = state.range(0), h = state.range(1);
  Surface picture = Noise(w, h);
  // The side is the picture's diagonal, rounded: 800 x 600 gives 1000, and 6000 x 4000 gives 7211.
  const int side = static_cast<int>(std::lround(std::sqrt(double(w) * w + double(h) * h)));
  const Surface colour = Noise(side, side), mask = Noise(side, side);
  // The same turned blend is timed each iteration on the unreset picture.
  for (auto _ : state) Blend(colour, mask, picture, true, 30, 200, h / 2, w / 2);
  SetPictureCounters(state, w, h);
}
// The cast fixes the function to the SurfaceBlend signature, choosing among overloads if there are
// any. Name replaces the spelled-out template name in the report.
BENCHMARK(BM_RotateBlend<static_cast<SurfaceBlend>(&RotateBlendNearest)>)->Name("BM_RotateBlendNearest")->Args({800, 600})->Args({6000, 4000})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RotateBlend<static_cast<SurfaceBlend>(&RotateBlendBilinear)>)->Name("BM_RotateBlendBilinear")->Args({800, 600})->Args({6000, 4000})->Unit(benchmark::kMillisecond);

// A two-line text with shadow, tiled and turned by 30°; range(2) is the fast flag.
void BM_TextLayer(benchmark::State& state) {
  const int w = state.range(0), h = state.range(1);
  const bool fast = state.range(2) != 0;
  BenchHost host;
  TextBlock settings;
  settings.Alpha = 200;
  settings.Angle = 30;
  settings.Tiled = 1;
  settings.TileSpacing = 40;
  settings.CenterX = settings.CenterY = 0.5;
  settings.AlignLeft = 1;
  settings.FontHeight = 36;
  settings.RowSpacing = 40;
  settings.FontColor = MakeColour(255, 255, 255);
  settings.Shadow = 1;
  settings.ShadowDistance = 2;
  settings.ShadowSoftening = 2;
  TTextLayer layer(nullptr, {u"© </%NAME*\\>", u"</%STIME*\\>"}, settings);
  layer.FontName = "DejaVu Sans";
  const Surface original = Noise(w, h);
  for (auto _ : state) {
    // The copy runs outside the timing, so each render starts from the original noise and a
    // 24-megapixel copy adds no time.
    state.PauseTiming();
    Surface picture = original;
    state.ResumeTiming();
    // SetTarget is repeated each iteration because picture is a new local every time; Render then
    // draws onto it.
    layer.SetTarget(picture, fast, 1.0, 1.0, host);
    layer.Render();
    benchmark::DoNotOptimize(picture.Bits());
  }
  // Throughput is counted over the whole picture, not just the pixels the text covers.
  SetPictureCounters(state, w, h);
}
// Covers both sizes, each at full quality and in fast mode.
BENCHMARK(BM_TextLayer)->Args({800, 600, 0})->Args({800, 600, 1})->Args({6000, 4000, 0})->Args({6000, 4000, 1})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace stampora
