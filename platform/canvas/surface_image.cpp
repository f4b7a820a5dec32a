/*
 * Bridges engine surfaces and Qt images: WrapSurface shares a surface's 24-bit BGR rows without
 * copying, while ToImage and PictureOf copy.
 */
#include "platform/canvas/surface_image.h"

#include <algorithm>

namespace stampora {
namespace {

// QImage takes mutable pixels as a picture to paint on, const ones read-only.
template <class AnySurface>
QImage Wrapped(AnySurface& surface) {
  if (surface.Empty()) return {};
  // Passing the surface's own stride lets Qt step over any padding at the end of each row.
  return QImage(surface.Bits(), surface.Width(), surface.Height(), surface.Stride(), QImage::Format_BGR888);
}

}  // namespace

QImage WrapSurface(Surface& surface) { return Wrapped(surface); }

QImage WrapSurface(const Surface& surface) { return Wrapped(surface); }

QImage ToImage(const Surface& surface) { return WrapSurface(surface).convertToFormat(QImage::Format_RGB32); }

Picture PictureOf(const QImage& image) {
  Picture picture;
  picture.Colour = Surface(image.width(), image.height());
  const QImage colour = image.convertToFormat(QImage::Format_BGR888);
  // Only width·3 bytes are copied per row, because the converted image's rows may carry padding of
  // their own.
  for (int y = 0; y < image.height(); ++y) std::copy_n(colour.constScanLine(y), image.width() * 3, picture.Colour.Row(y));
  // An image without alpha leaves Alpha empty and BitsPerPixel at the picture's default.
  if (!image.hasAlphaChannel()) return picture;
  const QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
  picture.Alpha.resize(static_cast<std::size_t>(image.width()) * image.height());
  for (int y = 0; y < image.height(); ++y)
    std::copy_n(alpha.constScanLine(y), image.width(), picture.Alpha.begin() + static_cast<std::ptrdiff_t>(y) * image.width());
  picture.BitsPerPixel = 32;
  return picture;
}

}  // namespace stampora
