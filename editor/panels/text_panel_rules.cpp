#include "editor/panels/text_panel_rules.h"

#include "editor/anchors.h"
#include "engine/basic_types.h"

namespace stampora {

int OpacityFromPercent(int percent) { return Round(percent * 255 / 100.0); }

int PercentFromOpacity(int opacity) { return Round(opacity * 100 / 255.0); }

PositionEntry ReadTextPosition(const QString& text) {
  bool number = false;
  const double percent = text.trimmed().toDouble(&number);
  if (!number) return {0.9, "90", true};
  const double fraction = ClampTextPosition(percent / 100);
  return {fraction, fraction == percent / 100 ? QString() : PositionText(fraction), false};
}

QString PositionText(double fraction) { return QString::number(fraction * 100, 'g', 12); }

}  // namespace stampora
