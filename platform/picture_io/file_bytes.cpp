/*
 * Reads a picture file's bytes through stdio, after first opening it by descriptor so that only
 * regular files are read. ReadFileHead reads at most count bytes. ReadFileBytes seeks to the end
 * to find the size, checks it against picture_limits::MaxFileBytes, rewinds and reads everything.
 * Each failure throws a PictureError worded for the user.
 */
#include "platform/picture_io/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// This must run before anything else changes errno. That is why the reason is taken before close.
std::string SystemReason() { return std::string(std::strerror(errno)) + "."; }

// Only a regular file is read. Opening without blocking lets a pipe found
// among the pictures be refused at once instead of waiting for a writer for
// ever; a device would never end.
File OpenForReading(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) throw PictureError(SystemReason());
  // The struct is zero-initialised, so a failed fstat tests zeros with S_ISDIR and reports a
  // non-regular file.
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    const bool folder = S_ISDIR(status.st_mode);
    ::close(descriptor);
    throw PictureError(folder ? "it is a folder, not a file."
                              : "it is not a regular file (a pipe, a device or a socket).");
  }
  // Once fdopen succeeds, the FILE owns the descriptor and FileCloser closes both.
  File file(::fdopen(descriptor, "rb"));
  if (!file) {
    const std::string reason = SystemReason();
    ::close(descriptor);
    throw PictureError(reason);
  }
  return file;
}

std::vector<std::uint8_t> ReadUpTo(std::FILE* file, std::size_t count) {
  // The buffer is allocated at the full count before reading, even when the file turns out to be
  // shorter.
  std::vector<std::uint8_t> bytes(count);
  const std::size_t got = std::fread(bytes.data(), 1, count, file);
  if (std::ferror(file)) throw PictureError("the file could not be read to its end.");
  // A shorter file trims the buffer. A zero-byte read, including one with count 0, throws "empty".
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
  // The size is checked before ReadUpTo allocates the buffer.
  if (static_cast<std::uint64_t>(size) > picture_limits::MaxFileBytes)
    throw PictureError("the file is larger than the 1 GiB Stampora reads.");
  std::rewind(file.get());
  return ReadUpTo(file.get(), static_cast<std::size_t>(size));
}

}  // namespace stampora
