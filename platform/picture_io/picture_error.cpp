#include "platform/picture_io/picture_error.h"

namespace stampora {

std::string FileNameOf(const std::string& path) {
  const auto slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

PictureError PictureError::Reading(const std::string& path, const std::string& reason) {
  return PictureError("Cannot read \"" + FileNameOf(path) + "\": " + reason);
}

PictureError PictureError::Writing(const std::string& path, const std::string& reason) {
  return PictureError("Cannot write \"" + FileNameOf(path) + "\": " + reason);
}

}  // namespace stampora
