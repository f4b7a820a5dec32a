#pragma once
// Removal of one path listed in the uninstall log.

#include <QString>

namespace stampora::uninstall {

enum class Removal { Removed, AlreadyGone, Folder, NotRemoved };

// Removes the directory entry itself: a symbolic link goes, its target stays;
// nothing is opened, created or cut short; folders and paths that are not
// absolute are left alone (a relative one would resolve against whatever the
// current folder happens to be).
Removal RemoveListedFile(const QString& path);

}  // namespace stampora::uninstall
