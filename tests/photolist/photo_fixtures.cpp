/*
 * Makes the tests' photos: Coded fills each pixel from its own position, and PhotoFolder writes
 * coded pictures, text files or copies into its temporary folder, returning each full path.
 */
#include "tests/photolist/photo_fixtures.h"

#include <filesystem>
#include <fstream>

#include "platform/picture_io/picture_format.h"
#include "platform/picture_io/picture_writer.h"

namespace stampora::test {

Surface Coded(int width, int height) {
  Surface surface(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) surface.SetPixel(x, y, MakeColour(x % 256, y % 256, 1 + x / 256 + 8 * (y / 256)));
  return surface;
}

std::string PhotoFolder::Path(const std::string& name) const { return Folder() + name; }

std::string PhotoFolder::Write(const std::string& name, int width, int height) const {
  const std::string path = Path(name);
  // Parent folders are made first, so names may include subfolders; tests rely on writing a name
  // again to replace its photo.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  WritePictureByExtension(path, Coded(width, height));
  return path;
}

std::string PhotoFolder::WriteText(const std::string& name, const std::string& text) const {
  const std::string path = Path(name);
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::string PhotoFolder::Copy(const std::string& source, const std::string& name) const {
  const std::string path = Path(name);
  // copy_file with default options throws if the target already exists.
  std::filesystem::copy_file(source, path);
  return path;
}

}  // namespace stampora::test
