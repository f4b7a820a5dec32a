/*
 * Adapts the editor's state, the panels' pending settings and the layer list to the renderer's
 * host interface. The renderer reads composition flags and each tool's pending watermark through
 * it, and reports back the sizes it measured. The anchor methods then place the drawn watermark
 * using the size stored by the last report. Crop rectangles and warnings are collected here
 * between renders for the editor to read.
 */
#include "editor/editor_render_host.h"

#include <algorithm>

#include "editor/anchors.h"
#include "engine/layers/layer_kinds.h"
#include "platform/canvas/qt_canvas.h"
#include "platform/clock_text.h"
#include "widgets/mouse_hook.h"

namespace stampora {

EditorRenderHost::EditorRenderHost(const EditorState& state, PendingWatermarks& pending, LayerList& layers,
                                   const MouseHook* hook)
    : Editor(state), Pending(pending), Layers(layers), Hook(hook) {}

CompositionState EditorRenderHost::State() const {
  CompositionState state;
  state.LoadGuard = Editor.LoadGuard;
  state.BatchRunning = Editor.BatchRunning;
  // True only when a hook is present and its MouseHeld is exactly 1; with no hook the render never
  // takes the held-mouse path.
  state.MouseHeld = Hook && Hook->MouseHeld == 1;
  state.EditScaleX = Editor.EditScaleX;
  state.EditScaleY = Editor.EditScaleY;
  state.ShowPending = Editor.ShowPending;
  return state;
}

// Unlike the image tool, a pending text is always produced, even when its lines are empty.
std::optional<PendingText> EditorRenderHost::PendingTextWatermark() {
  return PendingText{Pending.Text.Lines, Pending.Text.FontName, Pending.Text.Block};
}

std::optional<PendingImage> EditorRenderHost::PendingImageWatermark() {
  // An empty picture means there is no pending image. The returned pointers refer into Pending, so
  // they are valid only while Pending lives.
  if (Pending.Image.Picture.Empty()) return std::nullopt;
  return stampora::PendingImage{&Pending.Image.Picture, &Pending.Image.Mask, Pending.Image.Block};
}

std::optional<PendingFrame> EditorRenderHost::PendingFrameWatermark() {
  // Prepare, when set, runs on the frame settings first, so the block and resources read next
  // reflect whatever it fills in.
  if (Pending.Frame.Prepare) Pending.Frame.Prepare(Pending.Frame);
  return stampora::PendingFrame{Pending.Frame.Block, Pending.Frame.Resources};
}

std::optional<std::string> EditorRenderHost::PendingResizeFilter() { return Pending.Resize.FilterText; }

std::optional<stampora::PendingCrop> EditorRenderHost::PendingCropSelection() { return Pending.Crop.Rectangle(); }

std::unique_ptr<Canvas> EditorRenderHost::OpenCanvas(Surface& surface) { return OpenQtCanvas(surface); }

std::string EditorRenderHost::CurrentDateTimeText() const { return CurrentStampDateTime(); }

void EditorRenderHost::ReportTextSize(int width, int height) { TextSize = {width, height}; }

void EditorRenderHost::ReportImageSize(int width, int height) { ImageSize = {width, height}; }

TLayer* EditorRenderHost::CurrentLayer() const {
  const int current = Editor.CurrentLayer;
  // Any index outside the list, including the -1 that means none, gives null.
  return current >= 0 && current < Layers.Count() ? &Layers[current] : nullptr;
}

// The pending watermark (a layer of no list) and the layer the panels edit
// follow the anchor; the other layers of the kind keep their own centres.
bool EditorRenderHost::FollowsAnchor(const TLayer& drawn) const {
  if (&drawn == CurrentLayer()) return true;
  // Identity is compared by address, not value. A layer found nowhere in the list is the pending
  // watermark and follows the anchor; a listed layer that is not current keeps its centre.
  return std::none_of(Layers.begin(), Layers.end(), [&](const auto& layer) { return layer.get() == &drawn; });
}

namespace {

// The drawn watermark's size becomes the panel's measured size, and its
// anchored centre goes where the position fields would put it: into the
// watermark being drawn and into the panel's settings.
template <class Layer, class Settings>
void SnapPending(Settings& settings, Anchor anchor, std::pair<int, int> size, TLayer& drawn) {
  const Layer* layer = LayerAs<Layer>(drawn);
  // A drawn layer of another kind leaves the settings untouched.
  if (layer == nullptr) return;
  settings.WidthPx = size.first;
  settings.HeightPx = size.second;
  // The measured size is recorded even when snapping fails; the centre is copied only on success.
  if (!SnapToAnchor(drawn, anchor, size.first, size.second)) return;
  // The layer aliases drawn, so this reads the centre SnapToAnchor has just written.
  settings.Block.CenterX = layer->CenterX;
  settings.Block.CenterY = layer->CenterY;
}

}  // namespace

void EditorRenderHost::ApplyTextAnchor(TLayer& drawn) {
  if (!FollowsAnchor(drawn)) return;
  SnapPending<TTextLayer>(Pending.Text, Pending.Text.TextAnchor, TextSize, drawn);
}

void EditorRenderHost::ApplyImageAnchor(TLayer& drawn) {
  if (!FollowsAnchor(drawn)) return;
  SnapPending<TImageLayer>(Pending.Image, Pending.Image.ImageAnchor, ImageSize, drawn);
}

}  // namespace stampora
