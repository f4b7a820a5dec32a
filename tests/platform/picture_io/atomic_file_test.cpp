/*
 * Tests WriteFileAtomically, which replaces a file's contents as a whole. It covers the
 * permissions of a new or replaced file, following a symbolic link, and refusals for read-only
 * files, folders and missing folders. It also covers a write that runs out of space. After each
 * case the folder must hold only the expected names, so no temporary file may be left behind.
 */
#include "platform/picture_io/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "platform/picture_io/picture_error.h"
#include "tests/platform/picture_io/picture_test_support.h"

namespace stampora {
namespace {

using test::ReadBytes;
using test::ScratchFolder;
using test::WriteBytes;

// New is larger than the 4096-byte limit set below, so that write cannot complete.
const std::vector<std::uint8_t> Old{'o', 'l', 'd'};
const std::vector<std::uint8_t> New(100000, 'n');

// Keeps the permission bits plus setuid, setgid and sticky, dropping the file type.
mode_t ModeOf(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 07777;
}

TEST(AtomicFileTest, ANewFileGetsTheUsualPermissions) {
  ScratchFolder folder;
  const std::string path = folder.Path("new.bin");
  // With umask 022 a new file ends up 0644; the old mask is put back right after the write.
  const mode_t mask = ::umask(022);
  WriteFileAtomically(path, New);
  ::umask(mask);
  EXPECT_EQ(ReadBytes(path), New);
  EXPECT_EQ(ModeOf(path), 0644u);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"new.bin"});
}

TEST(AtomicFileTest, ReplacingKeepsTheOriginalsPermissions) {
  ScratchFolder folder;
  const std::string path = folder.Path("photo.jpg");
  WriteBytes(path, Old);
  ::chmod(path.c_str(), 0640);
  WriteFileAtomically(path, New);
  EXPECT_EQ(ReadBytes(path), New);
  EXPECT_EQ(ModeOf(path), 0640u);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"photo.jpg"});
}

TEST(AtomicFileTest, ALinkIsFollowedAndStaysALink) {
  ScratchFolder folder;
  WriteBytes(folder.Path("real.png"), Old);
  // Writing through the link must change real.png while link.png stays a link.
  std::filesystem::create_symlink(folder.Path("real.png"), folder.Path("link.png"));
  WriteFileAtomically(folder.Path("link.png"), New);
  EXPECT_TRUE(std::filesystem::is_symlink(folder.Path("link.png")));
  EXPECT_EQ(ReadBytes(folder.Path("real.png")), New);
}

TEST(AtomicFileTest, RefusalsLeaveEverythingAsItWas) {
  ScratchFolder folder;
  const std::string readOnly = folder.Path("locked.jpg");
  WriteBytes(readOnly, Old);
  ::chmod(readOnly.c_str(), 0444);
  EXPECT_THROW(WriteFileAtomically(readOnly, New), PictureError);
  EXPECT_EQ(ReadBytes(readOnly), Old);

  std::filesystem::create_directory(folder.Path("folder.jpg"));
  EXPECT_THROW(WriteFileAtomically(folder.Path("folder.jpg"), New), PictureError);
  EXPECT_THROW(WriteFileAtomically(folder.Path("missing/out.jpg"), New), PictureError);
  // None of the three refusals may leave a temporary file behind.
  EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"folder.jpg", "locked.jpg"}));
}

// A full disk, played by a file size limit: the write fails halfway.
TEST(AtomicFileTest, AWriteThatFailsHalfwayLeavesTheTargetAndNoTemporaryFile) {
  ScratchFolder folder;
  const std::string path = folder.Path("photo.jpg");
  WriteBytes(path, Old);
  rlimit original{};
  ::getrlimit(RLIMIT_FSIZE, &original);
  // Past the size limit the kernel sends SIGXFSZ, which by default ends the process; ignored, it
  // lets the write fail with an error instead.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = original;
  small.rlim_cur = 4096;
  ::setrlimit(RLIMIT_FSIZE, &small);
  try {
    WriteFileAtomically(path, New);
    ADD_FAILURE() << "the write should have failed";
  } catch (const PictureError& error) {
    // The error message must name the file.
    EXPECT_NE(std::string(error.what()).find("photo.jpg"), std::string::npos) << error.what();
  }
  ::setrlimit(RLIMIT_FSIZE, &original);
  // The limit and the handler are restored before the checks, so later writes by the test run are
  // not cut short.
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(ReadBytes(path), Old);
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"photo.jpg"});
}

}  // namespace
}  // namespace stampora
