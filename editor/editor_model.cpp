/*
 * Ties the photo list, the layers and the pending watermarks to the preview. Render draws into
 * Back and swaps it in only when drawing succeeds. Every view change goes through Repaint, which
 * stores the scroll the layout allows and raises OnRepaint. Pointer events come as Press, Move and
 * Release in preview coordinates. Move tries the crop tool first, then panning when the pan cursor
 * is showing, and otherwise drags the active tool's watermark, turning preview pixels into
 * fractions of the composite. The State.Pointer fields Last, Grip, Cursor, PointerDown and
 * PanBlock carry a drag from one call to the next.
 */
#include "editor/editor_model.h"

#include <algorithm>
#include <utility>

#include "editor/anchors.h"
#include "engine/layers/layer_kinds.h"
#include "engine/render_composition.h"
#include "photolist/photo_list.h"
#include "photolist/photo_selection.h"
#include "platform/paths/path_parts.h"
#include "widgets/settings_choices.h"

namespace stampora {
namespace {

// The depth of the photo's file, and the bytes per pixel the gallery's blend
// raises pictures of fewer than 24 bits by.
int BytesPerPixel(int bitsPerPixel) {
  // Any other depth gives 0.
  switch (bitsPerPixel) {
    case 8: return 1;
    case 16: return 2;
    case 24: return 3;
    case 32: return 4;
    default: return 0;
  }
}

// Moves a pending watermark's centre, or the current layer's of its kind, by
// a drag; the anchor lets go and the position stays within its range. The
// pending centre follows the layer's, as the position fields show it.
template <class Layer, class Settings>
void DragCentre(Settings& pending, Anchor& anchor, bool pendingShown, TLayer* current, QPointF by,
                double (*clamp)(double)) {
  // Every drag step sets the anchor to Free, and each coordinate is clamped on its own.
  const auto move = [&](auto& block) {
    anchor = Anchor::Free;
    block.CenterX = clamp(block.CenterX + by.x());
    block.CenterY = clamp(block.CenterY + by.y());
  };
  // The pending block moves only while no layer of its kind exists. A current layer of the right
  // kind moves and copies its centre back into the pending block.
  if (pendingShown) move(pending.Block);
  if (Layer* layer = current ? LayerAs<Layer>(*current) : nullptr) {
    move(*layer);
    pending.Block.CenterX = layer->CenterX;
    pending.Block.CenterY = layer->CenterY;
  }
}

}  // namespace

EditorModel::EditorModel(EditorLinks links, QSize previewBox)
    : Linked(std::move(links)), Box(previewBox), Host(State, Pending, Layers, Linked.Hook) {}

void EditorModel::Render() {
  // While State.LoadGuard is set, nothing is drawn or repainted.
  if (State.LoadGuard) return;
  Host.StartRender();
  try {
    // Back receives the drawing. Only a true result swaps it in, and the old composite then
    // becomes the next Back. A false result or an exception leaves the shown composite as it was.
    if (RenderComposition(Working.Picture, Layers, Host, Back)) {
      std::swap(Back, CompositeSurface);
      ++Renders;
    }
    // Cleared on every return without an exception, a false result included.
    RenderFailing = false;
  } catch (const std::exception& error) {
    // std::exchange returns the old flag, so only the first failure in a row is reported.
    if (!std::exchange(RenderFailing, true) && Tell)
      Tell(QString("The design cannot be drawn on this photo: %1").arg(QString::fromStdString(error.what())));
  }
  // What a layer had to leave out shows in the preview itself.
  Host.TakeWarnings();
  Repaint();
}

TTextLayer::BlockSize EditorModel::MeasureText() {
  TLayer* current = CurrentLayer();
  if (const auto* layer = current ? LayerAs<TTextLayer>(*current) : nullptr)
    return layer->MeasureOnly(Host, State.EditScaleX, State.EditScaleY);
  // With no current text layer, a temporary layer built from the pending lines, block and font is
  // measured the same way.
  TTextLayer pending(nullptr, Pending.Text.Lines, Pending.Text.Block);
  pending.FontName = Pending.Text.FontName;
  return pending.MeasureOnly(Host, State.EditScaleX, State.EditScaleY);
}

int EditorModel::CurrentPhoto() const { return Linked.Selection->Current(); }

bool EditorModel::LoadWorkingPhoto() {
  PhotoSelection& selection = *Linked.Selection;
  // An empty selection falls back to photo 0, which is read without a count check.
  if (selection.Empty()) selection.SelectOnly(0);
  const PhotoEntry& entry = (*Linked.Photos)[selection.Current()];
  // A path without an extension reads nothing, keeps the earlier picture and still returns true.
  if (LowerExtension(entry.FilePath).empty()) return true;
  try {
    // With no settings linked, downscaling is on.
    const bool downscale = !Linked.Settings || Linked.Settings->DownscaleForEditing();
    Working = ReadWorkingPhoto(entry.FilePath, downscale, State.BatchRunning);
  } catch (const std::exception& error) {
    // The state below is only written after a successful read, so a failure keeps the previous
    // photo's scale and facts.
    LoadError = error.what();
    return false;
  }
  LoadError.clear();
  State.EditScaleX = Working.ScaleX;
  State.EditScaleY = Working.ScaleY;
  State.FullSize = Working.FullSize;
  State.PhotoBitsPerPixel = Working.BitsPerPixel;
  // For example, 24 bits per pixel gives 3 bytes.
  State.PhotoBytesPerPixel = BytesPerPixel(Working.BitsPerPixel);
  Host.SetPhoto({entry.FileName, entry.SizeText, entry.ExifRecord});
  return true;
}

bool EditorModel::MoveToPhoto(int index) {
  const int previous = CurrentPhoto();
  // An index outside the list, or the current one, changes nothing and returns false.
  if (index < 0 || index >= Linked.Photos->PhotoCount() || index == previous) return false;
  Linked.Selection->SelectOnly(index);
  if (!LoadWorkingPhoto()) {
    // Back to the previous photo before the message, whose event loop may
    // bring the next click.
    Linked.Selection->SelectOnly(previous);
    if (Tell) Tell(QString::fromStdString(LoadError));
    return false;
  }
  if (OnPhotoChanged) OnPhotoChanged();
  Render();
  return true;
}

TLayer* EditorModel::CurrentLayer() const {
  const int index = State.CurrentLayer;
  // Any index outside the list, −1 included, gives null.
  return index >= 0 && index < Layers.Count() ? &Layers[index] : nullptr;
}

void EditorModel::SetCurrentLayer(int index) {
  State.CurrentLayer = index;
  if (OnCurrentLayerChanged) OnCurrentLayerChanged();
}

void EditorModel::SelectLastLayerOf(LayerKind kind) {
  for (int i = Layers.Count() - 1; i >= 0; --i) {
    // The scan runs from the end, so the newest layer of the kind wins. If none matches, the
    // current layer stays as it is.
    if (Layers[i].Kind == kind) return SetCurrentLayer(i);
  }
}

void EditorModel::SelectTool(LayerKind kind) {
  State.ActiveTool = kind;
  // All pending flags are cleared first, so only the chosen kind's pending watermark is shown.
  State.ShowPending = {};
  State.ShowPending[static_cast<int>(kind)] = true;
  State.Pointer.Cursor = RestCursor();
}

// The new layer is the watermark the user anchored: it keeps the anchor,
// which loading it as the current layer lets go of.
bool EditorModel::AddFirstLayer(std::unique_ptr<TLayer> layer) {
  // Only one layer per kind goes in this way.
  if (Counts()[layer->Kind] != 0) return false;
  const Anchor textAnchor = Pending.Text.TextAnchor, imageAnchor = Pending.Image.ImageAnchor;
  Layers.Append(std::move(layer));
  SetCurrentLayer(Layers.Count() - 1);
  // These are written back after SetCurrentLayer has run OnCurrentLayerChanged.
  Pending.Text.TextAnchor = textAnchor;
  Pending.Image.ImageAnchor = imageAnchor;
  Render();
  return true;
}

PreviewLayout EditorModel::Layout() const {
  return LayOutPreview(State.View, QSize(CompositeSurface.Width(), CompositeSurface.Height()), Box);
}

// Positions the layout had to take back stay taken back.
void EditorModel::Repaint() {
  // The layout may clamp the scroll, and storing it back keeps State.View in step with what is
  // drawn.
  State.View.Scroll = Layout().Scroll;
  if (OnRepaint) OnRepaint();
}

void EditorModel::FitToBox() {
  State.View = FitView(QSize(CompositeSurface.Width(), CompositeSurface.Height()), Box);
  Repaint();
}

void EditorModel::ShowTrueSize() {
  State.View = TrueSizeView();
  Repaint();
}

void EditorModel::Zoom(bool in) {
  State.View = ZoomedView(Layout(), QSize(CompositeSurface.Width(), CompositeSurface.Height()), in);
  Repaint();
}

void EditorModel::ScrollTo(QPoint position) {
  State.View.Scroll = position;
  // While PanBlock is set, a scroll bar's own report does not repaint; Pan repaints once itself.
  if (!State.Pointer.PanBlock) Repaint();
}

bool EditorModel::CanPan() const {
  const PreviewLayout layout = Layout();
  return layout.Horizontal.Enabled || layout.Vertical.Enabled;
}

Qt::CursorShape EditorModel::RestCursor() const {
  // The text and image tools rest with the move cursor; every other tool rests with the arrow.
  return State.ActiveTool == LayerKind::Text || State.ActiveTool == LayerKind::Image ? Qt::SizeAllCursor
                                                                                       : Qt::ArrowCursor;
}

void EditorModel::StartPan() {
  // The pan cursor appears only when at least one scroll bar is enabled.
  if (CanPan()) State.Pointer.Cursor = PanCursor;
}

void EditorModel::EndPan() { State.Pointer.Cursor = RestCursor(); }

void EditorModel::Press(Qt::MouseButton button, QPoint at) {
  PointerState& pointer = State.Pointer;
  // A right press resets the cursor and pan block and starts no drag.
  if (button == Qt::RightButton) {
    pointer.Cursor = RestCursor();
    pointer.PanBlock = false;
    return;
  }
  // This runs before the ignore check, so even a swallowed middle press leaves the pan cursor
  // showing.
  if (button == Qt::MiddleButton) pointer.Cursor = PanCursor;
  // Each count swallows one press. A count of 2, for example, skips the next two presses without
  // starting a drag.
  if (int* ignored = Linked.IgnoreMouseDowns; ignored && *ignored > 0) {
    --*ignored;
    return;
  }
  pointer.PointerDown = true;
  pointer.Last = at;
}

void EditorModel::Move(QPoint at, bool buttonHeld) {
  // A release the preview never saw (a message came up mid-drag) ends the drag.
  if (!buttonHeld && State.Pointer.PointerDown) Release();
  const bool dragging = buttonHeld && State.Pointer.PointerDown;
  const PreviewLayout layout = Layout();
  // The crop tool sees the move first, and nothing else runs if it handled the move.
  if (State.ActiveTool == LayerKind::Crop && MoveCrop(at, dragging, layout)) return;
  if (!dragging) return;
  // A pan takes precedence over dragging a watermark.
  if (State.Pointer.Cursor == PanCursor) return Pan(at, layout);
  if (Working.Picture.Empty() || layout.Display.isEmpty()) return;
  const QPoint delta = at - State.Pointer.Last;
  // The delta becomes a fraction of the composite. Example: 30 preview pixels at layout scale 0.5
  // on a composite 1200 wide gives 30 / 0.5 / 1200 = 0.025.
  MoveWatermark(QPointF(delta.x() / layout.ScaleX / CompositeSurface.Width(),
                        delta.y() / layout.ScaleY / CompositeSurface.Height()));
  Render();
  // Last is updated only after the render, so the next delta is measured from this point.
  State.Pointer.Last = at;
}

void EditorModel::MoveWatermark(QPointF fraction) {
  const LayerCounts counts = Counts();
  // Only the active tool's kind moves, and only its callback is raised.
  if (State.ActiveTool == LayerKind::Text) {
    DragCentre<TTextLayer>(Pending.Text, Pending.Text.TextAnchor, counts[LayerKind::Text] == 0, CurrentLayer(),
                           fraction, &ClampTextPosition);
    if (OnTextMoved) OnTextMoved();
  }
  if (State.ActiveTool == LayerKind::Image) {
    DragCentre<TImageLayer>(Pending.Image, Pending.Image.ImageAnchor, counts[LayerKind::Image] == 0, CurrentLayer(),
                            fraction, &ClampImagePosition);
    if (OnImageMoved) OnImageMoved();
  }
}

// The picture follows the hand; the scroll bars move without repainting on
// their own, and the preview is painted once.
void EditorModel::Pan(QPoint at, const PreviewLayout& layout) {
  State.Pointer.PanBlock = true;
  QPoint scroll = State.View.Scroll;
  // Dragging right lowers the scroll: scroll + Last − at, clamped to 0..Maximum. An axis whose bar
  // is disabled keeps its scroll.
  if (layout.Horizontal.Enabled) scroll.rx() = std::clamp(scroll.x() + State.Pointer.Last.x() - at.x(), 0, layout.Horizontal.Maximum);
  if (layout.Vertical.Enabled) scroll.ry() = std::clamp(scroll.y() + State.Pointer.Last.y() - at.y(), 0, layout.Vertical.Maximum);
  State.View.Scroll = scroll;
  State.Pointer.PanBlock = false;
  State.Pointer.Last = at;
  Repaint();
}

void EditorModel::Release() {
  PointerState& pointer = State.Pointer;
  // The drag ends with Grip cleared, so the next press finds a grip afresh. It then renders once.
  if (pointer.Cursor == PanCursor) pointer.Cursor = RestCursor();
  pointer.PointerDown = false;
  pointer.Grip = CropGrip::None;
  Render();
}

void EditorModel::SetCropFrame(const CropFrame& frame, bool pixels) {
  CropSettings& crop = Pending.Crop;
  if (pixels) {
    // Pixel edges are rounded and clamped to 0..length − 1. A photo side of 0 gives 0.
    const auto px = [](double value, int length) { return std::clamp(Round(value), 0, std::max(0, length - 1)); };
    crop.LeftPx = px(frame.Left, State.FullSize.width());
    crop.RightPx = px(frame.Right, State.FullSize.width());
    crop.TopPx = px(frame.Top, State.FullSize.height());
    crop.BottomPx = px(frame.Bottom, State.FullSize.height());
  } else {
    // Percent edges are clamped to 0..100.
    crop.LeftPercent = std::clamp(frame.Left, 0.0, 100.0);
    crop.RightPercent = std::clamp(frame.Right, 0.0, 100.0);
    crop.TopPercent = std::clamp(frame.Top, 0.0, 100.0);
    crop.BottomPercent = std::clamp(frame.Bottom, 0.0, 100.0);
  }
  if (OnCropMoved) OnCropMoved();
}

// The pointer against the crop rectangle. Percentage rectangles are handled
// in working pixels, pixel rectangles in the photo's own pixels.
EditorModel::CropPointer EditorModel::CropPointerAt(QPoint at, const PreviewLayout& layout) const {
  const CropSettings& crop = Pending.Crop;
  CropPointer pointer;
  pointer.Pixels = !crop.PercentMode;
  const int w = CompositeSurface.Width(), h = CompositeSurface.Height();
  // In pixel mode the pointer is measured in the photo's pixels, so working coordinates are
  // divided by the edit scale. In percent mode it stays in working pixels, and Frame turns the
  // percentages into pixels: 25 % of 800 is 200.
  const double unitX = pointer.Pixels ? State.EditScaleX : 1.0, unitY = pointer.Pixels ? State.EditScaleY : 1.0;
  pointer.Own = pointer.Pixels ? CropFrame{double(crop.LeftPx), double(crop.TopPx), double(crop.RightPx),
                                           double(crop.BottomPx)}
                               : CropFrame{crop.LeftPercent, crop.TopPercent, crop.RightPercent, crop.BottomPercent};
  pointer.Frame = pointer.Pixels ? pointer.Own
                                 : CropFrame{w * crop.LeftPercent / 100, h * crop.TopPercent / 100,
                                             w * crop.RightPercent / 100, h * crop.BottomPercent / 100};
  const QPointF working = WorkingPoint(at, layout);
  pointer.At = QPointF(working.x() / unitX, working.y() / unitY);
  const QPoint boxDelta = at - State.Pointer.Last;
  pointer.Delta = QPointF(boxDelta.x() / layout.ScaleX / unitX, boxDelta.y() / layout.ScaleY / unitY);
  // Step is in the crop's own units. A percentage step is the delta over the width × 100, so 8
  // working pixels on 800 wide is 1 %.
  pointer.Step = pointer.Pixels ? pointer.Delta : QPointF(pointer.Delta.x() / w * 100, pointer.Delta.y() / h * 100);
  return pointer;
}

// The crop tool's part of a pointer move: hovering inside the rectangle,
// holding one of its grips, or moving it whole. True when the move was
// handled here.
bool EditorModel::MoveCrop(QPoint at, bool held, const PreviewLayout& layout) {
  if (layout.Display.isEmpty()) return false;
  const CropPointer crop = CropPointerAt(at, layout);
  PointerState& pointer = State.Pointer;
  // Hovering more than 5 inside the frame shows the move cursor and ends the move here.
  if (!held && pointer.Cursor != PanCursor) {
    pointer.Cursor = Qt::ArrowCursor;
    if (Inside(crop.At, crop.Frame, 5)) {
      pointer.Cursor = Qt::SizeAllCursor;
      return true;
    }
  }
  // Grips are tried only when no whole move is held, no pan is running and the move cursor is not
  // showing. A move drag therefore keeps going over the grips.
  if (pointer.Grip != CropGrip::Whole && pointer.Cursor != PanCursor && pointer.Cursor != Qt::SizeAllCursor &&
      HoldCropGrip(crop, held, at))
    return true;
  if (!held || pointer.Cursor == PanCursor) return false;
  // What is left is a held move of the whole rectangle.
  return crop.Pixels ? MovePixelCrop(crop, at) : MovePercentCrop(crop, at);
}

// A grip under the pointer, or the one held, shows its cursor and, held,
// moves its edges.
bool EditorModel::HoldCropGrip(const CropPointer& crop, bool held, QPoint at) {
  PointerState& pointer = State.Pointer;
  pointer.Cursor = Qt::ArrowCursor;
  // A held grip stays held even when the pointer strays off it; otherwise the grip is looked up
  // under the pointer.
  const CropGrip grip =
      pointer.Grip != CropGrip::None ? pointer.Grip : GripAt(crop.At, crop.Frame, GripTolerance(State.FullSize));
  if (grip == CropGrip::None) return false;
  pointer.Cursor = GripCursor(grip);
  if (!held) return true;
  pointer.Grip = grip;
  // The edges move from the mode's own values by Step, then SetCropFrame clamps them.
  SetCropFrame(MoveGripEdges(crop.Own, grip, crop.Step), crop.Pixels);
  return CropMoved(at);
}

bool EditorModel::MovePercentCrop(const CropPointer& crop, QPoint at) {
  // A percent move happens only while the pointer is strictly inside the frame.
  if (!Inside(crop.At, crop.Frame)) return false;
  SetCropFrame(MovePercentFrame(crop.Own, crop.Step), false);
  return CropMoved(at);
}

// A pixel rectangle moves whole pixels, and only along an axis it can move
// along without leaving the photo.
bool EditorModel::MovePixelCrop(const CropPointer& crop, QPoint at) {
  PointerState& pointer = State.Pointer;
  // Once a whole pixel move has started, Grip Whole keeps it going after the pointer leaves the
  // frame.
  if (!Inside(crop.At, crop.Frame) && pointer.Grip != CropGrip::Whole) return false;
  pointer.Grip = CropGrip::Whole;
  const auto across = MovePixelSpan(crop.Own.Left, crop.Own.Right, crop.Delta.x(), State.FullSize.width());
  // A refused horizontal move drops this step: the vertical move is not tried and Last moves on
  // without a render.
  if (!across) {
    pointer.Last = at;
    return true;
  }
  CropFrame moved = crop.Own;
  std::tie(moved.Left, moved.Right) = *across;
  const auto down = MovePixelSpan(crop.Own.Top, crop.Own.Bottom, crop.Delta.y(), State.FullSize.height());
  // A refused vertical move still applies the horizontal one and raises OnCropMoved, but nothing
  // is rendered here.
  if (!down) {
    SetCropFrame(moved, true);
    pointer.Last = at;
    return true;
  }
  std::tie(moved.Top, moved.Bottom) = *down;
  SetCropFrame(moved, true);
  return CropMoved(at);
}

bool EditorModel::CropMoved(QPoint at) {
  // Last moves on so the next delta starts here, then the crop is rendered.
  State.Pointer.Last = at;
  Render();
  return true;
}

}  // namespace stampora
