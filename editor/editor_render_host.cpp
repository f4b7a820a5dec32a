#include "editor/editor_render_host.h"

#include "editor/anchors.h"
#include "engine/layers/layer_kinds.h"
#include "platform/canvas/qt_canvas.h"
#include "platform/clock_text.h"
#include "widgets/mouse_hook.h"

namespace stampora {

EditorRenderHost::EditorRenderHost(const EditorState& state, PendingWatermarks& pending, LayerList& layers,
                                   const WorkingPhoto& photo, const MouseHook* hook)
    : Editor(state), Pending(pending), Layers(layers), Photo(photo), Hook(hook) {}

CompositionState EditorRenderHost::State() const {
  CompositionState state;
  state.LoadGuard = Editor.LoadGuard;
  state.BatchRunning = Editor.BatchRunning;
  state.MouseHeld = Hook && Hook->MouseHeld == 1;
  state.EditScaleX = Editor.EditScaleX;
  state.EditScaleY = Editor.EditScaleY;
  state.ShowPending = Editor.ShowPending;
  return state;
}

std::optional<PendingText> EditorRenderHost::PendingTextWatermark() {
  return PendingText{Pending.Text.Lines, Pending.Text.FontName, Pending.Text.Block};
}

std::optional<PendingImage> EditorRenderHost::PendingImageWatermark() {
  if (Pending.Image.Picture.Empty()) return std::nullopt;
  return stampora::PendingImage{&Pending.Image.Picture, &Pending.Image.Mask, Pending.Image.Block};
}

std::optional<PendingFrame> EditorRenderHost::PendingFrameWatermark() {
  return stampora::PendingFrame{Pending.Frame.Block, Pending.Frame.Resources};
}

std::optional<std::string> EditorRenderHost::PendingResizeFilter() { return Pending.Resize.FilterText; }

std::optional<stampora::PendingCrop> EditorRenderHost::PendingCropSelection() { return Pending.Crop.Rectangle(); }

std::unique_ptr<Canvas> EditorRenderHost::OpenCanvas(Surface& surface) { return OpenQtCanvas(surface); }

std::string EditorRenderHost::CurrentDateTimeText() const { return CurrentStampDateTime(); }

void EditorRenderHost::ReportTextSize(int width, int height) {
  Pending.Text.WidthPx = width;
  Pending.Text.HeightPx = height;
}

void EditorRenderHost::ReportImageSize(int width, int height) {
  Pending.Image.WidthPx = width;
  Pending.Image.HeightPx = height;
}

TLayer* EditorRenderHost::CurrentLayer() const {
  const int current = Editor.CurrentLayer;
  return current >= 0 && current < Layers.Count() ? &Layers[current] : nullptr;
}

namespace {

// The anchored centre goes where the position fields would put it: into the
// pending watermark, cut to its range, and through to the current layer of
// its kind.
template <class Layer, class Block>
void SnapToAnchor(Anchor anchor, int width, int height, const Surface& picture, double (*clamp)(double), Block& block,
                  TLayer* current) {
  const auto centre = AnchoredCentre(anchor, width, height, picture.Width(), picture.Height());
  if (!centre) return;
  block.CenterX = clamp(centre->X);
  block.CenterY = clamp(centre->Y);
  if (Layer* layer = current ? LayerAs<Layer>(*current) : nullptr) {
    layer->CenterX = block.CenterX;
    layer->CenterY = block.CenterY;
  }
}

}  // namespace

void EditorRenderHost::ApplyTextAnchor() {
  const TextSettings& text = Pending.Text;
  SnapToAnchor<TTextLayer>(text.TextAnchor, text.WidthPx, text.HeightPx, Photo.Picture, &ClampTextPosition,
                           Pending.Text.Block, CurrentLayer());
}

void EditorRenderHost::ApplyImageAnchor() {
  const ImageSettings& image = Pending.Image;
  SnapToAnchor<TImageLayer>(image.ImageAnchor, image.WidthPx, image.HeightPx, Photo.Picture, &ClampImagePosition,
                            Pending.Image.Block, CurrentLayer());
}

}  // namespace stampora
