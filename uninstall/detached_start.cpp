/*
 * Starts a helper process detached, with every standard stream redirected to the null device.
 */
#include "uninstall/detached_start.h"

#include <QProcess>

namespace stampora::uninstall {

bool StartDetached(const QString& program, const QStringList& arguments, const QString& folder) {
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  process.setWorkingDirectory(folder);
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  // Returns false when the program cannot be started; the child does not depend on this QProcess
  // object living on.
  return process.startDetached();
}

}  // namespace stampora::uninstall
