#pragma once
// Watermark text as lines, split and joined the way the text memo and the
// template file store it.

#include <string>
#include <vector>

namespace stampora {

// Line breaks are CR LF, CR or LF; a final break ends the last line rather
// than starting an empty one.
std::vector<std::u16string> SplitLines(const std::u16string& text);

// Every line followed by CR LF.
std::u16string JoinLines(const std::vector<std::u16string>& lines);

}  // namespace stampora
