#pragma once
// New names for output files: a pattern with "*" for the original part and a
// run of "#" for a counter, numeric or in letters, and a case rule.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layers/name_layer.h"

namespace stampora {

enum class CounterStyle { Numeric, Letters };

// The seven case rules, by their index in the rename panel.
enum class CaseRule {
  NoChange = 0,
  NameToCapital,
  NameToLowercase,
  ExtensionToCapital,
  ExtensionToLowercase,
  AllToCapital,
  AllToLowercase
};

struct RenameSettings {
  CounterStyle Style = CounterStyle::Numeric;
  long long CounterStart = 0;
  long long CounterStep = 1;
  int CaseChange = 0;  // a CaseRule index; others change nothing
  std::string NamePattern;
  std::string ExtensionPattern = "*";
};

// A counter value in base 26 with the digits "A" (0) to "Z" (25) and no
// leading "A": 25 is "Z", 26 is "BA". A negative value has no letter form and
// is written with a leading "-".
std::string CounterLetters(long long value);
// Letters read back the same way ("AZ" is 25); nothing when a character is
// not "A" to "Z".
std::optional<long long> LettersValue(std::string_view letters);

// Walks the pattern: "*" gives the source part, a run of n "#" the counter
// padded on the left to n characters ("0" or "A"), anything else itself.
std::string ApplyNamePattern(std::string_view source, std::string_view pattern, long long counter, CounterStyle style);

// The new name (with extension) of every file, in order; the counter starts
// at CounterStart and grows by CounterStep per file.
std::vector<std::string> BuildNewNames(const std::vector<std::string>& fileNames, const RenameSettings& settings);

// The settings a rename layer records.
RenameSettings RenameSettingsOf(const TNameLayer& layer);

// Why a new name cannot be used as a file name in the output folder (a path
// separator, "." or "..", an empty or overlong name), or nothing when it can.
std::optional<std::string> UnusableFileName(std::string_view name);

}  // namespace stampora
