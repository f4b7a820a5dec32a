#pragma once
// How the template file's 8-bit strings (font names, paths, rename patterns)
// map to Stampora's UTF-8. The format stores the Windows-1252 code page;
// a string that does not fit it (a path with Chinese folder names, say) is
// stored as UTF-8 instead, so that nothing the user typed is lost.

#include <string>
#include <string_view>

namespace stampora {

std::string ToStoredText(std::string_view utf8);

// Bytes that are valid UTF-8 are taken as UTF-8, anything else as Windows-1252.
std::string FromStoredText(std::string_view stored);

}  // namespace stampora
