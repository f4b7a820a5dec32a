#pragma once
// Stampora's program group: the desktop-menu folder "Stampora" under the XDG
// applications folder, holding one .desktop entry per program.

#include <QString>

namespace stampora::uninstall {

inline constexpr char ProgramGroupName[] = "Stampora";

class ProgramGroup {
 public:
  // Finds the group's folder. Unreachable when no data folder is known or
  // the group's place is taken by something that is not a plain folder.
  static ProgramGroup Open();

  bool Reachable() const { return !Folder.isEmpty(); }

  // Removes the group's menu entries, then the folder once it is empty.
  // A group that does not exist is already deleted.
  void Delete() const;

 private:
  explicit ProgramGroup(QString folder) : Folder(std::move(folder)) {}

  QString Folder;
};

}  // namespace stampora::uninstall
