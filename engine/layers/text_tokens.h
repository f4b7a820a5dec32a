#pragma once
// The per-photo tokens a watermark text may hold, such as "</%NAME*\>".

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports.h"

namespace stampora {

// The value of every token kind, in the order the kinds are replaced.
struct TokenValues {
  std::u16string FileName, SizeText, CurrentTime, DateTime, DateTimeOriginal, Make, Model, Copyright, Software,
      Artist;
};

// One token kind: what the text holds, where its value comes from, and where
// the text settings dialog's insertion menu offers it (a group of none is the
// menu's top level). The menu and the substitution both read TextTokens, so
// what the menu inserts is what a render replaces.
struct TextToken {
  std::u16string_view Code;
  std::u16string TokenValues::*Value;
  std::string_view MenuGroup;
  std::string_view MenuCaption;
};

// In the order the kinds are replaced and the menu lists them.
extern const std::array<TextToken, 10> TextTokens;

TokenValues TokenValuesFor(const PhotoFacts& photo, const std::string& currentTime);

// Joins the lines (each followed by a line break), replaces every occurrence
// of every token kind in turn, and splits the text into lines again; a token
// broken over two lines therefore stays as typed.
std::vector<std::u16string> SubstituteTokens(const std::vector<std::u16string>& lines, const TokenValues& values);

}  // namespace stampora
