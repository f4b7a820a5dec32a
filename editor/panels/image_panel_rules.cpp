/*
 * Turns the image panel's slider percents into factor text and back, reads position fields through
 * the shared position reader with the image range, and works out the auto-fit reference from the
 * picture's scaled size.
 */
#include "editor/panels/image_panel_rules.h"

#include <algorithm>

#include "editor/anchors.h"
#include "engine/basic_types.h"

namespace stampora {

// 'g' with six digits drops trailing zeros: 100 gives "1", 150 gives "1.5", 125 gives "1.25".
QString FactorText(int percent) { return QString::number(percent / 100.0, 'g', 6); }

QColor FactorColour(const QString& text) { return text == "1" ? QColor(255, 150, 0) : QColor(Qt::black); }

int PercentFromFactor(const QString& text) {
  bool number = false;
  const double factor = text.trimmed().toDouble(&number);
  // Example: "7" gives 700 and is cut to 500; "abc" counts as factor 1, so it gives 100.
  return std::clamp(Round((number ? factor : 1) * 100), MinSizePercent, MaxSizePercent);
}

PositionEntry ReadImagePosition(const QString& text) { return ReadPosition(text, ClampImagePosition); }

// Tiling asks for -0.5 and gets whatever ClampImagePosition allows; a single picture asks for 0.
double PlacementCentre(bool tiled) { return ClampImagePosition(tiled ? -0.5 : 0); }

std::optional<FitReference> ImageFitReference(int pictureWidth, int pictureHeight, double scaleX, double scaleY,
                                              int widthPercent, int heightPercent, int workingWidth) {
  const int width = Round(pictureWidth * scaleX * widthPercent / 100);
  const int height = Round(pictureHeight * scaleY * heightPercent / 100);
  // A height that rounds to 0 still gives a reference, with aspect 0.
  if (width <= 0 || workingWidth <= 0) return std::nullopt;
  // Example: a 200x100 picture at scale 1, at 150 % and 100 %, on a working width of 600 gives
  // width 300 and height 100, so FitWidth 0.5 and FitAspect 1/3.
  return FitReference{static_cast<double>(width) / workingWidth, static_cast<double>(height) / width};
}

}  // namespace stampora
