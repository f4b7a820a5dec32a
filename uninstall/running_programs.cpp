#include "uninstall/running_programs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace stampora::uninstall {
namespace {

const QStringList StamporaPrograms = {"stampora", "stampora-batch"};

// The kernel marks an executable removed while it runs; it still runs.
QString WithoutDeletedMark(QString executable) {
  const QLatin1String mark(" (deleted)");
  if (executable.endsWith(mark)) executable.chop(mark.size());
  return executable;
}

QString ProcessName(const QString& processFolder) {
  QFile comm(processFolder + "/comm");
  return comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll()).trimmed() : QString();
}

// Only another user's process hides its executable; one of our own without
// one is starting or ending (or a kernel thread), and its name proves nothing.
bool RunsStampora(const QString& processFolder, const QString& programFolder) {
  const QString executable = WithoutDeletedMark(QFile::symLinkTarget(processFolder + "/exe"));
  if (executable.isEmpty()) {
    return QFileInfo(processFolder).ownerId() != ::getuid() && StamporaPrograms.contains(ProcessName(processFolder));
  }
  const QFileInfo info(executable);
  return StamporaPrograms.contains(info.fileName()) && info.absolutePath() == programFolder;
}

bool IsProcessId(const QString& name) {
  bool isNumber = false;
  name.toUInt(&isNumber);
  return isNumber;
}

}  // namespace

bool IsStamporaRunning(const QString& programFolder) {
  const QString canonicalFolder = QFileInfo(programFolder).canonicalFilePath();
  const QDir proc("/proc");
  for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (IsProcessId(entry) && RunsStampora(proc.filePath(entry), canonicalFolder)) return true;
  }
  return false;
}

}  // namespace stampora::uninstall
