#include "uninstall/listed_file.h"

#include <cerrno>

#include <QDir>
#include <QFile>
#include <unistd.h>

namespace stampora::uninstall {

Removal RemoveListedFile(const QString& path) {
  if (!QDir::isAbsolutePath(path)) return Removal::NotRemoved;
  // unlink never follows the last component's link and refuses folders, so
  // nothing can change between a check and the removal.
  if (::unlink(QFile::encodeName(path).constData()) == 0) return Removal::Removed;
  switch (errno) {
    case ENOENT:
    case ENOTDIR: return Removal::AlreadyGone;
    case EISDIR: return Removal::Folder;
    default: return Removal::NotRemoved;
  }
}

}  // namespace stampora::uninstall
