#pragma once
// Turning a photo file into a list entry. The picture is decoded only as
// large as its thumbnail needs (JPEGs by DCT scaling), so adding a folder of
// large photos stays quick.

#include <QColor>
#include <optional>
#include <string>

#include "photolist/photo_entry.h"

namespace stampora {

// The entry of the file at path, named name; nothing when it cannot be
// decoded.
std::optional<PhotoEntry> ReadPhotoEntry(const std::string& path, const std::string& name, const QColor& outerOutline);

// Reads the entry's file again and replaces its size text, thumbnail and EXIF
// record (the date rule included; DateText stays). False, with the entry
// unchanged, when the file cannot be decoded.
bool RefreshPhotoEntry(PhotoEntry& entry);

}  // namespace stampora
