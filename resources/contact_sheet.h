#pragma once
// One picture of everything a program folder ships, read back with the
// program's own readers: the gallery by category on a checkerboard (where
// the pictures are clear), the patterns over a landscape, the textures tiled
// two by two, the default watermark, and every ready-made design run by the
// engine on the landscape.

#include <QImage>

#include <string>

namespace stampora::art {

QImage DrawContactSheet(const std::string& programFolder);

}  // namespace stampora::art
