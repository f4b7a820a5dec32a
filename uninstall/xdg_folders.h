#pragma once
// The user's XDG base folders, where the menu entries and the uninstall key live.

#include <QString>

namespace stampora::uninstall {

// XDG_DATA_HOME, else $HOME/.local/share; empty when neither is set to an
// absolute path (a relative value is invalid and ignored, as XDG asks).
QString DataHome();

// XDG_CONFIG_HOME, else $HOME/.config; empty as above.
QString ConfigHome();

}  // namespace stampora::uninstall
