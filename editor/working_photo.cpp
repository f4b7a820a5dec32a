/*
 * Decides the size the editor works on a photo at and reads the photo at that size. Only the
 * header is read first, for the full size; when the working size equals it, the whole photo is
 * decoded as is. Otherwise a reduced thumbnail is read, flattened onto black when it has
 * transparency, resampled to exactly the working size, and the two scale factors are recorded.
 */
#include "editor/working_photo.h"

#include <algorithm>
#include <utility>

#include "engine/placement.h"
#include "platform/picture_io/picture_reader.h"

namespace stampora {
namespace {

constexpr long long DownscaleAbovePixels = 800LL * 600;
constexpr int WorkingLongSide = 800;

}  // namespace

QSize WorkingSize(QSize full, bool downscale, bool batchRunning) {
  const long long pixels = static_cast<long long>(full.width()) * full.height();
  const int longer = std::max(full.width(), full.height());
  // Both limits must be passed: 900 × 500 has 450000 pixels, not above 480000, so it stays full
  // size although its longer side is 900.
  if (!downscale || batchRunning || pixels <= DownscaleAbovePixels || longer <= WorkingLongSide) return full;
  if (full.height() < full.width())
    return {WorkingLongSide, std::max(1, Round(WorkingLongSide * static_cast<double>(full.height()) / full.width()))};
  // Square photos take this branch, giving 800 × 800.
  return {std::max(1, Round(WorkingLongSide * static_cast<double>(full.width()) / full.height())), WorkingLongSide};
}

WorkingPhoto ReadWorkingPhoto(const std::string& path, bool downscale, bool batchRunning) {
  const PictureHeader header = ReadPictureHeader(path);
  const QSize full(header.Width, header.Height);
  const QSize working = WorkingSize(full, downscale, batchRunning);
  WorkingPhoto photo;
  photo.FullSize = full;
  if (working == full) {
    Picture picture = ReadPhoto(path);
    photo.Picture = std::move(picture.Colour);
    photo.BitsPerPixel = picture.BitsPerPixel;
    return photo;
  }
  const Thumbnail reduced = ReadThumbnail(path, working.width(), working.height());
  const Surface colour = reduced.Picture.HasAlpha() ? FlattenOnto(reduced.Picture, Black) : reduced.Picture.Colour;
  photo.Picture = SmoothResized(colour, working.width(), working.height());
  // In the full-size branch the scales keep their default of 1.
  photo.ScaleX = static_cast<double>(working.width()) / full.width();
  photo.ScaleY = static_cast<double>(working.height()) / full.height();
  photo.BitsPerPixel = reduced.Picture.BitsPerPixel;
  return photo;
}

}  // namespace stampora
