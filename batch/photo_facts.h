#pragma once
// What the photo list knows of a photo and text watermarks quote: its file
// name, its size text and its EXIF record with the list's date.

#include <string>

#include "engine/ports.h"

namespace stampora {

// The photo's date as "yyyy-mm-dd hh:mm:ss": its EXIF date and time when the
// record has one (the current time when that cannot be read), else the file's
// creation time.
std::string PhotoDateText(const std::string& exifDateTime, const std::string& path);

// The facts of a photo whose decoded picture is width × height; the record's
// DateTime holds the date text.
PhotoFacts ReadPhotoFacts(const std::string& path, int width, int height);

}  // namespace stampora
