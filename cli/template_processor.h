#pragma once
// One worker of stampora-batch: its own copy of the design (layers keep
// working state while they render, so threads never share them), its own
// picture reader and render host, which holds the design's last text and
// image layers at the anchors given.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "batch/design_processor.h"
#include "engine/template/template_file.h"
#include "platform/picture_io/file_picture_source.h"

namespace stampora {

// How the runner reads a template: layers made on no picture, and paths into
// the shipped sample folders moved under appDir.
TemplateLoadContext RunnerLoadContext(const std::string& appDir);

class TemplateProcessor final : public PhotoProcessor {
 public:
  TemplateProcessor(std::span<const std::uint8_t> templateBytes, const std::string& appDir,
                    const OutputSettings& settings, const ResizeSettings& resize,
                    const std::vector<std::string>& photos, Anchor textAnchor = Anchor::Free,
                    Anchor imageAnchor = Anchor::Free);

  ProcessedPhoto Process(int index, const std::string& outputPath) override;

 private:
  FilePictureSource pictures_;
  OutputRenderHost host_;
  LayerList design_;
  CropsApplied crops_;
  DesignProcessor processor_;
};

}  // namespace stampora
