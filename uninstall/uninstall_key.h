#pragma once
// Stampora's uninstall key: the section "[stampora]" of the INI file
// "Uninstall.ini" in the user's XDG config folder, which holds one section
// per installed program.

#include <QString>

namespace stampora::uninstall {

inline constexpr char UninstallKeyFile[] = "Uninstall.ini";
inline constexpr char UninstallKeyName[] = "stampora";

class UninstallKey {
 public:
  // The key file in the user's config folder; empty when none is known.
  static QString DefaultFile();

  // Removes the section from the file and leaves every other line as it was.
  // Returns false when the file could not be rewritten; a missing file or
  // section means there is nothing to remove.
  static bool Remove(const QString& file);
};

}  // namespace stampora::uninstall
