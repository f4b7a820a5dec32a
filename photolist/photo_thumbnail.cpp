#include "photolist/photo_thumbnail.h"

#include <QPainter>

#include "platform/canvas/surface_image.h"

namespace stampora {
namespace {

const QColor InnerOutline(100, 100, 100);

// The photo scaled to fit the view both ways, keeping its proportions,
// centred on black.
QImage FittedView(const Surface& photo) {
  QImage view(ThumbnailViewSize, QImage::Format_RGB32);
  view.fill(Qt::black);
  if (photo.Empty()) return view;
  const QImage fitted = WrapSurface(photo).scaled(ThumbnailViewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QPainter painter(&view);
  painter.drawImage((view.width() - fitted.width()) / 2, (view.height() - fitted.height()) / 2, fitted);
  return view;
}

// A one-pixel outline of the rectangle from (0,0) to size, right and bottom
// edges excluded.
void Outline(QPainter& painter, QSize size, const QColor& colour) {
  painter.setPen(colour);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
}

}  // namespace

QImage DrawPhotoThumbnail(const Surface& photo, const QColor& outerOutline) {
  QImage thumbnail(ThumbnailSize, QImage::Format_RGB32);
  QPainter painter(&thumbnail);
  Outline(painter, ThumbnailSize, outerOutline);
  painter.drawImage(0, 0, FittedView(photo));
  Outline(painter, ThumbnailSize - QSize(1, 1), InnerOutline);
  return thumbnail;
}

}  // namespace stampora
