#pragma once
// The work of one photo of a batch run: read it at full size, render the
// design on it and write the output; a JPEG written as JPEG keeps its
// untouched blocks when the settings ask for it and the design allows it.

#include <optional>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "batch/kept_block_output.h"
#include "batch/output_render_host.h"
#include "engine/layers/layer_list.h"

namespace stampora {

class DesignProcessor final : public PhotoProcessor {
 public:
  // photoFacts, when given, holds what the photo list knows of each photo;
  // otherwise the facts are read from the file.
  DesignProcessor(LayerList& design, OutputRenderHost& host, const OutputSettings& settings,
                  const std::vector<std::string>& photos, const std::vector<PhotoFacts>* photoFacts = nullptr);

  ProcessedPhoto Process(int index, const std::string& outputPath) override;

 private:
  Surface Render(const Surface& picture);
  // Decodes the whole photo and encodes every pixel.
  std::vector<std::string> WriteWhole(int index, const std::string& outputPath);
  const PhotoFacts* KnownFacts(int index) const;

  LayerList& design_;
  OutputRenderHost& host_;
  const OutputSettings& settings_;
  const std::vector<std::string>& photos_;
  const std::vector<PhotoFacts>* photoFacts_;
  KeptBlockOutput keptBlocks_;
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
