// The resize layer with each filter and a frame layer with all three parts,
// on a 24-megapixel photo; the resampler alone, shrinking and enlarging.
#include <benchmark/benchmark.h>

#include "bench/bench_host.h"
#include "engine/layers/frame_layer.h"
#include "engine/layers/resize_layer.h"
#include "engine/resample.h"

namespace stampora {
namespace {

using bench::BenchHost;
using bench::Noise;

constexpr int PhotoWidth = 6000, PhotoHeight = 4000;

// Renders the layer on a fresh copy of the photo each time; the copy is not timed.
void RenderOnCopies(benchmark::State& state, TLayer& layer, RenderHost& host) {
  const Surface photo = Noise(PhotoWidth, PhotoHeight);
  for (auto _ : state) {
    state.PauseTiming();
    Surface picture = photo;
    state.ResumeTiming();
    layer.SetTarget(picture, false, 1.0, 1.0, host);
    layer.Render();
    benchmark::DoNotOptimize(picture.Bits());
  }
}

// range(0) is the filter: 0 "Smooth", 1 "Sharpen", 2 "Sawtooth".
void BM_ResizeLayer(benchmark::State& state) {
  BenchHost host;
  host.Resize = {true, 1920, 1280};
  TResizeLayer layer(nullptr);
  layer.Filter = static_cast<Int>(state.range(0));
  RenderOnCopies(state, layer, host);
}
BENCHMARK(BM_ResizeLayer)->ArgName("filter")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// range(0..3): source and output sizes; range(4): 0 Lanczos3, 1 box.
void BM_Resample(benchmark::State& state) {
  const Surface source = Noise(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const auto kernel = state.range(4) == 0 ? ResampleKernel::Lanczos3 : ResampleKernel::Box;
  for (auto _ : state) {
    Surface result = Resampled(source, static_cast<int>(state.range(2)), static_cast<int>(state.range(3)), kernel);
    benchmark::DoNotOptimize(result.Bits());
  }
}
BENCHMARK(BM_Resample)
    ->Args({PhotoWidth, PhotoHeight, 1920, 1280, 0})
    ->Args({PhotoWidth, PhotoHeight, 1920, 1280, 1})
    ->Args({1200, 800, PhotoWidth, PhotoHeight, 0})
    ->Unit(benchmark::kMillisecond);

// Texture band with an inner line, a shifted 1200 × 800 pattern and ten
// outer lines on a 40-pixel border. range(0): the parts drawn, 1 texture,
// 2 pattern, 4 outer lines; range(1) is 1 for "High Quality".
void BM_FrameLayer(benchmark::State& state) {
  BenchHost host;
  host.PictureFiles.Texture = Noise(64, 64);
  host.PictureFiles.Pattern = PatternPicture{Noise(1200, 800), Noise(1200, 800)};
  TFrameLayer layer(nullptr, {});
  layer.TextureOn = (state.range(0) & 1) != 0;
  layer.PatternOn = (state.range(0) & 2) != 0;
  layer.OuterLineOn = (state.range(0) & 4) != 0;
  layer.TexturePath = "texture.png";
  layer.PatternPath = "pattern.vek";
  layer.PatternId = 1;
  layer.TextureSize = 150;
  layer.InnerLineOn = 1;
  layer.InnerLineWidth = 5;
  layer.InnerLineColor = White;
  layer.FrameAlpha = 200;
  layer.PatternOffsetX = 20;
  layer.PatternOpacity = 80;
  layer.HighQuality = state.range(1) == 1;
  layer.LowQuality = state.range(1) == 0;
  layer.LineWidth = 10;
  layer.OuterWidth = 40;
  layer.LineColor1 = MakeColour(255, 128, 64);
  layer.LineColor2 = MakeColour(255, 255, 0);
  layer.LineColor3 = MakeColour(128, 0, 64);
  RenderOnCopies(state, layer, host);
}
BENCHMARK(BM_FrameLayer)
    ->ArgNames({"parts", "high_quality"})
    ->Args({7, 0})
    ->Args({7, 1})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Args({4, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace stampora
