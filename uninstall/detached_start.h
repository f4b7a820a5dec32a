#pragma once
// Starting a helper that outlives the uninstaller.

#include <QString>
#include <QStringList>

namespace stampora::uninstall {

// Starts the program detached in the folder, with its standard streams on the
// null device: the pipes of whoever started the uninstaller close when it
// ends, and a write into a closed pipe would kill the helper.
bool StartDetached(const QString& program, const QStringList& arguments, const QString& folder);

}  // namespace stampora::uninstall
