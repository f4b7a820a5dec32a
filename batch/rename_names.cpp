/*
 * Builds output file names from rename patterns. Each file name is split at its last dot, both
 * parts go through their own pattern with a shared counter, and then a case rule applies. Counters
 * are numeric or written in letters as base 26. UnusableFileName screens each result before it
 * becomes a path.
 */
#include "batch/rename_names.h"

#include <algorithm>
#include <limits>

namespace stampora {

namespace {

struct NameParts {
  std::string Name;
  std::string Extension;  // without the dot; empty when the name has none
};

// Splits at the last dot: "a.tar.gz" gives "a.tar" and "gz", and ".cfg" gives an empty name and
// "cfg".
NameParts SplitFileName(std::string_view fileName) {
  const std::size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos) return {std::string(fileName), {}};
  return {std::string(fileName.substr(0, dot)), std::string(fileName.substr(dot + 1))};
}

// Only the ASCII letters change case.
void ToUpper(std::string& text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
}

void ToLower(std::string& text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
}

// An index outside CaseRule falls to the default and changes nothing.
void ApplyCaseRule(int rule, std::string& name, std::string& extension) {
  switch (static_cast<CaseRule>(rule)) {
    case CaseRule::NameToCapital: ToUpper(name); break;
    case CaseRule::NameToLowercase: ToLower(name); break;
    case CaseRule::ExtensionToCapital: ToUpper(extension); break;
    case CaseRule::ExtensionToLowercase: ToLower(extension); break;
    case CaseRule::AllToCapital: ToUpper(name), ToUpper(extension); break;
    case CaseRule::AllToLowercase: ToLower(name), ToLower(extension); break;
    default: break;
  }
}

std::string PaddedCounter(long long counter, CounterStyle style, std::size_t width) {
  std::string text = style == CounterStyle::Numeric ? std::to_string(counter) : CounterLetters(counter);
  const char pad = style == CounterStyle::Numeric ? '0' : 'A';
  // Padding with "A" keeps a letter counter's value, since "A" is its zero digit, and longer text
  // is never cut. Example: 27 in letters is "BB", and width 3 gives "ABB".
  if (text.size() < width) text.insert(0, width - text.size(), pad);
  return text;
}

}  // namespace

std::string CounterLetters(long long value) {
  // The smallest long long cannot be negated, so it takes the letters of the largest.
  if (value < 0) return "-" + CounterLetters(value == std::numeric_limits<long long>::min() ? std::numeric_limits<long long>::max() : -value);
  std::string letters;
  // The loop is a do-while so that 0 still yields one letter, "A".
  do {
    letters.insert(letters.begin(), static_cast<char>('A' + value % 26));
    value /= 26;
  } while (value > 0);
  return letters;
}

std::optional<long long> LettersValue(std::string_view letters) {
  long long value = 0;
  for (char c : letters) {
    // Stopping once the value exceeds 2 to the 56th, before multiplying, keeps value * 26 + 25
    // inside long long; an empty string gives 0.
    if (c < 'A' || c > 'Z' || value > (1LL << 56)) return std::nullopt;
    value = value * 26 + (c - 'A');
  }
  return value;
}

std::string ApplyNamePattern(std::string_view source, std::string_view pattern, long long counter, CounterStyle style) {
  std::string result;
  for (std::size_t i = 0; i < pattern.size();) {
    if (pattern[i] == '*') {
      result += source;
      ++i;
    } else if (pattern[i] == '#') {
      // find_first_not_of gives npos when the run reaches the pattern's end, so min clamps it.
      // Example: "IMG_###" with counter 7 gives "IMG_007".
      const std::size_t end = std::min(pattern.find_first_not_of('#', i), pattern.size());
      result += PaddedCounter(counter, style, end - i);
      i = end;
    } else {
      result += pattern[i++];
    }
  }
  return result;
}

std::vector<std::string> BuildNewNames(const std::vector<std::string>& fileNames, const RenameSettings& settings) {
  std::vector<std::string> names;
  names.reserve(fileNames.size());
  // The same counter value feeds both the name pattern and the extension pattern of one file; a
  // start of 1 and a step of 2 give 1, 3, 5.
  long long counter = settings.CounterStart;
  for (const std::string& fileName : fileNames) {
    const NameParts parts = SplitFileName(fileName);
    std::string name = ApplyNamePattern(parts.Name, settings.NamePattern, counter, settings.Style);
    std::string extension = ApplyNamePattern(parts.Extension, settings.ExtensionPattern, counter, settings.Style);
    ApplyCaseRule(settings.CaseChange, name, extension);
    // An empty extension drops the dot rather than leaving a trailing one.
    names.push_back(extension.empty() ? name : name + "." + extension);
    counter += settings.CounterStep;
  }
  return names;
}

RenameSettings RenameSettingsOf(const TNameLayer& layer) {
  RenameSettings settings;
  settings.Style = layer.AlphaCounter ? CounterStyle::Letters : CounterStyle::Numeric;
  // Only the first letter of a letter start is stored; before "A" counts as 0.
  settings.CounterStart = layer.AlphaCounter ? std::max(0, layer.AlphaStart - 'A') : layer.CounterStart;
  settings.CounterStep = layer.CounterStep;
  settings.CaseChange = layer.CaseChange;
  settings.NamePattern = layer.NamePattern;
  settings.ExtensionPattern = layer.ExtensionPattern;
  return settings;
}

std::optional<std::string> UnusableFileName(std::string_view name) {
  if (name.empty()) return "the new name is empty";
  if (name == "." || name == "..") return "the new name \"" + std::string(name) + "\" is not a file name";
  // The view is built with length 3 so that the NUL byte is searched for as well as both slashes.
  if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
    return "the new name \"" + std::string(name) + "\" contains a path separator";
  }
  if (name.size() > 255) return "the new name is longer than 255 bytes";
  return std::nullopt;
}

}  // namespace stampora
