#pragma once
// Reading a picture file's bytes, with the errors a user can act on.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace stampora {

// The first `count` bytes (fewer when the file is shorter). Throws
// PictureError, with the reason only, when the file cannot be opened, is not
// a regular file (a folder, a pipe, a device) or is empty.
std::vector<std::uint8_t> ReadFileHead(const std::string& path, std::size_t count);

// The whole file; throws PictureError (the reason only) when it cannot be
// read, is not a regular file, is empty or is larger than
// picture_limits::MaxFileBytes.
std::vector<std::uint8_t> ReadFileBytes(const std::string& path);

}  // namespace stampora
