#pragma once
// Conversions between UTF-8 (files, paths, settings), UTF-16 (watermark text)
// and Windows-1252, the 8-bit code page text is measured in.

#include <string>
#include <string_view>

namespace stampora {

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

// Each character the code page cannot hold becomes "?".
std::string ToWindows1252(std::u16string_view text);
std::u16string FromWindows1252(std::string_view text);

}  // namespace stampora

namespace stampora {

// True when every character has a place in Windows-1252.
bool FitsWindows1252(std::u16string_view text);

bool IsValidUtf8(std::string_view text);

}  // namespace stampora
