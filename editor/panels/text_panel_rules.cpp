/*
 * Converts the text panel's opacity between slider value and percent, and reads a finished
 * position field as a clamped fraction plus the text the field should show.
 */
#include "editor/panels/text_panel_rules.h"

#include "editor/anchors.h"
#include "engine/basic_types.h"

namespace stampora {

// Example: 100 gives 255, and 50 gives 127.5 before Round.
int OpacityFromPercent(int percent) { return Round(percent * 255 / 100.0); }

int PercentFromOpacity(int opacity) { return Round(opacity * 100 / 255.0); }

PositionEntry ReadPosition(const QString& text, double (*clamp)(double)) {
  bool number = false;
  const double percent = text.trimmed().toDouble(&number);
  if (!number) return {0.9, "90", true};
  const double fraction = clamp(percent / 100);
  // A value the clamp changed gets its own text, so 200 cut to 1.5 would show 150.
  return {fraction, fraction == percent / 100 ? QString() : PositionText(fraction), false};
}

PositionEntry ReadTextPosition(const QString& text) { return ReadPosition(text, ClampTextPosition); }

QString PositionText(double fraction) { return QString::number(fraction * 100, 'g', 12); }

}  // namespace stampora
