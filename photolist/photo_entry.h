#pragma once
// One photo of the list: what the list shows of it and what text watermarks
// quote from it.

#include <QImage>
#include <string>

#include "engine/exif_record.h"

namespace stampora {

struct PhotoEntry {
  std::string FileName;  // with extension, as the folder listing spells it
  std::string TypeText;  // the extension without its dot, upper case ("JPG")
  std::string SizeText;  // pixel size of the decoded picture, "1024 x 768"
  std::string FilePath;
  std::string DateText;  // "yyyy-mm-dd hh:mm:ss"
  QImage Thumbnail;      // 66 x 50
  TMyExif ExifRecord;    // its DateTime holds the same date as DateText
};

}  // namespace stampora
