#pragma once
// The image panel's field rules, without widgets: the size factors beside the
// width and height sliders, the position fields with their -10 % .. 110 %
// range, the place a tiled or single picture starts from, and the auto-fit
// reference a picture's size gives.

#include <QColor>
#include <QString>

#include <optional>

#include "editor/panels/text_panel_rules.h"

namespace stampora {

// The sliders' percent as the factor fields show it: 150 is "1.5".
QString FactorText(int percent);
// Orange while the field shows the picture's own size, exactly "1".
QColor FactorColour(const QString& text);
// A finished factor field as the slider's percent: "2.5" is 250; a text that
// is not a number counts as 1. Cut to the slider's 1..500.
int PercentFromFactor(const QString& text);

inline constexpr int MinSizePercent = 1;
inline constexpr int MaxSizePercent = 500;

// A position field's text once finished, cut to -10 % .. 110 %; not a number
// goes on with 90 %.
PositionEntry ReadImagePosition(const QString& text);
inline const QString ImagePositionMessage = "That place can only be digit.";

// Where both position fields go when the placement changes: tiling starts
// beyond the picture's corner as far as the range allows (-10 %), a single
// picture at the corner.
double PlacementCentre(bool tiled);

// The share of the working picture's width the watermark keeps with
// auto-fit, and its height over its width, from the picture's own size at the
// edit scale and the sliders' percent. Nothing when there is no size to take
// it from (a picture or working picture of width 0, a size rounded to 0).
struct FitReference {
  double FitWidth = 0;
  double FitAspect = 0;
};
std::optional<FitReference> ImageFitReference(int pictureWidth, int pictureHeight, double scaleX, double scaleY,
                                              int widthPercent, int heightPercent, int workingWidth);

}  // namespace stampora
