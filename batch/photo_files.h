#pragma once
// Which files count as photos, and the photos of a folder as Add Folder
// lists them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stampora {

// The seventeen accepted extensions, as the photo list's filter text holds them.
inline constexpr std::string_view AcceptedExtensions =
    "*.BMP;*.JPG;*.JPEG;*.JP2;*.GIF;*.TGA;*.PNG;*.TIF;*.TIFF;*.PSD;*.PCX;*.ICO;*.CUR;*.PXM;*.WBMP;*.CRW;*.RAW";

// True when the name's extension, dot included and upper-cased, occurs in
// AcceptedExtensions; a name without extension never passes.
bool PassesExtensionTest(std::string_view fileName);

// The photos directly in the folder (no sub-folders), hidden ones included,
// sorted by name. Throws std::runtime_error when the folder cannot be read.
std::vector<std::string> ListPhotoFolder(const std::string& folder);

// Why the photo cannot be read at all ("Cannot read "name.jpg": No such file
// or directory."): missing, unreadable or empty; nothing when it can be opened.
// Whether it holds a picture is for its reader to tell.
std::optional<std::string> PhotoReadProblem(const std::string& path);

// True when both paths name the same file in the list's sense: equal but for
// the case of ASCII letters.
bool SamePhotoPath(std::string_view a, std::string_view b);

}  // namespace stampora
