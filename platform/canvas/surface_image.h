#pragma once
// Pictures read by picture_io as images Qt can draw.

#include <QImage>

#include "engine/surface.h"

namespace stampora {

// The surface's own pixels seen as an image; valid while the surface lives
// and keeps its size.
QImage WrapSurface(const Surface& surface);

// A copy of the surface in a 32-bit RGB image.
QImage ToImage(const Surface& surface);

}  // namespace stampora
