/*
 * Decides which files count as photos by their extension, lists a folder's photos, checks that a
 * photo can be opened, and compares photo paths regardless of ASCII case. The extension test and
 * the path comparison share one upper-casing helper, which leaves non-ASCII bytes unchanged.
 */
#include "batch/photo_files.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/picture_io/file_bytes.h"
#include "platform/picture_io/picture_error.h"

namespace stampora {

namespace fs = std::filesystem;

namespace {

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool PassesExtensionTest(std::string_view fileName) {
  const std::size_t dot = fileName.rfind('.');
  // A name ending in a dot, such as "photo.", has an empty extension and fails.
  if (dot == std::string_view::npos || dot + 1 == fileName.size()) return false;
  std::string extension(fileName.substr(dot));
  std::transform(extension.begin(), extension.end(), extension.begin(), UpperAscii);
  // The extension is looked up as a substring, dot included: "a.jpg" becomes ".JPG", which occurs
  // in the list.
  return AcceptedExtensions.find(extension) != std::string_view::npos;
}

std::vector<std::string> ListPhotoFolder(const std::string& folder) {
  std::error_code error;
  fs::directory_iterator entries(folder, error);
  if (error) throw std::runtime_error("Cannot read the folder \"" + folder + "\": " + error.message() + ".");
  std::vector<std::string> photos;
  for (const fs::directory_entry& entry : entries) {
    if (entry.is_directory(error)) continue;
    if (PassesExtensionTest(entry.path().filename().string())) photos.push_back(entry.path().string());
  }
  // std::sort compares bytes, so upper-case names sort before lower-case ones.
  std::sort(photos.begin(), photos.end());
  return photos;
}

std::optional<std::string> PhotoReadProblem(const std::string& path) {
  try {
    ReadFileHead(path, 1);
    return std::nullopt;
  } catch (const PictureError& error) {
    return PictureError::Reading(path, error.what()).what();
  }
}

bool SamePhotoPath(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return UpperAscii(x) == UpperAscii(y);
         });
}

}  // namespace stampora
