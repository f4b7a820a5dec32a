/*
 * Gives each test a uniquely named folder under the system temporary folder and removes it with
 * all its contents when the object is destroyed. It also offers whole-file byte read and write
 * helpers. mkdtemp makes the name unique.
 */
#include "tests/support/scratch_folder.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace stampora::test {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
  // mkdtemp replaces the six X's in place, so it writes into the string's own buffer and the
  // changed name is read back from pattern.
  std::string pattern = (fs::temp_directory_path() / "stampora-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder in " + pattern);
  folder_ = pattern + "/";
}

// A test may take the rights to the folder away; they are given back so that
// everything can go.
ScratchFolder::~ScratchFolder() {
  // Errors go into this code instead of being thrown, so a destructor never throws even when
  // removal fails.
  std::error_code ignored;
  // Gives the owner full rights back on the top folder only, so that remove_all can list and
  // delete its entries.
  fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(folder_, ignored);
}

std::string ScratchFolder::MakeFolder(const std::string& name) const {
  fs::create_directories(Path(name));
  return Path(name) + "/";
}

std::vector<std::string> ScratchFolder::Entries() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing or unreadable file leaves the stream failed, and the empty iterator range then gives
  // an empty vector.
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The check comes after the write, so it catches both a file that would not open and a write
  // that failed.
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace stampora::test
