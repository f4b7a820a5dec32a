#pragma once
// The one error the picture readers and writers raise: its message says which
// file failed and why, in words a user can act on.

#include <stdexcept>
#include <string>

namespace stampora {

class PictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  // "Cannot read "name.jpg": <reason>" and its writing twin; the reason starts
  // in lower case and ends with a full stop.
  static PictureError Reading(const std::string& path, const std::string& reason);
  static PictureError Writing(const std::string& path, const std::string& reason);
};

}  // namespace stampora
