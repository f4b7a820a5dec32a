#pragma once
// The hand-over of the first phase: the uninstaller copies itself to "Utemp"
// beside it and starts the copy, which then removes the installation
// (the original program file is one of the files it removes).

#include <QString>

namespace stampora::uninstall {

// An existing "Utemp" is started as it is. Returns an empty string on
// success, else a message for the user.
QString StartTemporaryCopy(const QString& programFile);

}  // namespace stampora::uninstall
