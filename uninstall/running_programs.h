#pragma once
// Whether Stampora runs, from the process list in /proc.

#include <QString>

namespace stampora::uninstall {

// True when a process runs one of Stampora's programs ("stampora",
// "stampora-batch") from the given program folder. A process whose executable
// cannot be seen (another user's) counts when its name alone matches, so an
// uninstall never runs under a running Stampora.
bool IsStamporaRunning(const QString& programFolder);

}  // namespace stampora::uninstall
