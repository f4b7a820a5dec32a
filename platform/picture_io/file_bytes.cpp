#include "platform/picture_io/file_bytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/picture_io/picture_error.h"
#include "platform/picture_io/picture_limits.h"

namespace stampora {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File OpenForReading(const std::string& path) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) throw PictureError(std::string(std::strerror(errno)) + ".");
  return file;
}

std::vector<std::uint8_t> ReadUpTo(std::FILE* file, std::size_t count) {
  std::vector<std::uint8_t> bytes(count);
  const std::size_t got = std::fread(bytes.data(), 1, count, file);
  if (std::ferror(file)) throw PictureError("the file could not be read to its end.");
  bytes.resize(got);
  if (bytes.empty()) throw PictureError("the file is empty.");
  return bytes;
}

}  // namespace

std::vector<std::uint8_t> ReadFileHead(const std::string& path, std::size_t count) {
  File file = OpenForReading(path);
  return ReadUpTo(file.get(), count);
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
  File file = OpenForReading(path);
  if (std::fseek(file.get(), 0, SEEK_END) != 0) throw PictureError("the file cannot be searched.");
  const long size = std::ftell(file.get());
  if (size < 0) throw PictureError("the file cannot be searched.");
  if (static_cast<std::uint64_t>(size) > picture_limits::MaxFileBytes)
    throw PictureError("the file is larger than the 1 GiB Stampora reads.");
  std::rewind(file.get());
  return ReadUpTo(file.get(), static_cast<std::size_t>(size));
}

}  // namespace stampora
