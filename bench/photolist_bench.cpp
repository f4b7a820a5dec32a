// Add Folder on 200 photos of 2 megapixels, as a camera leaves them (JPEG at
// quality 90 with EXIF): listing the folder and making each entry (thumbnail
// decoded by DCT scaling, EXIF record, date). The goal is at least 100
// photos per second.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "batch/photo_files.h"
#include "photolist/photo_list.h"
#include "platform/picture_io/picture_writer.h"

#include <benchmark/benchmark.h>

namespace stampora {
namespace {

constexpr int PhotoCount = 200;
constexpr int PhotoWidth = 1632, PhotoHeight = 1224;
const std::string CameraPhoto = "/usr/share/gocode/src/github.com/rwcarlsen/goexif/exif/sample1.jpg";

// Smooth light, fine texture and noise, so that the codec works as hard as
// on a real photo; each photo a little different.
Surface PhotoLike(int seed) {
  Surface photo(PhotoWidth, PhotoHeight);
  std::uint32_t noise = 2463534242u + static_cast<std::uint32_t>(seed);
  for (int y = 0; y < PhotoHeight; ++y) {
    std::uint8_t* row = photo.Row(y);
    for (int x = 0; x < PhotoWidth; ++x) {
      noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
      const double light = 120 + 80 * std::sin(x * 0.003 + seed) * std::cos(y * 0.004);
      const double texture = 25 * std::sin(x * 0.09 + y * 0.05) * std::sin(y * 0.13);
      for (int c = 0; c < 3; ++c) {
        const double value = light + texture * (c + 1) / 3.0 + static_cast<int>(noise >> (8 * c) & 15) - 8 + c * 20;
        row[x * 3 + c] = static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
      }
    }
  }
  return photo;
}

// Made once per run; the camera's EXIF is carried into every photo.
const std::string& PhotoFolder() {
  static const std::string folder = [] {
    const auto path = std::filesystem::temp_directory_path() / "stampora-bench-photolist";
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    WriteOptions options;
    options.JpegQuality = 90;
    if (std::filesystem::exists(CameraPhoto)) options.Exif.SourcePath = CameraPhoto;
    for (int i = 0; i < PhotoCount; ++i)
      WritePicture((path / ("IMG_" + std::to_string(1000 + i) + ".JPG")).string(), PhotoLike(i), options);
    return path.string() + "/";
  }();
  return folder;
}

void BM_AddFolderOf200Photos(benchmark::State& state) {
  const std::string& folder = PhotoFolder();
  for (auto _ : state) {
    PhotoList photos;
    for (const std::string& path : ListPhotoFolder(folder))
      photos.AddPhotoFile(path, std::filesystem::path(path).filename().string(), FolderScanOutline);
    if (photos.PhotoCount() != PhotoCount) state.SkipWithError("not every photo was added");
    benchmark::DoNotOptimize(photos);
  }
  state.SetItemsProcessed(state.iterations() * PhotoCount);
}
BENCHMARK(BM_AddFolderOf200Photos)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace
}  // namespace stampora

BENCHMARK_MAIN();
