#pragma once
// Where the program's files are: AppDir (the executable's folder, which holds
// the shipped data: Example/, pattern/, Texture/) and where the user's own
// files go. An installation the user cannot write to keeps Setup.ini and the
// user's pictures in the user's XDG config and data folders instead.

#include <QString>

namespace stampora {

// The settings file's name.
inline constexpr char SettingsFileName[] = "Setup.ini";

class ProgramFolders {
 public:
  // Folders may be given with or without a trailing separator. Whether
  // appDir is writable is found out here, once, by creating a file in it.
  ProgramFolders(const QString& appDir, const QString& userConfigDir, const QString& userDataDir);

  // For the running program: its executable's folder, and "Stampora" under
  // the user's XDG config and data homes. Needs a QCoreApplication.
  static ProgramFolders ForThisProgram();

  // Each folder ends with "/".
  const QString& AppDir() const { return App; }
  // The folder for Setup.ini and for the user's own files (Example/User).
  const QString& UserFilesDir() const { return UserFiles; }
  const QString& SettingsDir() const { return Settings; }

  QString SettingsFile() const { return Settings + SettingsFileName; }

 private:
  QString App;
  QString Settings;
  QString UserFiles;
};

}  // namespace stampora
