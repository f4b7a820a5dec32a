#pragma once
// The list's picture of a photo: the photo fitted into 64 x 48 on black,
// inside a dark grey frame with a lighter line along the outer right and
// bottom edge, 66 x 50 in all.

#include <QColor>
#include <QImage>
#include <QSize>

#include "engine/surface.h"

namespace stampora {

inline constexpr QSize ThumbnailViewSize(64, 48);
inline constexpr QSize ThumbnailSize(66, 50);

// The outer line of a thumbnail: lighter for photos added by a folder scan.
inline const QColor ListOutline(180, 180, 180);
inline const QColor FolderScanOutline(210, 210, 210);

QImage DrawPhotoThumbnail(const Surface& photo, const QColor& outerOutline);

}  // namespace stampora
