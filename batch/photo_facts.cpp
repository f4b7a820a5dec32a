/*
 * Builds the facts shown for a photo and quoted by text watermarks, and turns its date into one
 * text form. A readable EXIF date is checked and reformatted. Without one, the file's birth time
 * or modification time is used.
 */
#include "batch/photo_facts.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cstdio>
#include <ctime>

#include "platform/clock_text.h"
#include "platform/paths/path_parts.h"
#include "platform/picture_io/exif/exif_metadata.h"

namespace stampora {

namespace {

// The EXIF form "YYYY:MM:DD HH:MM:SS", checked for a real date and time.
std::optional<std::string> ReadExifDate(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char tail = 0;
  // The trailing %c makes sscanf return 7 when anything follows the seconds, so such text is
  // rejected; QDate and QTime then reject values such as month 13 or hour 24.
  const int fields = std::sscanf(text.c_str(), "%4d:%2d:%2d %2d:%2d:%2d%c", &year, &month, &day, &hour, &minute,
                                 &second, &tail);
  if (fields != 6 || !QDate(year, month, day).isValid() || !QTime(hour, minute, second).isValid()) return std::nullopt;
  char formatted[32];
  std::snprintf(formatted, sizeof formatted, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
  return formatted;
}

// The birth time where the file system keeps one, else the last change.
std::time_t CreationTime(const std::string& path) {
  struct statx info {};
  if (statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME, &info) == 0) {
    // The birth time is used only when the file system reports it in stx_mask; a failed statx
    // falls back to the current time.
    return (info.stx_mask & STATX_BTIME) ? info.stx_btime.tv_sec : info.stx_mtime.tv_sec;
  }
  return std::time(nullptr);
}

}  // namespace

std::string PhotoDateText(const std::string& exifDateTime, const std::string& path) {
  if (exifDateTime.empty()) return ListDateTime(CreationTime(path));
  if (const auto date = ReadExifDate(exifDateTime)) return *date;
  return ListDateTime(std::time(nullptr));
}

PhotoFacts ReadPhotoFacts(const std::string& path, int width, int height) {
  PhotoFacts facts;
  facts.FileName = FileNameOf(path);
  // A width of 640 and a height of 480 give "640 x 480".
  facts.SizeText = std::to_string(width) + " x " + std::to_string(height);
  facts.Exif = ReadExifRecord(path, width, height);
  facts.Exif.DateTime = PhotoDateText(facts.Exif.DateTime, path);
  return facts;
}

}  // namespace stampora
