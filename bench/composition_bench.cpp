// A design of a text, an image and a frame layer rendered on a preview-sized
// working picture, at full quality and in fast mode (while the user drags).
#include <benchmark/benchmark.h>

#include "bench/bench_host.h"
#include "engine/layers/frame_layer.h"
#include "engine/layers/image_layer.h"
#include "engine/layers/text_layer.h"
#include "engine/render_composition.h"

namespace stampora {
namespace {

// Red rises with x and green with y, while blue stays at 128. Because x < width, red stays below
// 255: width 800 with x 799 gives 254.
Surface Gradient(int width, int height) {
  Surface s(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) s.SetPixel(x, y, MakeColour(x * 255 / width, y * 255 / height, 128));
  return s;
}

// Appends a text, an image and a frame layer, in that order.
LayerList Design() {
  LayerList design;
  TextBlock text;
  text.Alpha = 230;
  text.Angle = 30;
  text.CenterX = 0.5;
  text.CenterY = 0.8;
  text.AlignLeft = 1;
  text.FontHeight = 36;
  text.RowSpacing = 40;
  text.FontColor = White;
  text.Shadow = 1;
  text.ShadowDistance = 2;
  text.ShadowSoftening = 2;
  auto textLayer = std::make_unique<TTextLayer>(nullptr, std::vector<std::u16string>{u"© </%NAME*\\>"}, text);
  textLayer->FontName = "DejaVu Sans";
  design.Append(std::move(textLayer));

  // The mask is one uniform value of 200 in each channel across the whole 200 x 100 logo.
  Surface logo = Gradient(200, 100), mask(200, 100);
  mask.Fill(MakeColour(200, 200, 200));
  auto image = std::make_unique<TImageLayer>(nullptr, logo, mask);
  // Drawn at half size and half alpha, centred 85% across and 15% down.
  image->WidthPercent = image->HeightPercent = 50;
  image->Alpha = 128;
  image->CenterX = 0.85;
  image->CenterY = 0.15;
  design.Append(std::move(image));

  auto frame = std::make_unique<TFrameLayer>(nullptr, FrameResources{});
  frame->TextureOn = 1;
  // The path is never read from disk: BenchPictures::LoadTexture returns whatever Texture holds
  // for any path, here the 64 x 64 gradient.
  frame->TexturePath = "texture";
  frame->TextureSize = 30;
  frame->FrameAlpha = 255;
  frame->OuterLineOn = 1;
  frame->LineWidth = 5;
  frame->OuterWidth = 10;
  design.Append(std::move(frame));
  return design;
}

void BM_RenderComposition(benchmark::State& state) {
  bench::BenchHost host;
  // range(0) picks full quality (0) or fast mode (1), which reaches the renderer through
  // BenchHost::State's MouseHeld.
  host.Fast = state.range(0) != 0;
  host.PictureFiles.Texture = Gradient(64, 64);
  LayerList design = Design();
  const Surface working = Gradient(800, 600);
  Surface composite;
  for (auto _ : state) {
    RenderComposition(working, design, host, composite);
    // Marking the bits as used stops the compiler from dropping the render as dead work.
    benchmark::DoNotOptimize(composite.Bits());
  }
}
// Runs once for each mode: Arg(0) is full quality and Arg(1) is fast.
BENCHMARK(BM_RenderComposition)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace stampora
