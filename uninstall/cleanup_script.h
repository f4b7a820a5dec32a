#pragma once
// The clean-up script "autodelself.sh" that outlives the temporary
// uninstaller: it removes "Utemp" once it can, then itself.

#include <QString>
#include <QStringList>

namespace stampora::uninstall {

inline constexpr char CleanupScriptName[] = "autodelself.sh";
inline constexpr char TemporaryProgramName[] = "Utemp";

// The script's lines. Its names are relative, so it runs in the program folder.
// It waits a second between tries and gives up after a minute rather than
// spin for ever on a copy it may not remove.
QStringList CleanupScriptLines();

// Writes the script into the folder (replacing whatever entry has its name,
// never writing through a link) and starts it there, detached. Returns false
// when either fails.
bool WriteAndStartCleanupScript(const QString& folder);

}  // namespace stampora::uninstall
