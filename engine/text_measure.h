#pragma once
// How wide a line of watermark text is: measured in the 8-bit code page, each
// character the code page cannot hold counting as "?" plus one average
// character width.

#include <string_view>

#include "engine/ports.h"

namespace stampora {

int MeasureLine(const Canvas& canvas, std::u16string_view line);

// The canvas width of the line as the 8-bit code page holds it.
int CodePageWidth(const Canvas& canvas, std::u16string_view line);

}  // namespace stampora
