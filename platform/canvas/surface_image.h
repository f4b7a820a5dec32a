#pragma once
// Surfaces seen by Qt: the same pixels as an image, without a copy, for
// painting on them or drawing them.

#include <QImage>

#include "engine/surface.h"
#include "platform/picture_io/picture.h"

namespace stampora {

// The surface's own pixels as an image; valid while the surface lives and
// keeps its size. Painting on the first changes the surface; the second is
// read-only.
QImage WrapSurface(Surface& surface);
QImage WrapSurface(const Surface& surface);

// A copy of the surface in a 32-bit RGB image.
QImage ToImage(const Surface& surface);

// An image as a picture: its colours, and its alpha when it has any.
Picture PictureOf(const QImage& image);

}  // namespace stampora
