/*
 * Collects the position of every separator, takes the folder between the separators `depth` and
 * `depth − 1` from the end, and rebuilds the path under appDir when that folder's name matches.
 */
#include "engine/template/sample_paths.h"

#include <algorithm>
#include <vector>

namespace stampora {

std::string MoveIntoProgramFolder(const std::string& path, std::string_view folder, int depth,
                                  const std::string& appDir) {
  std::vector<std::size_t> separators;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] == '\\' || path[i] == '/') separators.push_back(i);
  }
  if (static_cast<int>(separators.size()) < depth) return path;
  // In "C:\App\Example\group\file.jpg" with depth 3, the folder is "Example", and the result is
  // appDir + "Example/group/file.jpg".
  const std::size_t start = separators[separators.size() - depth] + 1;
  const std::size_t end = separators[separators.size() - depth + 1];
  if (std::string_view(path).substr(start, end - start) != folder) return path;
  std::string moved = path.substr(start);
  std::replace(moved.begin(), moved.end(), '\\', '/');
  return appDir + moved;
}

std::string FixPicturePath(const std::string& path, const std::string& appDir) {
  return MoveIntoProgramFolder(path, "Example", 3, appDir);
}

std::string FixTexturePath(const std::string& path, const std::string& appDir) {
  return MoveIntoProgramFolder(path, "Texture", 2, appDir);
}

std::string FixPatternPath(const std::string& path, const std::string& appDir) {
  return MoveIntoProgramFolder(path, "pattern", 2, appDir);
}

}  // namespace stampora
