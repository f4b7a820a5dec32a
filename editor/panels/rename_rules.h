#pragma once
// The rename panel's rules without its widgets: the beginning point typed
// or stepped by the arrows in either counter style with its refusals, the
// step, the pattern Reset starts from, and the new name of one photo of the
// list as the preview shows it.

#include <QString>

#include <optional>
#include <string>

#include "batch/rename_names.h"

namespace stampora {

inline const QString InvalidDigit = "         Please import a valid digit.";
inline const QString InvalidAlphabet = "         Please import an alphabet.";
inline const QString EmptyNamePattern = "      Please enter a name pattern for the new names.";

// A beginning point the field takes: its value and the text it shows, and a
// message when the typed text was refused (then the value is 0).
struct CounterStartEntry {
  long long Value = 0;
  QString Text;
  std::optional<QString> Refusal;
};

// The start as a number or as letters ("b" becomes "B"). A counter below 0
// has no form in either style and is refused.
CounterStartEntry CounterStartTyped(const QString& text, CounterStyle style);
// The start one up or down; below 0 it is refused.
CounterStartEntry CounterStartStepped(long long start, int step, CounterStyle style);
// The start as the field shows it in the style.
QString CounterStartText(long long start, CounterStyle style);

// The step's text as a number; 1 when it is not one.
long long CounterStepOf(const QString& text);

// Reset's pattern: the first photo's name without its extension, then "###".
std::string ResetNamePattern(const std::string& firstFileName);

// The new name of the photo at that row of the list: its counter is the
// start plus the row's steps.
std::string NewNameAt(const std::string& fileName, int row, const RenameSettings& settings);

}  // namespace stampora
