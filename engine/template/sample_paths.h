#pragma once
// Pictures, textures and patterns that ship with Stampora are stored in
// templates with the folder they were installed in; on loading they are
// moved under the current program folder, wherever that is now.

#include <string>
#include <string_view>

namespace stampora {

// When the folder `depth` separators from the end of the path is named
// `folder` (exactly), the path becomes appDir + everything after that
// separator; otherwise it stays as stored. Both "\" and "/" separate; the
// moved part gets "/" separators. appDir ends with a separator.
std::string MoveIntoProgramFolder(const std::string& path, std::string_view folder, int depth,
                                  const std::string& appDir);

// The three fix-ups of a template's paths.
std::string FixPicturePath(const std::string& path, const std::string& appDir);  // "Example\group\file"
std::string FixTexturePath(const std::string& path, const std::string& appDir);  // "Texture\file"
std::string FixPatternPath(const std::string& path, const std::string& appDir);  // "pattern\file"

}  // namespace stampora
