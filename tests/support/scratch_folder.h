#pragma once
// The tests' scratch folder: a fresh folder under the system's temporary
// folder, removed with everything in it when the object goes. Also the few
// file helpers every test folder needs.

#include <cstdint>
#include <string>
#include <vector>

namespace stampora::test {

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // The folder, ending with "/".
  const std::string& Folder() const { return folder_; }
  std::string Path(const std::string& name) const { return folder_ + name; }
  // Makes a folder inside (and any folders on the way) and returns its path, ending with "/".
  std::string MakeFolder(const std::string& name) const;
  // Names of the entries directly in the folder, sorted.
  std::vector<std::string> Entries() const;

 private:
  std::string folder_;
};

std::vector<std::uint8_t> ReadBytes(const std::string& path);
// Throws std::runtime_error when the file cannot be written.
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace stampora::test
