// Feeds arbitrary bytes to every picture reader. The first byte picks the
// file name's extension (formats without a signature are known by it); the
// rest is the file. Readers may refuse a file, never crash on it.
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/picture_io/picture_error.h"
#include "platform/picture_io/picture_reader.h"

namespace {

constexpr std::array<const char*, 12> Extensions = {".jpg", ".png", ".gif", ".bmp", ".tga", ".vek",
                                                    ".tif", ".ico", ".wbmp", ".fax", ".pcx", ".psd"};

std::string ScratchStem() {
  const char* folder = std::getenv("TMPDIR");
  return std::string(folder ? folder : "/tmp") + "/stampora-fuzz-" + std::to_string(::getpid());
}

void Exercise(const std::string& path) {
  using namespace stampora;
  try {
    ReadPictureHeader(path);
  } catch (const PictureError&) {
  }
  try {
    ReadThumbnail(path, 64, 48);
  } catch (const PictureError&) {
  }
  try {
    ReadPhoto(path);
  } catch (const PictureError&) {
  }
  try {
    if (IdentifyPictureFile(path) == PictureFormat::Gif) ReadGifAnimation(path);
  } catch (const PictureError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const std::string stem = ScratchStem();
  const std::string path = stem + Extensions[data[0] % Extensions.size()];
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return 0;
  std::fwrite(data + 1, 1, size - 1, file);
  std::fclose(file);
  Exercise(path);
  std::remove(path.c_str());
  return 0;
}
