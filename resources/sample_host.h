#pragma once
// A render host for the generator: real Qt canvases, pictures read from
// files, and the facts of an imagined camera photo for the text tokens.

#include <string>
#include <vector>

#include "engine/composition_host.h"
#include "platform/picture_io/file_picture_source.h"

namespace stampora::art {

class SampleHost final : public CompositionHost {
 public:
  SampleHost();

  std::unique_ptr<Canvas> OpenCanvas(Surface& surface) override;
  PictureSource& Pictures() override { return pictures_; }
  const PhotoFacts& CurrentPhoto() const override { return photo_; }
  std::string CurrentDateTimeText() const override { return "05:14:2026 10:30:00"; }
  ResizeSettings LiveResize() const override { return resize_; }
  void Warn(const std::string& message) override { warnings_.push_back(message); }

  void SetResize(const ResizeSettings& resize) { resize_ = resize; }
  // What layers had to leave out since the host was made.
  const std::vector<std::string>& Warnings() const { return warnings_; }

 private:
  FilePictureSource pictures_;
  PhotoFacts photo_;
  ResizeSettings resize_;
  std::vector<std::string> warnings_;
};

}  // namespace stampora::art
