/*
 * Renders a composition. The working picture is copied or moved into composite, and each layer is
 * applied in list order, with the crop held back to the end. Then, outside a batch run, each tool
 * whose panel shows a pending watermark and that has no layer of its own kind gets one drawn.
 * Renderer reads the host state once, so every layer sees the same mouse state and edit scales.
 * Pending watermarks are temporary layers on the composite, rendered through the same Apply path;
 * the pending crop is only shown as a rectangle.
 */
#include "engine/render_composition.h"

#include "engine/layers/image_layer.h"
#include "engine/layers/resize_layer.h"
#include "engine/layers/text_layer.h"

namespace stampora {

namespace {

class Renderer {
 public:
  Renderer(LayerList& layers, CompositionHost& host, Surface& composite)
      : layers_(layers), host_(host), composite_(composite), state_(host.State()) {}

  void ApplyLayers() {
    TLayer* crop = nullptr;
    for (const auto& layer : layers_) {
      // Only the last crop layer takes part, and always after everything else.
      if (layer->Kind == LayerKind::Crop) {
        crop = layer.get();
        continue;
      }
      Apply(*layer);
    }
    // A later crop layer overwrote the pointer, so any earlier crop layer is skipped entirely.
    if (crop != nullptr) Apply(*crop);
  }

  void ApplyPending() {
    const LayerCounts counts = layers_.Counts();
    const auto pending = [&](LayerKind kind) {
      // Pending watermarks are drawn in a fixed order (text, image, frame, resize), each on top of
      // the one before.
      return state_.ShowPending[static_cast<int>(kind)] && counts[kind] == 0 && !state_.BatchRunning;
    };
    if (pending(LayerKind::Text)) ApplyPendingText();
    if (pending(LayerKind::Image)) ApplyPendingImage();
    if (pending(LayerKind::Frame)) ApplyPendingFrame();
    if (pending(LayerKind::Resize)) ApplyPendingResize();
    if (pending(LayerKind::Crop)) ShowPendingCrop();
  }

 private:
  void Apply(TLayer& layer) {
    // The target is set even for a hidden layer; only Render is skipped.
    layer.SetTarget(composite_, state_.MouseHeld, state_.EditScaleX, state_.EditScaleY, host_);
    if (layer.Visible) layer.Render();
  }

  void ApplyPendingText() {
    auto text = host_.PendingTextWatermark();
    if (!text || IsEmptyMemo(text->Lines)) return;
    // text is a local value, so its lines and font name can be moved out into the layer.
    TTextLayer layer(&composite_, std::move(text->Lines), text->Settings);
    layer.FontName = std::move(text->FontName);
    Apply(layer);
  }

  void ApplyPendingImage() {
    const auto image = host_.PendingImageWatermark();
    if (!image || image->Picture == nullptr || image->Mask == nullptr) return;
    TImageLayer layer(&composite_, *image->Picture, *image->Mask);
    // Assigning to the ImageBlock base copies only the settings, keeping the pictures the
    // constructor took.
    static_cast<ImageBlock&>(layer) = image->Settings;
    Apply(layer);
  }

  void ApplyPendingFrame() {
    const auto frame = host_.PendingFrameWatermark();
    if (!frame) return;
    TFrameLayer layer(&composite_, frame->Resources);
    static_cast<FrameBlock&>(layer) = frame->Settings;
    layer.UsesPreparedPictures = 1;
    Apply(layer);
  }

  void ApplyPendingResize() {
    const auto filter = host_.PendingResizeFilter();
    if (!filter) return;
    TResizeLayer layer(&composite_);
    // Only the exact names "Smooth" and "Sharpen" pick those filters; any other name gives
    // Sawtooth.
    layer.Filter = static_cast<Int>(*filter == "Smooth"    ? ResizeFilter::Smooth
                                    : *filter == "Sharpen" ? ResizeFilter::Sharpen
                                                           : ResizeFilter::Sawtooth);
    Apply(layer);
  }

  void ShowPendingCrop() {
    const auto crop = host_.PendingCropSelection();
    if (!crop) return;
    // The pending crop never changes the picture; the host only shows its rectangle, in working
    // pixels.
    host_.ShowCropRectangle(
        PendingCropRectangle(*crop, composite_.Width(), composite_.Height(), state_.EditScaleX, state_.EditScaleY));
  }

  // A memo holding nothing, or one empty line, has no text to draw.
  static bool IsEmptyMemo(const std::vector<std::u16string>& lines) {
    return lines.empty() || (lines.size() == 1 && lines.front().empty());
  }

  LayerList& layers_;
  CompositionHost& host_;
  Surface& composite_;
  const CompositionState state_;
};

void RenderOnto(Surface& composite, LayerList& layers, CompositionHost& host) {
  Renderer renderer(layers, host, composite);
  renderer.ApplyLayers();
  renderer.ApplyPending();
}

}  // namespace

bool RenderComposition(const Surface& workingPicture, LayerList& layers, CompositionHost& host, Surface& composite) {
  // The early return leaves composite exactly as it was.
  if (host.State().LoadGuard || workingPicture.Empty()) return false;
  composite = workingPicture;
  RenderOnto(composite, layers, host);
  return true;
}

bool RenderComposition(Surface&& workingPicture, LayerList& layers, CompositionHost& host, Surface& composite) {
  if (host.State().LoadGuard || workingPicture.Empty()) return false;
  composite = std::move(workingPicture);
  RenderOnto(composite, layers, host);
  return true;
}

CropRectangle PendingCropRectangle(const PendingCrop& crop, int width, int height, double scaleX, double scaleY) {
  // Percent mode ignores the edit scales. With a width of 800 and LeftPercent 12.5, left is 100.
  if (crop.PercentMode) {
    return {Round(width * crop.LeftPercent / 100), Round(height * crop.TopPercent / 100),
            Round(width * crop.RightPercent / 100), Round(height * crop.BottomPercent / 100)};
  }
  // At a scale of 1 the typed pixels are returned as they are. Otherwise each value is scaled and
  // rounded: LeftPx 50 at scaleX 0.5 gives 25.
  if (scaleX == 1 && scaleY == 1) return {crop.LeftPx, crop.TopPx, crop.RightPx, crop.BottomPx};
  return {Round(crop.LeftPx * scaleX), Round(crop.TopPx * scaleY), Round(crop.RightPx * scaleX),
          Round(crop.BottomPx * scaleY)};
}

}  // namespace stampora
