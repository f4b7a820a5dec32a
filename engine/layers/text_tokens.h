#pragma once
// The per-photo tokens a watermark text may hold, such as "</%NAME*\>".

#include <string>
#include <vector>

#include "engine/ports.h"

namespace stampora {

// The value of every token kind, in the order the kinds are replaced.
struct TokenValues {
  std::u16string FileName, SizeText, CurrentTime, DateTime, DateTimeOriginal, Make, Model, Copyright, Software,
      Artist;
};

TokenValues TokenValuesFor(const PhotoFacts& photo, const std::string& currentTime);

// Joins the lines (each followed by a line break), replaces every occurrence
// of every token kind in turn, and splits the text into lines again; a token
// broken over two lines therefore stays as typed.
std::vector<std::u16string> SubstituteTokens(const std::vector<std::u16string>& lines, const TokenValues& values);

}  // namespace stampora
