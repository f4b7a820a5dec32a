/*
 * Converts text between UTF-8, UTF-16 and Windows-1252. NextUtf8 decodes UTF-8 and AppendUtf8
 * encodes it, AppendUtf16 writes surrogate pairs, and Utf16ToUtf8 joins pairs inline. Windows-1252
 * maps Latin-1 directly and uses one 32-entry table, in both directions, for bytes 0x80..0x9F. Bad
 * input never throws: it becomes U+FFFD on the Unicode side and '?' on the code-page side.
 */
#include "engine/text_codec.h"

#include <array>
#include <cstdint>

namespace stampora {

namespace {

// U+FFFD, returned for malformed UTF-8 and for lone surrogates.
constexpr char16_t Replacement = 0xFFFD;

// Windows-1252 bytes 0x80..0x9F; the rest of the code page equals Latin-1.
// 0 marks the five bytes the code page leaves undefined.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int EncodeWindows1252(char16_t c) {
  // In these ranges the byte equals the unit; units from 0x80 to 0x9F fall through to the table
  // search.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (int i = 0; i < 32; ++i) {
    // Zero entries mark undefined bytes and never match; the index plus 0x80 is the byte.
    if (HighControlRange[i] != 0 && HighControlRange[i] == c) return 0x80 + i;
  }
  return -1;
}

void AppendUtf16(std::u16string& out, char32_t cp) {
  // For example 0x1F600 minus 0x10000 is 0xF600; its top ten bits 0x3D give 0xD83D and its low ten
  // bits 0x200 give 0xDE00.
  if (cp >= 0x10000) {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  } else {
    out.push_back(static_cast<char16_t>(cp));
  }
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | cp >> 6));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | cp >> 12));
    out.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | cp >> 18));
    out.push_back(static_cast<char>(0x80 | (cp >> 12 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp >> 6 & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Decodes one UTF-8 sequence at text[i], advancing i; malformed input gives
// U+FFFD and moves on by one byte.
char32_t NextUtf8(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
  const std::uint8_t lead = byte(i);
  // The lead byte's high bits give the length: 0xxxxxxx 1, 110xxxxx 2, 1110xxxx 3, 11110xxx 4.
  // Anything else, a stray continuation byte included, gives 0.
  int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
  if (length == 0 || i + length > text.size()) {
    ++i;
    return Replacement;
  }
  // 0x7F >> length keeps the lead's payload bits; for C3 A9, 0xC3 & 0x1F = 3, then 3 << 6 | 0x29 =
  // 0xE9.
  char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return Replacement;
    }
    cp = cp << 6 | (byte(i + k) & 0x3F);
  }
  i += length;
  return cp;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) AppendUtf16(out, NextUtf8(text, i));
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    // A high surrogate followed by a low one joins into one code point; either half alone falls to
    // U+FFFD.
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (cp >= 0xD800 && cp < 0xE000) {
      cp = Replacement;
    }
    AppendUtf8(out, cp);
  }
  return out;
}

std::string ToWindows1252(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char16_t c : text) {
    const int b = EncodeWindows1252(c);
    out.push_back(b < 0 ? '?' : static_cast<char>(b));
  }
  return out;
}

std::u16string FromWindows1252(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char ch : text) {
    const auto b = static_cast<std::uint8_t>(ch);
    // Its zero entries come out as '?', and so does byte 0x00, which also maps to 0.
    const char16_t mapped = b >= 0x80 && b < 0xA0 ? HighControlRange[b - 0x80] : b;
    out.push_back(mapped == 0 ? u'?' : mapped);
  }
  return out;
}

}  // namespace stampora

namespace stampora {

bool FitsWindows1252(std::u16string_view text) {
  for (char16_t c : text) {
    if (EncodeWindows1252(c) < 0) return false;
  }
  return true;
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t at = i;
    // NextUtf8 also returns Replacement for a well-formed encoding of U+FFFD itself; this
    // three-byte comparison lets that through, so only real decoding errors fail.
    if (NextUtf8(text, i) == Replacement && !(i - at == 3 && text.substr(at, 3) == "\xEF\xBF\xBD")) return false;
  }
  return true;
}

}  // namespace stampora
