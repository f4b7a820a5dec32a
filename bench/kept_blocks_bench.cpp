// The batch run on the 20 photos of bench/batch_vs_peers with its design (a
// line of text with a shadow and a corner logo), one photo after another:
// the ordinary path, the kept-block path, plain libjpeg-turbo decoding and
// encoding the same photos (RGB, quality 90, as the ordinary path writes
// them), the limit of the ordinary path, and the photos' coefficients read
// and written again untouched (jpegtran -copy none), the limit of the
// kept-block path. Every line writes its files the same way. Run
// bench/batch_vs_peers once first: it makes the photos and the design in
// $WORK (default /tmp/stampora-batch-vs-peers, with -2x2 for SAMPLING=2x2).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "batch/design_processor.h"
#include "batch/photo_files.h"
#include "cli/template_processor.h"
#include "platform/picture_io/atomic_file.h"
#include "platform/picture_io/file_bytes.h"
#include "platform/picture_io/jpeg_blocks.h"

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include <benchmark/benchmark.h>

namespace stampora {
namespace {

namespace fs = std::filesystem;

constexpr int Quality = 90;

// Where bench/batch_vs_peers made them, with the same WORK and SAMPLING.
fs::path Work() {
  if (const char* work = std::getenv("WORK")) return work;
  const char* sampling = std::getenv("SAMPLING");
  return fs::temp_directory_path() /
         ("stampora-batch-vs-peers" + (sampling != nullptr && *sampling ? "-" + std::string(sampling) : ""));
}

const std::vector<std::string>& Photos() {
  static const std::vector<std::string> photos = ListPhotoFolder((Work() / "photos").string());
  return photos;
}

std::string OutputFolder(const char* name) {
  const fs::path folder = Work() / (std::string("bench-") + name);
  fs::create_directories(folder);
  return folder.string() + "/";
}

bool Ready(benchmark::State& state) {
  if (fs::exists(Work() / "design.WTL") && Photos().size() == 20) return true;
  state.SkipWithError("run bench/batch_vs_peers first: it makes the photos and the design");
  return false;
}

// Plain libjpeg-turbo, into buffers that are reused so that the limit pays no
// page faults: decode to packed RGB, encode it as RGB at quality 90.
class PlainCodec {
 public:
  std::vector<std::uint8_t> Recode(const std::vector<std::uint8_t>& jpeg) {
    Decode(jpeg);
    return Encode();
  }

 private:
  void Decode(const std::vector<std::uint8_t>& jpeg) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, jpeg.data(), jpeg.size());
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    width_ = info.output_width;
    height_ = info.output_height;
    pixels_.resize(static_cast<std::size_t>(width_) * height_ * 3);
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = pixels_.data() + static_cast<std::size_t>(info.output_scanline) * width_ * 3;
      jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
  }

  std::vector<std::uint8_t> Encode() {
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width_;
    info.image_height = height_;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, JCS_RGB);
    jpeg_set_quality(&info, Quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
      JSAMPROW row = pixels_.data() + static_cast<std::size_t>(info.next_scanline) * width_ * 3;
      jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
  }

  JDIMENSION width_ = 0, height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

// Every block read and written again as it is: the entropy decoding and
// coding no path that keeps blocks through libjpeg can leave out.
std::vector<std::uint8_t> CopyCoefficients(const std::vector<std::uint8_t>& jpeg) {
  jpeg_decompress_struct source{};
  jpeg_error_mgr sourceError{};
  source.err = jpeg_std_error(&sourceError);
  jpeg_create_decompress(&source);
  jpeg_mem_src(&source, jpeg.data(), jpeg.size());
  jpeg_read_header(&source, TRUE);
  jvirt_barray_ptr* blocks = jpeg_read_coefficients(&source);
  jpeg_compress_struct copy{};
  jpeg_error_mgr copyError{};
  copy.err = jpeg_std_error(&copyError);
  jpeg_create_compress(&copy);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&copy, &buffer, &size);
  jpeg_copy_critical_parameters(&source, &copy);
  jpeg_write_coefficients(&copy, blocks);
  jpeg_finish_compress(&copy);
  std::vector<std::uint8_t> bytes(buffer, buffer + size);
  jpeg_destroy_compress(&copy);
  std::free(buffer);
  jpeg_finish_decompress(&source);
  jpeg_destroy_decompress(&source);
  return bytes;
}

void SetPhotoCounters(benchmark::State& state) {
  state.counters["photos/s"] = benchmark::Counter(static_cast<double>(Photos().size()), benchmark::Counter::kIsRate);
}

void PlainDecodeEncode(benchmark::State& state) {
  if (!Ready(state)) return;
  const std::string out = OutputFolder("plain");
  PlainCodec codec;
  for (auto _ : state) {
    for (const std::string& photo : Photos()) {
      WriteFileAtomically(out + fs::path(photo).filename().string(), codec.Recode(ReadFileBytes(photo)));
    }
  }
  SetPhotoCounters(state);
}

// The batch run's own processor, as stampora-batch makes it for one job.
void Batch(benchmark::State& state, bool keepBlocks) {
  if (!Ready(state)) return;
  OutputSettings settings;
  settings.JpegQuality = Quality;
  settings.KeepJpegBlocks = keepBlocks;
  const std::string out = OutputFolder(keepBlocks ? "kept" : "ordinary");
  const std::vector<std::uint8_t> design = ReadFileBytes((Work() / "design.WTL").string());
  TemplateProcessor processor(design, Work().string() + "/", settings, {}, Photos());
  int kept = 0;
  for (auto _ : state) {
    kept = 0;
    for (int i = 0; i < static_cast<int>(Photos().size()); ++i) {
      const ProcessedPhoto processed = processor.Process(i, out + fs::path(Photos()[i]).filename().string());
      kept += processed.Blocks && processed.Blocks->Kept;
    }
  }
  SetPhotoCounters(state);
  if (keepBlocks) state.counters["kept share"] = static_cast<double>(kept) / static_cast<double>(Photos().size());
}

void OrdinaryPath(benchmark::State& state) { Batch(state, false); }

// Last, since they keep freed memory for the whole process, as stampora-batch
// does when keeping blocks.
void KeptBlockPath(benchmark::State& state) {
  KeepMemoryForJpegBlocks();
  Batch(state, true);
}

void LosslessCopy(benchmark::State& state) {
  if (!Ready(state)) return;
  KeepMemoryForJpegBlocks();
  const std::string out = OutputFolder("copy");
  for (auto _ : state) {
    for (const std::string& photo : Photos()) {
      WriteFileAtomically(out + fs::path(photo).filename().string(), CopyCoefficients(ReadFileBytes(photo)));
    }
  }
  SetPhotoCounters(state);
}

BENCHMARK(PlainDecodeEncode)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(OrdinaryPath)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(KeptBlockPath)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(LosslessCopy)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
}  // namespace stampora
