#pragma once
// Why the settings file could not be written or a value could not be stored.

#include <stdexcept>
#include <string>

namespace stampora {

class IniError : public std::runtime_error {
 public:
  explicit IniError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace stampora
