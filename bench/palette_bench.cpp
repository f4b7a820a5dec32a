// The palette outputs (256 and 16 colours, the GIF group, the icon and the
// animated GIF's three colour options) written from a photo of 16 x 12, 2.5
// and 24 megapixels, beside the 24-bit BMP of the same photo; and a JPEG photo
// turned into a palette PNG by Stampora's reader and writer beside libvips
// doing the same (`vips pngsave --palette`, a process of its own). Every line
// reports the PSNR of the output against the 24-bit picture and its size.
//
//   build/bench/palette_bench --benchmark_filter='Write/.*/1$'
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/photo_files.h"
#include "platform/picture_io/adaptive_palette.h"
#include "platform/picture_io/atomic_file.h"
#include "platform/picture_io/colour_reduction.h"
#include "platform/picture_io/file_bytes.h"
#include "platform/picture_io/gif_codec.h"
#include "platform/picture_io/jpeg_codec.h"
#include "platform/picture_io/palette_bmp.h"
#include "platform/picture_io/palette_pcx.h"
#include "platform/picture_io/palette_remap.h"
#include "platform/picture_io/palette_targa.h"
#include "platform/picture_io/png_codec.h"
#include "platform/picture_io/tiff_codec.h"
#include "platform/picture_io/picture_reader.h"
#include "platform/picture_io/picture_writer.h"

extern char** environ;

