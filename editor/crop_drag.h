#pragma once
// The crop rectangle under the pointer: which of its eight grips the pointer
// holds, how a grip moves its edges, and how the whole rectangle moves without
// leaving the picture. Positions are in the units of the crop's mode: working
// pixels for percentages, the photo's own pixels for pixel edges.

#include <QPointF>
#include <QSize>

#include <QtCore/qnamespace.h>

#include <optional>
#include <utility>

#include "editor/editor_state.h"

namespace stampora {

struct CropFrame {
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
  friend bool operator==(const CropFrame&, const CropFrame&) = default;
};

// How near a grip the pointer must be: 16 on a photo at least 1024 wide or
// 768 high (in its own size), 8 otherwise.
double GripTolerance(QSize fullSize);

// The first grip the point lies on, in the order corners (top-left, top-right,
// bottom-right, bottom-left), then edges (left, right, top, bottom); strict
// comparisons. None off every grip.
CropGrip GripAt(QPointF point, const CropFrame& frame, double tolerance);

// Whether the point lies inside the frame by more than the margin on every side.
bool Inside(QPointF point, const CropFrame& frame, double margin = 0);

Qt::CursorShape GripCursor(CropGrip grip);

// The frame with the held grip's edges moved by the pointer's movement.
CropFrame MoveGripEdges(CropFrame frame, CropGrip grip, QPointF delta);

// The whole percentage rectangle moved, its size kept: it stops at 0 % and
// 100 % instead of leaving the picture.
CropFrame MovePercentFrame(CropFrame percents, QPointF delta);

// The whole pixel rectangle moved on one axis, whole pixels: nothing when it
// would leave the picture (0 to the side's length − 1) on that axis.
std::optional<std::pair<int, int>> MovePixelSpan(double low, double high, double delta, int length);

}  // namespace stampora
