#pragma once
// The icons on the button faces, drawn as lines on a 24 × 24 grid and
// scaled into any square.

#include <QColor>
#include <QRectF>

class QPainter;

namespace stampora::skin {

enum class Glyph {
  Close, Minimise, AddFile, AddFolder, Remove, Clear, Settings,
  Previous, Next, RotateCw, RotateCcw, FlipHorizontal, FlipVertical, FullScreen,
  Help, About, Home, Email, ArrowRight,
  ActualSize, FitCanvas, ZoomOut, ZoomIn, Move,
  Text, Picture, Frame, Crop, Resize, Rename, EyeOpen, EyeClosed,
  Sorted, Unsorted,
  Stop,
  MoveUp, MoveDown, Save, Open,
};

void DrawGlyph(QPainter& painter, Glyph glyph, const QRectF& box, const QColor& colour);

}  // namespace stampora::skin
