/*
 * Measures lines after a round trip through Windows-1252, adding width for each character the
 * round trip replaced.
 */
#include "engine/text_measure.h"

#include <algorithm>
#include <string>

#include "engine/text_codec.h"

namespace stampora {

int CodePageWidth(const Canvas& canvas, std::u16string_view line) {
  return canvas.TextWidth(FromWindows1252(ToWindows1252(line)));
}

int MeasureLine(const Canvas& canvas, std::u16string_view line) {
  const std::string converted = ToWindows1252(line);
  // A '?' already in the line survives conversion, so the difference counts only the replaced
  // characters.
  const long long added = std::count(converted.begin(), converted.end(), '?') - std::count(line.begin(), line.end(), u'?');
  return canvas.TextWidth(FromWindows1252(converted)) + static_cast<int>(added * canvas.Metrics().AverageCharWidth);
}

}  // namespace stampora
