/*
 * Builds the messages of read and write failures: the file's name, taken from the path by
 * FileNameOf, in quotes, then the reason.
 */
#include "platform/picture_io/picture_error.h"

#include "platform/paths/path_parts.h"

namespace stampora {

PictureError PictureError::Reading(const std::string& path, const std::string& reason) {
  return PictureError("Cannot read \"" + FileNameOf(path) + "\": " + reason);
}

PictureError PictureError::Writing(const std::string& path, const std::string& reason) {
  return PictureError("Cannot write \"" + FileNameOf(path) + "\": " + reason);
}

}  // namespace stampora
