#pragma once
// EditorRenderHost: what the renderer reads of the editor and reports to it.
// The pending watermark of each tool comes from its panel's settings value,
// the fast flag from the application's mouse hook, the tokens' facts from the
// current photo of the list; measured sizes and anchors go back into the
// pending settings and into the watermark being drawn.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "editor/decoded_pictures.h"
#include "editor/editor_state.h"
#include "editor/pending_watermarks.h"
#include "engine/composition_host.h"
#include "engine/layers/layer_list.h"

namespace stampora {

class MouseHook;

class EditorRenderHost final : public CompositionHost {
 public:
  EditorRenderHost(const EditorState& state, PendingWatermarks& pending, LayerList& layers, const MouseHook* hook);

  // The facts of the photo being edited, for the text tokens.
  void SetPhoto(PhotoFacts facts) { Facts = std::move(facts); }
  // The pending crop's rectangle of the last render, when it drew one.
  const std::optional<CropRectangle>& PendingCrop() const { return Crop; }
  // What layers had to leave out since the last call.
  std::vector<std::string> TakeWarnings() { return std::exchange(Warnings, {}); }

  CompositionState State() const override;
  std::optional<PendingText> PendingTextWatermark() override;
  std::optional<PendingImage> PendingImageWatermark() override;
  std::optional<PendingFrame> PendingFrameWatermark() override;
  std::optional<std::string> PendingResizeFilter() override;
  std::optional<stampora::PendingCrop> PendingCropSelection() override;
  void ShowCropRectangle(const CropRectangle& rectangle) override { Crop = rectangle; }

  std::unique_ptr<Canvas> OpenCanvas(Surface& surface) override;
  PictureSource& Pictures() override { return Files; }
  const PhotoFacts& CurrentPhoto() const override { return Facts; }
  std::string CurrentDateTimeText() const override;
  ResizeSettings LiveResize() const override { return Pending.Resize.Size; }
  void ReportTextSize(int width, int height) override;
  void ReportImageSize(int width, int height) override;
  void ApplyTextAnchor(TLayer& drawn) override;
  void ApplyImageAnchor(TLayer& drawn) override;
  void Warn(const std::string& message) override { Warnings.push_back(message); }

  // Called by the editor before each render.
  void StartRender() { Crop.reset(); }

 private:
  TLayer* CurrentLayer() const;
  bool FollowsAnchor(const TLayer& drawn) const;

  const EditorState& Editor;
  PendingWatermarks& Pending;
  LayerList& Layers;
  const MouseHook* Hook;
  DecodedPictures Files;
  PhotoFacts Facts;
  std::optional<CropRectangle> Crop;
  std::pair<int, int> TextSize, ImageSize;  // as last reported, working pixels
  std::vector<std::string> Warnings;
};

}  // namespace stampora
