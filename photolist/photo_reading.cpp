/*
 * Builds list entries from photo files. Decode reads the picture only at thumbnail size, flattens
 * any transparency onto black, reads the file's facts with the full picture size and draws the
 * framed thumbnail. ReadPhotoEntry makes a new entry from that, and RefreshPhotoEntry overwrites
 * an existing one. Both turn any std::exception into a failure result.
 */
#include "photolist/photo_reading.h"

#include <algorithm>
#include <exception>

#include "batch/photo_facts.h"
#include "photolist/photo_thumbnail.h"
#include "platform/picture_io/picture_reader.h"

namespace stampora {
namespace {

std::string TypeTextOf(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return {};
  std::string type = name.substr(dot + 1);
  // Only ASCII a to z is raised, so "photo.jpg" gives "JPG"; a name with no dot, or ending in one,
  // gives an empty type.
  std::transform(type.begin(), type.end(), type.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  return type;
}

struct DecodedPhoto {
  PhotoFacts Facts;
  QImage Thumbnail;
};

// Throws what the picture reader throws.
DecodedPhoto Decode(const std::string& path, const QColor& outerOutline) {
  const Thumbnail decoded = ReadThumbnail(path, ThumbnailViewSize.width(), ThumbnailViewSize.height());
  // Transparent parts show the thumbnail view's black background.
  const Surface shown = decoded.Picture.HasAlpha() ? FlattenOnto(decoded.Picture, Black) : decoded.Picture.Colour;
  // The facts get the full width and height, not the thumbnail's, so the size text describes the
  // whole photo.
  return {ReadPhotoFacts(path, decoded.FullWidth, decoded.FullHeight), DrawPhotoThumbnail(shown, outerOutline)};
}

}  // namespace

std::optional<PhotoEntry> ReadPhotoEntry(const std::string& path, const std::string& name, const QColor& outerOutline) {
  try {
    DecodedPhoto photo = Decode(path, outerOutline);
    return PhotoEntry{name,
                      TypeTextOf(name),
                      photo.Facts.SizeText,
                      path,
                      photo.Facts.Exif.DateTime,
                      std::move(photo.Thumbnail),
                      std::move(photo.Facts.Exif)};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool RefreshPhotoEntry(PhotoEntry& entry) {
  try {
    // A refresh always draws the frame with ListOutline, whatever outline the entry was added
    // with.
    DecodedPhoto photo = Decode(entry.FilePath, ListOutline);
    // The fields are assigned only after Decode has returned, so a throw leaves the entry whole;
    // FileName, TypeText and DateText are never touched.
    entry.SizeText = photo.Facts.SizeText;
    entry.Thumbnail = std::move(photo.Thumbnail);
    entry.ExifRecord = std::move(photo.Facts.Exif);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace stampora
