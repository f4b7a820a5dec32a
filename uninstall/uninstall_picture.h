#pragma once
// The 32 x 32 picture in the uninstaller's corner, drawn here so that no
// artwork file has to ship.

#include <QPixmap>

namespace stampora::uninstall {

// A photo with a stamp mark, crossed out in red.
QPixmap DrawUninstallPicture();

}  // namespace stampora::uninstall
