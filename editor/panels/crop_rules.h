#pragma once
// The crop panel's rules without its widgets: what each edge field makes of
// a typed value, the linked edges of Constrain Proportion, the checks made
// when the tool opens, Reset, and the size text. Edges are positions, not
// margins: the rectangle runs from left to right and top to bottom.

#include <QSize>
#include <QString>

#include <optional>

#include "editor/crop_drag.h"
#include "editor/pending_watermarks.h"

namespace stampora {

enum class CropEdge { Left, Top, Right, Bottom };

// Whole pixels of the photo's own (full) size.
struct PixelEdges {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  friend bool operator==(const PixelEdges&, const PixelEdges&) = default;
};

PixelEdges PixelEdgesOf(const CropSettings& crop);
void SetPixelEdges(CropSettings& crop, const PixelEdges& edges);
CropFrame PercentEdgesOf(const CropSettings& crop);
void SetPercentEdges(CropSettings& crop, const CropFrame& edges);

// The smallest left or top percentage: the edges never quite reach 0.
inline constexpr double SmallestPercent = 0.0001;

// A percentage typed into the edge's field: an edge that would cross the
// opposite one stops at it, right and bottom stop at 100, left and top above 0.
CropFrame PercentEdgeTyped(CropFrame edges, CropEdge edge, double value);

// Height ÷ width of the rectangle; its width when it has none, which no
// constrained adjustment uses.
double CropRatio(const PixelEdges& edges);

// A pixel value typed into the edge's field of a photo of the full size: it
// stops at the photo's side and at the opposite edge. With a ratio (Constrain
// Proportion checked), the edge across follows so that height ÷ width stays
// the ratio, unless the ratio came from a rectangle with no width or height.
PixelEdges PixelEdgeTyped(PixelEdges edges, CropEdge edge, int value, QSize full, std::optional<double> ratio);

// All four edges at once, checked together against each other and the photo:
// no edge beyond the photo, left not past right, top not past bottom.
PixelEdges CheckedPixelEdges(PixelEdges edges, QSize full);

// When the tool opens: an edge at 0 or beyond the photo goes to 20 % (left,
// top) or 80 % (right, bottom) of the photo's side; then the four are checked
// together.
PixelEdges OpeningPixelEdges(PixelEdges edges, QSize full);

// Reset: percentages 10, 10, 90, 90, the pixel edges at 10 % and 90 % of the
// photo's sides, percentage mode, no constraint.
CropSettings ResetCrop(CropSettings crop, QSize full);

// "[Size:w*h]", then "   Proportion 1:r" with r as "0.###" when the width is
// above 0; r is the frozen ratio while constrained, else height ÷ width.
QString CropSizeText(const PixelEdges& edges, std::optional<double> constrainedRatio);

}  // namespace stampora
