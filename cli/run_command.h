#pragma once
// "stampora-batch run": applies a saved design to photos.

#include <QStringList>

namespace stampora {

// Returns the exit code: 0 when every photo was written or deliberately
// skipped, 1 when any failed, 2 for a command line that cannot be run.
int RunCommand(const QStringList& arguments);

}  // namespace stampora
