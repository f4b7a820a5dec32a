#pragma once
// The editor's state besides the panels' settings and the layers: which tool
// is in use, the guards, the working picture's scale, the view of the preview
// and the pointer's drag.

#include <QPoint>
#include <QSize>
#include <QtCore/qnamespace.h>

#include <array>

#include "editor/preview_layout.h"
#include "engine/layers/layer.h"

namespace stampora {

// Which crop grip a drag holds; it stays held until the button is released.
enum class CropGrip { None, TopLeft, TopRight, BottomRight, BottomLeft, Left, Right, Top, Bottom, Whole };

// The preview's pan hand.
inline constexpr Qt::CursorShape PanCursor = Qt::OpenHandCursor;

struct PointerState {
  bool PointerDown = false;  // a drag on the preview is under way
  QPoint Last;               // where the drag was last handled, in the preview's box
  bool PanBlock = false;     // a pan is moving the scroll bars: they do not repaint on their own
  Qt::CursorShape Cursor = Qt::SizeAllCursor;  // the preview's cursor, which also says what a drag does
  CropGrip Grip = CropGrip::None;
};

struct EditorState {
  LayerKind ActiveTool = LayerKind::Text;
  std::array<bool, LayerKindCount> ShowPending{true};  // the active tool's only
  bool ReinitOnActivate = true;
  bool StartupBusy = false;  // the tool buttons ignore their release
  bool LoadGuard = false;    // controls are being filled: no render, no write-through
  bool SyncGuard = false;    // a slider is writing its spin edit
  bool BatchRunning = false;
  double EditScaleX = 1;  // working size ÷ the photo's full size
  double EditScaleY = 1;
  QSize FullSize;         // the current photo's own size
  int PhotoBitsPerPixel = 24;
  int PhotoBytesPerPixel = 3;
  int CurrentLayer = -1;  // the layer the panels edit, -1 for none
  ViewState View;
  PointerState Pointer;
};

}  // namespace stampora
