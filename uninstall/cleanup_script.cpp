#include "uninstall/cleanup_script.h"

#include <QDir>
#include <QFile>

#include "uninstall/detached_start.h"
#include "uninstall/listed_file.h"

namespace stampora::uninstall {
namespace {

bool WriteNew(const QString& path, const QByteArray& content) {
  QFile file(path);
  // NewOnly creates the file exclusively, so a link put in its place is refused.
  return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(content) == content.size() &&
         file.flush();
}

// Removes the copy, trying again while it is still there, then the script
// itself.
QStringList CleanupScriptLines() {
  return {
      "#!/bin/sh",
      "tries=0",
      QString("while rm -f %1; [ -e %1 ] && [ \"$tries\" -lt 60 ]; do").arg(TemporaryProgramName),
      "  tries=$((tries + 1))",
      "  sleep 1",
      "done",
      QString("rm -f ./%1").arg(CleanupScriptName),
  };
}

}  // namespace

bool WriteAndStartCleanupScript(const QString& folder) {
  const QString path = QDir(folder).filePath(CleanupScriptName);
  RemoveListedFile(path);
  const QByteArray content = (CleanupScriptLines().join('\n') + '\n').toUtf8();
  return WriteNew(path, content) && StartDetached("/bin/sh", {CleanupScriptName}, folder);
}

}  // namespace stampora::uninstall
