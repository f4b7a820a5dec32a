#include "platform/picture_io/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include "platform/picture_io/picture_error.h"

namespace stampora {

namespace {

namespace fs = std::filesystem;

std::string SystemReason() { return std::string(std::strerror(errno)) + "."; }

// The file a path names, through any symbolic links.
std::string ResolvedTarget(const std::string& path) {
  std::error_code error;
  if (!fs::is_symlink(path, error)) return path;
  const fs::path resolved = fs::weakly_canonical(path, error);
  return error ? path : resolved.string();
}

std::string FolderOf(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? "." : folder.string();
}

// A new, empty file beside the target, removed again unless Commit renames it.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& target) : target_(target) {
    std::random_device random;
    const std::string stem = FolderOf(target) + "/." + fs::path(target).filename().string() + ".stampora-";
    for (int attempt = 0; attempt < 16 && fd_ < 0; ++attempt) {
      char suffix[16];
      std::snprintf(suffix, sizeof suffix, "%08x.tmp", random());
      path_ = stem + suffix;
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) throw PictureError::Writing(target_, "no file can be made in its folder: " + SystemReason());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(path_.c_str());
  }

  void Write(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
      const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) Fail("writing failed: ");
      bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
  }

  void TakePermissionsOf(const struct stat& original) {
    if (::fchmod(fd_, original.st_mode & 07777) != 0) Fail("its permissions cannot be kept: ");
    // Only a privileged user may hand the file to its old owner; others keep it.
    [[maybe_unused]] const int ignored = ::fchown(fd_, original.st_uid, original.st_gid);
  }

  void Commit() {
    // The data and the size it needs to be read back; the name follows with
    // the folder's own flush after the rename.
    if (::fdatasync(fd_) != 0) Fail("the data could not be flushed to disk: ");
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) Fail("writing failed: ");
    if (::rename(path_.c_str(), target_.c_str()) != 0) Fail("the new file could not replace the old one: ");
    committed_ = true;
    SyncFolder();
  }

 private:
  [[noreturn]] void Fail(const std::string& what) { throw PictureError::Writing(target_, what + SystemReason()); }

  // Makes the rename itself durable; a folder that cannot be opened for this
  // leaves the file written all the same.
  void SyncFolder() const {
    const int folder = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
  }

  std::string target_;
  std::string path_;
  int fd_ = -1;
  bool committed_ = false;
};

}  // namespace

void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
  const std::string target = ResolvedTarget(path);
  struct stat original {};
  const bool exists = ::stat(target.c_str(), &original) == 0;
  if (exists && !S_ISREG(original.st_mode)) throw PictureError::Writing(path, "it is not a plain file.");
  // The mode bits are looked at too: for a privileged user access() allows
  // every write, but a file marked read-only is still not to be replaced.
  if (exists && ((original.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0))
    throw PictureError::Writing(path, "the file is read-only.");
  TemporaryFile temporary(target);
  temporary.Write(bytes);
  if (exists) temporary.TakePermissionsOf(original);
  temporary.Commit();
}

}  // namespace stampora
