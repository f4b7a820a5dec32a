/*
 * Converts the rename counter's start between text and number, in digits or in letters, reads the
 * counter step, and builds the reset name pattern. It also works out one photo's new name by
 * giving BuildNewNames the start that photo's row would have.
 */
#include "editor/panels/rename_rules.h"

#include <vector>

namespace stampora {
namespace {

// A refused start falls back to 0, shown as "0" or "A", and carries the message for its style.
CounterStartEntry Refused(CounterStyle style) {
  return style == CounterStyle::Numeric ? CounterStartEntry{0, "0", InvalidDigit}
                                        : CounterStartEntry{0, "A", InvalidAlphabet};
}

}  // namespace

QString CounterStartText(long long start, CounterStyle style) {
  return style == CounterStyle::Numeric ? QString::number(start) : QString::fromStdString(CounterLetters(start));
}

CounterStartEntry CounterStartTyped(const QString& text, CounterStyle style) {
  if (style == CounterStyle::Numeric) {
    bool number = false;
    const long long value = text.toLongLong(&number);
    // Text that is not a number, an empty field included, and any negative number are refused.
    if (!number || value < 0) return Refused(style);
    // The text is kept as it was typed, so "007" stays in the field while the value is 7.
    return {value, text, std::nullopt};
  }
  // Letters are taken upper-case, so "ab" is stored and shown as "AB"; an empty field is refused
  // without asking LettersValue.
  const QString letters = text.toUpper();
  const auto value = letters.isEmpty() ? std::nullopt : LettersValue(letters.toStdString());
  if (!value) return Refused(style);
  return {*value, letters, std::nullopt};
}

CounterStartEntry CounterStartStepped(long long start, int step, CounterStyle style) {
  const long long value = start + step;
  if (value < 0) return Refused(style);
  return {value, CounterStartText(value, style), std::nullopt};
}

long long CounterStepOf(const QString& text) {
  bool number = false;
  const long long step = text.toLongLong(&number);
  // Text that is not a number gives a step of 1.
  return number ? step : 1;
}

std::string ResetNamePattern(const std::string& firstFileName) {
  const auto dot = firstFileName.rfind('.');
  // Only the last extension is dropped: "a.b.jpg" gives "a.b###", and a name with no dot is kept
  // whole.
  return (dot == std::string::npos ? firstFileName : firstFileName.substr(0, dot)) + "###";
}

std::string NewNameAt(const std::string& fileName, int row, const RenameSettings& settings) {
  RenameSettings atRow = settings;
  // Example: start 5, step 2 and row 3 give a start of 11, as if this photo were the first of its
  // own list.
  atRow.CounterStart = settings.CounterStart + static_cast<long long>(row) * settings.CounterStep;
  // A list of one name, so each row costs one BuildNewNames call, however long the photo list is.
  return BuildNewNames({fileName}, atRow).front();
}

}  // namespace stampora
