/*
 * Removes Stampora's section from the uninstall INI file as raw bytes. The file is read whole,
 * lines from our header up to the next header are dropped, and the result is written back through
 * QSaveFile only when it differs.
 */
#include "uninstall/uninstall_key.h"

#include <QFile>
#include <QSaveFile>

#include "uninstall/xdg_folders.h"

namespace stampora::uninstall {
namespace {

bool IsSectionHeader(const QByteArray& line) { return line.trimmed().startsWith('['); }

bool IsOurHeader(const QByteArray& line) { return line.trimmed() == QByteArray("[") + UninstallKeyName + "]"; }

QByteArray WithoutOurSection(const QByteArray& content) {
  QByteArray kept;
  bool inOurSection = false;
  // Each line keeps its own newline, so kept lines rejoin byte for byte; a last line without one
  // ends at the content's size.
  for (qsizetype start = 0, end = 0; start < content.size(); start = end) {
    end = content.indexOf('\n', start);
    end = end < 0 ? content.size() : end + 1;
    const QByteArray line = content.mid(start, end - start);  // with its line end
    // Every header resets the state: in "[a]\n[stampora]\nx=1\n[b]\n" only "[stampora]" and "x=1"
    // are dropped.
    if (IsSectionHeader(line)) inOurSection = IsOurHeader(line);
    if (!inOurSection) kept += line;
  }
  return kept;
}

bool WriteWhole(const QString& path, const QByteArray& content) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

}  // namespace

QString UninstallKey::DefaultFile() {
  const QString config = ConfigHome();
  return config.isEmpty() ? QString() : config + '/' + UninstallKeyFile;
}

bool UninstallKey::Remove(const QString& path) {
  QFile file(path);
  if (!file.exists()) return true;
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray content = file.readAll();
  file.close();
  const QByteArray kept = WithoutOurSection(content);
  return kept == content || WriteWhole(path, kept);
}

}  // namespace stampora::uninstall
