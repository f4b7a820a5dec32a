/*
 * Decides where settings and user files live: the executable's folder when a file can be created
 * there, otherwise the user's config and data folders, each path cleaned to end in one slash.
 */
#include "platform/paths/program_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace stampora {
namespace {

QString WithTrailingSlash(const QString& folder) {
  const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(folder));
  // cleanPath drops a trailing slash except on the root, so "/opt/x/" becomes "/opt/x" and then
  // "/opt/x/" again, while "/" stays "/".
  return clean.endsWith('/') ? clean : clean + '/';
}

// Permission bits say little for root or on read-only mounts; only creating a
// file tells for sure.
bool CanCreateFilesIn(const QString& folder) {
  // App already ends in "/", so the probe is made inside the folder; QTemporaryFile removes it
  // when probe goes out of scope.
  QTemporaryFile probe(folder + ".stampora-probe-XXXXXX");
  return probe.open();
}

}  // namespace

ProgramFolders::ProgramFolders(const QString& appDir, const QString& userConfigDir, const QString& userDataDir)
    : App(WithTrailingSlash(appDir)) {
  const bool appDirWritable = CanCreateFilesIn(App);
  Settings = appDirWritable ? App : WithTrailingSlash(userConfigDir);
  UserFiles = appDirWritable ? App : WithTrailingSlash(userDataDir);
}

ProgramFolders ProgramFolders::ForThisProgram() {
  const QString product = "Stampora";
  return ProgramFolders(
      QCoreApplication::applicationDirPath(),
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' + product,
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + '/' + product);
}

}  // namespace stampora
