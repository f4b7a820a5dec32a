#pragma once
// The clean-up script "autodelself.sh" that outlives the temporary
// uninstaller: it removes "Utemp" once it can, then itself.

#include <QString>

namespace stampora::uninstall {

inline constexpr char CleanupScriptName[] = "autodelself.sh";
inline constexpr char TemporaryProgramName[] = "Utemp";

// Writes the script into the folder (replacing whatever entry has its name,
// never writing through a link) and starts it there, detached: its names are
// relative. It waits a second between tries and gives up after a minute
// rather than spin for ever on a copy it may not remove. Returns false when
// writing or starting fails.
bool WriteAndStartCleanupScript(const QString& folder);

}  // namespace stampora::uninstall
