#pragma once
// The text panel's field rules, without widgets: opacity between the slider
// (0..255) and its percent box, and the position fields in percent with their
// range and the answer to a text that is not a number.

#include <QString>

#include <optional>

namespace stampora {

// round(percent × 255 / 100), halves to even: 50 % is 128.
int OpacityFromPercent(int percent);
// The slider's opacity as the percent box shows it: 128 is 50 %.
int PercentFromOpacity(int opacity);

// A position field's text once the user has finished it.
struct PositionEntry {
  double Fraction = 0;  // of the picture's width or height, cut to the kind's range
  QString Shown;        // what the field shows now; empty when the typed text stays
  bool NotANumber = false;  // tell the user, then go on with 90 %
};
// Read as percent and cut by `clamp` (a fraction's range).
PositionEntry ReadPosition(const QString& text, double (*clamp)(double));
// Cut to -50 % .. 150 %.
PositionEntry ReadTextPosition(const QString& text);

// A fraction as the field shows it, in percent to 12 significant digits. The
// field only shows it: the settings keep the full value, and the text is
// read back only when the user has typed in the field.
QString PositionText(double fraction);

inline const QString PositionMessage = "         That place can only be digit.";

}  // namespace stampora
