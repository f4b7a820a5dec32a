/*
 * Resolves the user's XDG data and config folders from the environment, falling back to folders
 * under HOME.
 */
#include "uninstall/xdg_folders.h"

#include <QDir>

namespace stampora::uninstall {
namespace {

QString AbsoluteFromEnvironment(const char* name) {
  const QString value = qEnvironmentVariable(name);
  // An unset or relative value gives an empty string; an absolute one is cleaned, so "/x//y/"
  // becomes "/x/y".
  return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : QString();
}

QString BaseFolder(const char* variable, const QString& underHome) {
  const QString explicitFolder = AbsoluteFromEnvironment(variable);
  if (!explicitFolder.isEmpty()) return explicitFolder;
  const QString home = AbsoluteFromEnvironment("HOME");
  return home.isEmpty() ? QString() : home + '/' + underHome;
}

}  // namespace

QString DataHome() { return BaseFolder("XDG_DATA_HOME", ".local/share"); }

QString ConfigHome() { return BaseFolder("XDG_CONFIG_HOME", ".config"); }

}  // namespace stampora::uninstall
