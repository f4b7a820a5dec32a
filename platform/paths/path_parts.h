#pragma once
// The parts of a path as the program spells paths: "/" and "\" both separate
// folders, wherever a path came from (a template, the photo list, a command
// line). Pure text: nothing here touches the file system.

#include <string>
#include <string_view>

namespace stampora {

// What follows the last separator: the whole path when it has none.
std::string FileNameOf(std::string_view path);

// Everything up to and including the last separator; empty when it has none.
std::string FolderOf(std::string_view path);

// The folder with a separator at its end; an empty folder stays empty.
std::string WithSeparator(std::string folder);

// The file name's extension with its dot, in lower case (".jpg"); empty when
// the file name has no dot. A dot in a folder name does not count.
std::string LowerExtension(std::string_view path);

// The path with the file name's extension replaced by `extension` (without a
// dot), or with it added when the file name has none.
std::string WithExtension(std::string_view path, std::string_view extension);

}  // namespace stampora
