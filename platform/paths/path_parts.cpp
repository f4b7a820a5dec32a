#include "platform/paths/path_parts.h"

namespace stampora {
namespace {

std::size_t FileNameStart(std::string_view path) {
  const std::size_t separator = path.find_last_of("/\\");
  return separator == std::string_view::npos ? 0 : separator + 1;
}

// Where the file name's extension starts (its dot), or npos.
std::size_t ExtensionStart(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  return dot == std::string_view::npos || dot < FileNameStart(path) ? std::string_view::npos : dot;
}

}  // namespace

std::string FileNameOf(std::string_view path) { return std::string(path.substr(FileNameStart(path))); }

std::string FolderOf(std::string_view path) { return std::string(path.substr(0, FileNameStart(path))); }

std::string WithSeparator(std::string folder) {
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  return folder;
}

std::string LowerExtension(std::string_view path) {
  const std::size_t dot = ExtensionStart(path);
  if (dot == std::string_view::npos) return {};
  std::string extension(path.substr(dot));
  // ASCII letters only: the bytes of a UTF-8 name stay as they are whatever the locale.
  for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return extension;
}

std::string WithExtension(std::string_view path, std::string_view extension) {
  const std::size_t dot = ExtensionStart(path);
  std::string result(path.substr(0, dot == std::string_view::npos ? path.size() : dot));
  return result.append(".").append(extension);
}

}  // namespace stampora
