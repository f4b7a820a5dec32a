/*
 * Copies the uninstaller beside itself under the temporary program name, unless an entry of that
 * name already exists, and starts the copy detached; an empty result means success.
 */
#include "uninstall/temporary_copy.h"

#include <QFile>
#include <QFileInfo>

#include "uninstall/cleanup_script.h"
#include "uninstall/detached_start.h"

namespace stampora::uninstall {
namespace {

// A broken symbolic link counts as present too, since exists() follows links.
bool EntryExists(const QFileInfo& info) { return info.exists() || info.isSymLink(); }

}  // namespace

QString StartTemporaryCopy(const QString& programFile) {
  const QString folder = QFileInfo(programFile).absolutePath();
  const QString copy = folder + '/' + TemporaryProgramName;
  if (!EntryExists(QFileInfo(copy))) {
    QFile source(programFile);
    if (!source.copy(copy))
      return QString("Can't copy the uninstaller to \"%1\": %2").arg(copy, source.errorString());
  }
  if (!StartDetached(copy, {}, folder)) return QString("Can't start \"%1\".").arg(copy);
  return {};
}

}  // namespace stampora::uninstall
