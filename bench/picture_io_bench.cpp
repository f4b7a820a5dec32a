// A 24-megapixel JPEG read in full and as a list thumbnail, and written at
// quality 90, beside plain libjpeg-turbo doing the same decode and encode:
// the plain figures are the limit Stampora's picture reader and writer are
// measured against. libjpeg comes linked through stampora_platform.
// A 3000 x 2000 RGBA PNG, a large logo, decoded by libpng and by ImageMagick.
#include <cstddef>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/photo_files.h"
#include "platform/picture_io/jpeg_codec.h"
#include "platform/picture_io/magick_codec.h"
#include "platform/picture_io/picture_reader.h"
#include "platform/picture_io/picture_writer.h"
#include "platform/picture_io/png_reader.h"

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include <benchmark/benchmark.h>

namespace stampora {
namespace {

constexpr int PhotoWidth = 6000, PhotoHeight = 4000;
constexpr int Quality = 90;

const std::string& PhotoPath() {
  static const std::string path = [] {
    const std::string file = bench::ScratchPath("photo.jpg");
    const std::vector<std::uint8_t> jpeg = EncodeJpeg(bench::PhotoLike(PhotoWidth, PhotoHeight), {Quality, false, {}, {}});
    std::FILE* out = std::fopen(file.c_str(), "wb");
    std::fwrite(jpeg.data(), 1, jpeg.size(), out);
    std::fclose(out);
    return file;
  }();
  return path;
}

// Plain libjpeg-turbo: decode to packed RGB, into a buffer that is reused, so
// that the limit pays no page faults.
void PlainDecode(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& pixels) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  jpeg_decompress_struct info{};
  jpeg_error_mgr error{};
  info.err = jpeg_std_error(&error);
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  width = static_cast<int>(info.output_width);
  height = static_cast<int>(info.output_height);
  pixels.resize(static_cast<std::size_t>(width) * height * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels.data() + static_cast<std::size_t>(info.output_scanline) * width * 3;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::fclose(file);
}

// Plain libjpeg-turbo: encode packed RGB straight to a file.
void PlainEncode(const std::vector<std::uint8_t>& pixels, int width, int height, const std::string& path, bool rgb) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  if (rgb) jpeg_set_colorspace(&info, JCS_RGB);
  jpeg_set_quality(&info, Quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(pixels.data() + static_cast<std::size_t>(info.next_scanline) * width * 3);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(file);
}

void Megapixels(benchmark::State& state) {
  state.counters["Mpx/s"] = benchmark::Counter(PhotoWidth * double(PhotoHeight) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PlainLibjpegDecode(benchmark::State& state) {
  int w = 0, h = 0;
  PhotoPath();  // made once, outside the timing
  std::vector<std::uint8_t> pixels;
  for (auto _ : state) {
    PlainDecode(PhotoPath(), w, h, pixels);
    benchmark::DoNotOptimize(pixels.data());
  }
  Megapixels(state);
}
BENCHMARK(BM_PlainLibjpegDecode)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadPicture(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadPicture(PhotoPath()));
  Megapixels(state);
}
BENCHMARK(BM_ReadPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadThumbnail(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadThumbnail(PhotoPath(), 64, 48));
  Megapixels(state);
}
BENCHMARK(BM_ReadThumbnail)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainLibjpegEncode(benchmark::State& state) {
  int w = 0, h = 0;
  std::vector<std::uint8_t> pixels;
  PlainDecode(PhotoPath(), w, h, pixels);
  const std::string out = bench::ScratchPath("plain-out.jpg");
  for (auto _ : state) PlainEncode(pixels, w, h, out, state.range(0) != 0);
  Megapixels(state);
}
BENCHMARK(BM_PlainLibjpegEncode)->ArgName("rgb")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Encoded in memory, then written through the temporary file that is
// flushed to disk and renamed over the target.
void BM_WritePicture(benchmark::State& state) {
  const Picture photo = ReadPicture(PhotoPath());
  WriteOptions options;
  options.JpegQuality = Quality;
  options.JpegRgb = state.range(0) != 0;
  const std::string out = bench::ScratchPath("out.jpg");
  for (auto _ : state) WritePicture(out, photo.Colour, options);
  Megapixels(state);
}
BENCHMARK(BM_WritePicture)->ArgName("rgb")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same without the file: the encoder alone, and with the EXIF block a
// batch run adds (three tags and a 160-pixel thumbnail).
void BM_EncodePicture(benchmark::State& state) {
  const Picture photo = ReadPicture(PhotoPath());
  WriteOptions options;
  options.JpegQuality = Quality;
  if (state.range(0) != 0) options.Exif = {"", "Vek", "Zumo Photo Studio", "Zumo WaterMark"};
  for (auto _ : state) benchmark::DoNotOptimize(EncodePicture(photo.Colour, options));
  Megapixels(state);
}
BENCHMARK(BM_EncodePicture)->ArgName("exif")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The logo's colours with an opacity that falls from left to right.
std::vector<std::uint8_t> LogoPng() {
  constexpr int width = 3000, height = 2000;
  std::vector<std::uint8_t> alpha(static_cast<std::size_t>(width) * height);
  for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = static_cast<std::uint8_t>(255 - i % width * 255 / width);
  return MagickEncode(bench::PhotoLike(width, height), alpha, {});
}

// CPU time of the whole process, so that any threads ImageMagick starts count.
void BM_DecodeRgbaPng(benchmark::State& state) {
  const std::vector<std::uint8_t> png = LogoPng();
  const bool magick = state.range(0) != 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(magick ? MagickDecode(png, PictureFormat::Png) : DecodePng(png));
}
BENCHMARK(BM_DecodeRgbaPng)->ArgName("magick")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace stampora

BENCHMARK_MAIN();
