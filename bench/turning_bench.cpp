// Rotate and flip on a camera-like JPEG of 1920 x 1280 (4:2:2, quality 98,
// with EXIF): TransformJpeg alone for each command, on a photo of whole MCUs
// (the blocks are only moved) and on one of 2000 x 1333, whose partial MCU
// row comes to the top or left under Rotate CW and Flip Horizontal (coded
// again from its planes); the whole command as the main window runs it
// (EXIF with a fresh thumbnail, the atomic write); and, for comparison, what
// turning cost when the photo was decoded and encoded again. Read the CPU
// column: the machine is shared.
#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/photo_files.h"
#include "photolist/photo_turning.h"
#include "platform/picture_io/atomic_file.h"
#include "platform/picture_io/exif_embedding.h"
#include "platform/picture_io/file_bytes.h"
#include "platform/picture_io/jpeg_codec.h"
#include "platform/picture_io/jpeg_transform.h"
#include "platform/picture_io/picture_reader.h"
#include "platform/picture_io/picture_transform.h"

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

#include <benchmark/benchmark.h>

namespace stampora {
namespace {

constexpr int Quality = 98;

struct PhotoSize {
  int Width;
  int Height;
};
constexpr PhotoSize WholeMcus{1920, 1280};
constexpr PhotoSize PartialMcuRow{2000, 1333};

// As a camera codes it: luma at full width, chroma at half width and full height.
std::vector<std::uint8_t> CameraJpeg(PhotoSize size) {
  const Surface photo = bench::PhotoLike(size.Width, size.Height);
  ExifRequest exif;
  exif.Make = "Camera";
  exif.Model = "Bench 422";
  const std::vector<std::uint8_t> exifSegment = ExifSegmentFor(exif, photo);
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long length = 0;
  jpeg_mem_dest(&info, &buffer, &length);
  info.image_width = static_cast<JDIMENSION>(size.Width);
  info.image_height = static_cast<JDIMENSION>(size.Height);
  info.input_components = 3;
  info.in_color_space = JCS_EXT_BGR;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, Quality, TRUE);
  info.comp_info[0].h_samp_factor = 2;
  info.comp_info[0].v_samp_factor = 1;
  info.write_JFIF_header = FALSE;
  jpeg_start_compress(&info, TRUE);
  jpeg_write_marker(&info, JPEG_APP0 + 1, exifSegment.data(), static_cast<unsigned>(exifSegment.size()));
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(photo.Row(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<std::uint8_t> jpeg(buffer, buffer + length);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return jpeg;
}

const std::vector<std::uint8_t>& Photo(int which) {
  static const std::vector<std::uint8_t> photos[] = {CameraJpeg(WholeMcus), CameraJpeg(PartialMcuRow)};
  return photos[which];
}

constexpr TurnCommand Commands[] = {TurnCommand::RotateCw, TurnCommand::RotateCcw, TurnCommand::FlipHorizontal,
                                    TurnCommand::FlipVertical};

void PhotoArguments(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"partial", "command"});
  for (int partial : {0, 1})
    for (int command = 0; command < 4; ++command) bench->Args({partial, command});
}

// The file's blocks turned in memory, the EXIF segment replaced.
void BM_TransformJpeg(benchmark::State& state) {
  const std::vector<std::uint8_t>& jpeg = Photo(static_cast<int>(state.range(0)));
  const PixelTransform transform = ForCommand(Commands[state.range(1)]);
  const std::vector<std::uint8_t> exif = ExifSegmentFor({}, bench::PhotoLike(16, 16));
  for (auto _ : state) benchmark::DoNotOptimize(TransformJpeg(jpeg, transform, exif));
}
BENCHMARK(BM_TransformJpeg)->Apply(PhotoArguments)->Unit(benchmark::kMillisecond);

// Rotate CW in place as the main window runs it, from the picture its
// preview holds (read outside the timing): the preview's picture turned, the
// EXIF with a fresh thumbnail, the file's blocks, the atomic write.
void BM_TurnPhotoFile(benchmark::State& state) {
  const std::string path = bench::ScratchPath("turning.jpg");
  WriteFileAtomically(path, Photo(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    state.PauseTiming();
    const Picture shown = ReadPicture(path);
    state.ResumeTiming();
    benchmark::DoNotOptimize(TurnPhotoFile(path, shown, TurnCommand::RotateCw));
  }
}
BENCHMARK(BM_TurnPhotoFile)->ArgName("partial")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What a turn cost when the photo was decoded, turned as pixels and encoded
// again (in memory, 4:2:0 as the encoder's default).
void BM_DecodeTurnEncode(benchmark::State& state) {
  const std::string path = bench::ScratchPath("decode-turn-encode.jpg");
  WriteFileAtomically(path, Photo(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    const Picture shown = ReadPicture(path);
    benchmark::DoNotOptimize(EncodeJpeg(Transformed(shown.Colour, QuarterTurnClockwise), {Quality, false, {}, {}}));
  }
}
BENCHMARK(BM_DecodeTurnEncode)->ArgName("partial")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace stampora

BENCHMARK_MAIN();
