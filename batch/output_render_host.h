#pragma once
// The render host of output pictures: full scale, full quality, layers only,
// the current photo's facts for text tokens, and the resize size given by the
// run (the resize panel's values, or the runner's options).

#include <string>
#include <vector>

#include "engine/composition_host.h"

namespace stampora {

class OutputRenderHost final : public CompositionHost {
 public:
  OutputRenderHost(PictureSource& pictures, ResizeSettings resize);

  void SetPhoto(PhotoFacts photo) { photo_ = std::move(photo); }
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
  void Warn(const std::string& message) override { warnings_.push_back(message); }
  void ReportDrawnArea(const PixelArea& area) override;

 private:
  PictureSource& pictures_;
  ResizeSettings resize_;
  PhotoFacts photo_;
  std::vector<std::string> warnings_;
  std::vector<PixelArea> drawn_;
};

}  // namespace stampora
