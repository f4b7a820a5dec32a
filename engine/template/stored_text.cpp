/*
 * Windows-1252 is stored when the text fits it, and UTF-8 otherwise; reading tells the two apart
 * by checking for valid UTF-8.
 */
#include "engine/template/stored_text.h"

#include "engine/text_codec.h"

namespace stampora {

std::string ToStoredText(std::string_view utf8) {
  const std::u16string text = Utf8ToUtf16(utf8);
  return FitsWindows1252(text) ? ToWindows1252(text) : std::string(utf8);
}

std::string FromStoredText(std::string_view stored) {
  return IsValidUtf8(stored) ? std::string(stored) : Utf16ToUtf8(FromWindows1252(stored));
}

}  // namespace stampora
