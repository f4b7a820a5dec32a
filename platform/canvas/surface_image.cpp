#include "platform/canvas/surface_image.h"

namespace stampora {

QImage WrapSurface(const Surface& surface) {
  if (surface.Empty()) return {};
  return QImage(surface.Bits(), surface.Width(), surface.Height(), surface.Stride(), QImage::Format_BGR888);
}

QImage ToImage(const Surface& surface) { return WrapSurface(surface).convertToFormat(QImage::Format_RGB32); }

}  // namespace stampora
