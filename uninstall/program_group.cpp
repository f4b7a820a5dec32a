#include "uninstall/program_group.h"

#include <QDir>
#include <QFileInfo>

#include "uninstall/listed_file.h"
#include "uninstall/xdg_folders.h"

namespace stampora::uninstall {
namespace {

// Absent counts as a folder: there is simply nothing in it to delete.
bool AbsentOrFolder(const QString& path) {
  const QFileInfo info(path);
  return info.isDir() || (!info.exists() && !info.isSymLink());
}

// The group's own folder is where entries get deleted, so it may not be a
// link that leads elsewhere; the folders above it may.
bool AbsentOrPlainFolder(const QString& path) { return !QFileInfo(path).isSymLink() && AbsentOrFolder(path); }

}  // namespace

ProgramGroup ProgramGroup::Open() {
  const QString dataHome = DataHome();
  if (dataHome.isEmpty()) return ProgramGroup(QString());
  const QString applications = dataHome + "/applications";
  const QString folder = applications + '/' + ProgramGroupName;
  const bool reachable = AbsentOrFolder(dataHome) && AbsentOrFolder(applications) && AbsentOrPlainFolder(folder);
  return ProgramGroup(reachable ? folder : QString());
}

void ProgramGroup::Delete() const {
  const QDir group(Folder);
  if (!group.exists()) return;
  const QStringList entries = group.entryList({"*.desktop"}, QDir::Files | QDir::System | QDir::Hidden);
  for (const QString& entry : entries) RemoveListedFile(group.filePath(entry));
  QDir().rmdir(Folder);
}

}  // namespace stampora::uninstall
