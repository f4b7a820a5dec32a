/*
 * Wraps Qt's file dialogs, URL opening and an xdg-mime query so that the main window gets simple
 * results; the filter converter turns pipe-separated pairs into Qt's own form.
 */
#include "widgets/desktop_dialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QProcess>
#include <QRegularExpression>

namespace stampora {

std::optional<QString> BrowseForFolder(QWidget* owner, const QString& preselected) {
  const QString folder = QFileDialog::getExistingDirectory(owner, "Please Select Folder...", preselected);
  if (folder.isEmpty()) return std::nullopt;
  return folder;
}

QStringList OpenPictureFiles(QWidget* owner, const QString& folder, const QString& filter) {
  return QFileDialog::getOpenFileNames(owner, "Open", folder, QtFileDialogFilter(filter));
}

QString QtFileDialogFilter(const QString& filter) {
  static const QRegularExpression ownPatterns(R"(\s*\([^()]*\)\s*$)");
  const QStringList parts = filter.split('|');
  QStringList filters;
  // Pairs are read two at a time, and an unpaired trailing description is dropped. "Pictures
  // (*.jpg)|*.jpg;*.png" becomes "Pictures (*.jpg *.png)", since the description's own bracketed
  // patterns are stripped first.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = QString(parts[i]).remove(ownPatterns);
    filters << description + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
  }
  return filters.join(";;");
}

bool OpenWithDesktop(const QUrl& address) { return QDesktopServices::openUrl(address); }

bool DesktopHandlesScheme(const QString& scheme) {
  constexpr int AnswerWithinMs = 5000;
  QProcess query;
  query.start("xdg-mime", {"query", "default", "x-scheme-handler/" + scheme});
  // A query that does not finish within five seconds is killed and reaped, and counts as having no
  // handler.
  if (!query.waitForFinished(AnswerWithinMs)) {
    query.kill();
    query.waitForFinished();
    return false;
  }
  return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 &&
         !query.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace stampora
