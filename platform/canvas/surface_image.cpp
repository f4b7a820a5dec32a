#include "platform/canvas/surface_image.h"

namespace stampora {
namespace {

// QImage takes mutable pixels as a picture to paint on, const ones read-only.
template <class AnySurface>
QImage Wrapped(AnySurface& surface) {
  if (surface.Empty()) return {};
  return QImage(surface.Bits(), surface.Width(), surface.Height(), surface.Stride(), QImage::Format_BGR888);
}

}  // namespace

QImage WrapSurface(Surface& surface) { return Wrapped(surface); }

QImage WrapSurface(const Surface& surface) { return Wrapped(surface); }

QImage ToImage(const Surface& surface) { return WrapSurface(surface).convertToFormat(QImage::Format_RGB32); }

}  // namespace stampora
