/*
 * Reads the installer's log whole and splits it into lines, keeping them only when the first line
 * is the marker.
 */
#include "uninstall/uninstall_log.h"

#include <QFile>

namespace stampora::uninstall {
namespace {

QStringList SplitLines(const QByteArray& content) {
  QStringList lines;
  for (QByteArray line : content.split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    // The first piece is kept even when empty, so a blank first line fails the marker check rather
    // than being skipped.
    if (lines.isEmpty() || !line.isEmpty()) lines.append(QString::fromUtf8(line));
  }
  return lines;
}

}  // namespace

UninstallLog UninstallLog::Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {State::Unreadable, {}};
  const QByteArray content = file.readAll();
  if (file.error() != QFileDevice::NoError) return {State::Unreadable, {}};
  QStringList lines = SplitLines(content);
  if (lines.first() != QLatin1String(LogFirstLine)) return {State::Foreign, {}};
  return {State::Read, std::move(lines)};
}

}  // namespace stampora::uninstall