namespace stampora {
namespace {

struct PhotoSize {
  int Width, Height;
};
constexpr PhotoSize Sizes[] = {{16, 12}, {1920, 1280}, {6000, 4000}};

struct Output {
  const char* Name;
  const char* Extension;
  OutputFormat Format;
  ColourDepth Depth;
};
constexpr Output Outputs[] = {
    {"bmp-24", ".bmp", OutputFormat::Bmp, ColourDepth::TrueColour},
    {"png", ".png", OutputFormat::Png, ColourDepth::Colours256},
    {"gif", ".gif", OutputFormat::Gif, ColourDepth::Colours256},
    {"pcx", ".pcx", OutputFormat::Pcx, ColourDepth::Colours256},
    {"bmp-256", ".bmp", OutputFormat::Bmp, ColourDepth::Colours256},
    {"tga-256", ".tga", OutputFormat::Tga, ColourDepth::Colours256},
    {"tiff-256", ".tif", OutputFormat::Tiff, ColourDepth::Colours256},
    {"ico-256", ".ico", OutputFormat::Ico, ColourDepth::Colours256},
    {"gif-16", ".gif", OutputFormat::Gif, ColourDepth::Colours16},
    {"bmp-16", ".bmp", OutputFormat::Bmp, ColourDepth::Colours16},
};
constexpr int IconSize = 64;

constexpr std::pair<const char*, GifColourReduction> Animations[] = {
    {"adaptive", GifColourReduction::AdaptivePalette},
    {"optimize", GifColourReduction::OptimizePalette},
    {"jitter", GifColourReduction::ColorJitter}};

const Surface& Photo(int size) {
  static std::map<int, Surface> photos;
  auto [it, made] = photos.try_emplace(size);
  if (made) it->second = bench::PhotoLike(Sizes[size].Width, Sizes[size].Height);
  return it->second;
}

// The photo as a JPEG file, and the 24-bit picture that file decodes to.
const std::pair<std::string, Surface>& JpegPhoto(int size) {
  static std::map<int, std::pair<std::string, Surface>> photos;
  auto [it, made] = photos.try_emplace(size);
  if (made) {
    const std::string path = bench::ScratchPath("palette-photo" + std::to_string(size) + ".jpg");
    WriteFileAtomically(path, EncodeJpeg(Photo(size), {95, false, {}, {}}));
    it->second = {path, ReadPhoto(path).Colour};
  }
  return it->second;
}

double Psnr(const Surface& a, const Surface& b) {
  double squares = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width() * 3; ++x) squares += std::pow(a.Row(y)[x] - b.Row(y)[x], 2);
  return squares == 0 ? 99 : 10 * std::log10(255.0 * 255.0 * 3.0 * a.Width() * a.Height() / squares);
}

void SetCounters(benchmark::State& state, const Surface& original, const std::string& written) {
  const Picture back = ReadPicture(written);
  state.counters["PSNR"] = Psnr(original, back.Colour);
  state.counters["KiB"] = static_cast<double>(ReadFileBytes(written).size()) / 1024;
  state.counters["Mpx/s"] = benchmark::Counter(static_cast<double>(original.Width()) * original.Height() / 1e6,
                                               benchmark::Counter::kIsIterationInvariantRate);
}

// Encoding alone, in memory: what each output costs beyond the 24-bit BMP.
void BM_Write(benchmark::State& state) {
  const Output& output = Outputs[state.range(0)];
  const Surface& photo = Photo(static_cast<int>(state.range(1)));
  state.SetLabel(output.Name);
  WriteOptions options;
  options.Format = output.Format;
  options.Depth = output.Depth;
  if (output.Format == OutputFormat::Ico) options.IconSize = IconSize;
  std::vector<std::uint8_t> bytes;
  for (auto _ : state) bytes = EncodePicture(photo, options);
  const std::string path = bench::ScratchPath(std::string("palette-out-") + output.Name + output.Extension);
  WriteFileAtomically(path, bytes);
  Surface icon(IconSize, IconSize);
  if (output.Format == OutputFormat::Ico) SmoothResize(photo, icon);
  SetCounters(state, output.Format == OutputFormat::Ico ? icon : photo, path);
}
BENCHMARK(BM_Write)
    ->ArgNames({"output", "size"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(Outputs) - 1, 1), {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The photo in its adaptive 256-colour palette, dithered, as every 256-colour
// output reduces it.
const IndexedPicture& Reduced(int size) {
  static std::map<int, IndexedPicture> reduced;
  auto [it, made] = reduced.try_emplace(size);
  if (made) it->second = QuantizeAdaptive(Photo(size), 256, true);
  return it->second;
}

// The steps of a 256-colour output one by one: choosing the palette and
// remapping to it, the remap alone (with and without dithering, and dithered
// on one thread), and each encoder from the palette positions.
enum class Step { Quantize, RemapDithered, RemapDitheredOneThread, RemapPlain, Png, Gif, Pcx, Bmp, Targa, Tiff };
constexpr std::pair<const char*, Step> Steps[] = {
    {"quantize+remap", Step::Quantize},
    {"remap-dithered", Step::RemapDithered},
    {"remap-dithered-one-thread", Step::RemapDitheredOneThread},
    {"remap-plain", Step::RemapPlain},
    {"encode-png", Step::Png},
    {"encode-gif", Step::Gif},
    {"encode-pcx", Step::Pcx},
    {"encode-bmp", Step::Bmp},
    {"encode-tga", Step::Targa},
    {"encode-tiff", Step::Tiff}};

std::size_t RunStep(Step step, const Surface& photo, const IndexedPicture& reduced, const GifAnimation& animation) {
  switch (step) {
    case Step::Quantize: return QuantizeAdaptive(photo, 256, true).Indices.size();
    case Step::RemapDithered: return RemapToPalette(photo, reduced.Palette, true).Indices.size();
    case Step::RemapDitheredOneThread: {
      IndexedPicture remapped = reduced;
      RemapFloydSteinberg(photo, remapped, 1);
      return remapped.Indices.size();
    }
    case Step::RemapPlain: return RemapToPalette(photo, reduced.Palette, false).Indices.size();
    case Step::Png: return EncodePalettePng(reduced, {}).size();
    case Step::Gif: return EncodeGif(animation).size();
    case Step::Pcx: return EncodePalettePcx(reduced).size();
    case Step::Bmp: return EncodePaletteBmp(reduced).size();
    case Step::Targa: return EncodePaletteTarga(reduced, TargaPixels::Palette, false).size();
    case Step::Tiff: return EncodePaletteTiff(reduced, {}).size();
  }
  return 0;
}

void BM_Step(benchmark::State& state) {
  const auto& [name, step] = Steps[state.range(0)];
  const int size = static_cast<int>(state.range(1));
  state.SetLabel(name);
  const IndexedPicture& reduced = Reduced(size);
  const GifAnimation animation{reduced.Width, reduced.Height, 0, {{0, 0, reduced, GifDisposal::Unspecified, 0}}};
  std::size_t bytes = 0;
  for (auto _ : state) bytes = RunStep(step, Photo(size), reduced, animation);
  state.counters["KiB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_Step)
    ->ArgNames({"step", "size"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(Steps) - 1, 1), {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// A one-frame animation in each colour option, written to its file.
void BM_AnimatedGif(benchmark::State& state) {
  const auto& [name, reduction] = Animations[state.range(0)];
  state.SetLabel(name);
  AnimationFrame frame;
  frame.Picture = Photo(static_cast<int>(state.range(1)));
  const std::string path = bench::ScratchPath(std::string("palette-anim-") + name + ".gif");
  for (auto _ : state) WriteAnimatedGif(path, {frame}, reduction);
  SetCounters(state, frame.Picture, path);
}
BENCHMARK(BM_AnimatedGif)
    ->ArgNames({"option", "size"})
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// JPEG file in, palette PNG file out, by Stampora's reader and writer.
void BM_JpegToPalettePng(benchmark::State& state) {
  const auto& [jpeg, decoded] = JpegPhoto(static_cast<int>(state.range(0)));
  const std::string out = bench::ScratchPath("palette-stampora.png");
  WriteOptions options;
  options.Format = OutputFormat::Png;
  options.Depth = ColourDepth::Colours256;
  for (auto _ : state) WritePicture(out, ReadPhoto(jpeg).Colour, options);
  SetCounters(state, decoded, out);
}
BENCHMARK(BM_JpegToPalettePng)->ArgName("size")->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same by `vips pngsave --palette`, started as its own process.
void BM_VipsPngsavePalette(benchmark::State& state) {
  const auto& [jpeg, decoded] = JpegPhoto(static_cast<int>(state.range(0)));
  const std::string out = bench::ScratchPath("palette-vips.png");
  std::vector<std::string> words = {"vips", "pngsave", jpeg, out, "--palette"};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  for (auto _ : state) {
    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, "vips", nullptr, nullptr, argv.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("vips pngsave failed (scripts/install-deps installs libvips-tools)");
      return;
    }
  }
  SetCounters(state, decoded, out);
}
BENCHMARK(BM_VipsPngsavePalette)->ArgName("size")->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace stampora

BENCHMARK_MAIN();
