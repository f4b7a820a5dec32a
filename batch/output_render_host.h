#pragma once
// The render host of output pictures: full scale, full quality, layers only,
// the current photo's facts for text tokens, the resize size given by the
// run (the resize panel's values, or the runner's options), and the anchored
// layers placed on each photo by the size they measure on it.

#include <string>
#include <utility>
#include <vector>

#include "batch/run_anchors.h"
#include "engine/composition_host.h"

namespace stampora {

class OutputRenderHost final : public CompositionHost {
 public:
  OutputRenderHost(PictureSource& pictures, ResizeSettings resize);

  void SetPhoto(PhotoFacts photo) { photo_ = std::move(photo); }
  void HoldAtAnchors(RunAnchors anchors) { anchors_ = anchors; }
  // What layers reported leaving out since the last call.
  std::vector<std::string> TakeWarnings();
  // Where layers reported drawing since the last call.
  std::vector<PixelArea> TakeDrawnAreas();

  CompositionState State() const override;
  std::unique_ptr<Canvas> OpenCanvas(Surface& surface) override;
  PictureSource& Pictures() override { return pictures_; }
  const PhotoFacts& CurrentPhoto() const override { return photo_; }
  std::string CurrentDateTimeText() const override;
  ResizeSettings LiveResize() const override { return resize_; }
  void ReportTextSize(int width, int height) override { textSize_ = {width, height}; }
  void ReportImageSize(int width, int height) override { imageSize_ = {width, height}; }
  void ApplyTextAnchor(TLayer& drawn) override { Snap(anchors_.Text, textSize_, drawn); }
  void ApplyImageAnchor(TLayer& drawn) override { Snap(anchors_.Image, imageSize_, drawn); }
  void Warn(const std::string& message) override { warnings_.push_back(message); }
  void ReportDrawnArea(const PixelArea& area) override;

 private:
  static void Snap(const AnchoredLayer& anchored, std::pair<int, int> size, TLayer& drawn);

  PictureSource& pictures_;
  ResizeSettings resize_;
  PhotoFacts photo_;
  RunAnchors anchors_;
  std::pair<int, int> textSize_, imageSize_;
  std::vector<std::string> warnings_;
  std::vector<PixelArea> drawn_;
};

}  // namespace stampora
