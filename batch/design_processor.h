#pragma once
// The work of one photo of a batch run: read it at full size, render the
// design on it and write the output.

#include <optional>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "batch/output_render_host.h"
#include "engine/layers/layer_list.h"

namespace stampora {

class DesignProcessor final : public PhotoProcessor {
 public:
  // photoFacts, when given, holds what the photo list knows of each photo;
  // otherwise the facts are read from the file.
  DesignProcessor(LayerList& design, OutputRenderHost& host, const OutputSettings& settings,
                  const std::vector<std::string>& photos, const std::vector<PhotoFacts>* photoFacts = nullptr);

  std::vector<std::string> Process(int index, const std::string& outputPath) override;

 private:
  Surface Render(const Surface& picture);

  LayerList& design_;
  OutputRenderHost& host_;
  const OutputSettings& settings_;
  const std::vector<std::string>& photos_;
  const std::vector<PhotoFacts>* photoFacts_;
};

// Crop layers cut the picture only in output: set on every crop layer of the
// design for as long as this lives.
class CropsApplied {
 public:
  explicit CropsApplied(LayerList& design);
  ~CropsApplied();
  CropsApplied(const CropsApplied&) = delete;
  CropsApplied& operator=(const CropsApplied&) = delete;

 private:
  void SetAll(Flag value);
  LayerList& design_;
};

}  // namespace stampora
