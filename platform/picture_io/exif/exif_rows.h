#pragma once
// The 27 rows of the EXIF dialog for one record: caption and value text.

#include <string>
#include <utility>
#include <vector>

#include "engine/exif_record.h"

namespace stampora {

// Absent values and values that cannot be shown give a single blank.
std::vector<std::pair<std::string, std::string>> ExifRows(const TMyExif& record);

}  // namespace stampora
