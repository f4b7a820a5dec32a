#pragma once
// Writing a file so that it is either wholly replaced or left as it was.

#include <cstdint>
#include <span>
#include <string>

namespace stampora {

// Writes the bytes to a new temporary file in the target's folder, flushes it
// to disk, gives it the permissions of the file it replaces (or the usual ones
// for a new file), and renames it over the target; a symbolic link is followed
// so that the file it names is replaced. A target without write permission is
// refused. On any failure the target is untouched, the temporary file is
// removed, and PictureError says why.
void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace stampora
