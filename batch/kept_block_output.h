#pragma once
// KeptBlockOutput: writes a JPEG photo's output as JPEG with every block the
// design does not reach kept exactly as the photo had it. The renderer tells
// where the layers drew; only the MCUs there are decoded, drawn on and
// encoded again with the photo's own tables; a photo stored turned has its
// blocks moved upright first. Where this cannot apply (another format, a
// design that changes the whole picture, a turn that would need coding again,
// CMYK, damaged data) nothing is written and the reason is given, so that the
// photo can be written the ordinary way.

#include <string>

#include "batch/batch_run.h"
#include "batch/output_render_host.h"
#include "batch/output_settings.h"
#include "engine/layers/layer_list.h"

namespace stampora {

class JpegBlocks;

class KeptBlockOutput {
 public:
  KeptBlockOutput(LayerList& design, OutputRenderHost& host, const OutputSettings& settings);

  // Writes the photo's output keeping its blocks. knownFacts, when given, is
  // what the photo list knows of the photo; else the facts are read from the
  // file. Returns Kept, or why not (nothing is written then); throws
  // PictureError when the output cannot be written. The warnings of the
  // render stay with the host.
  BlockKeeping Write(const std::string& source, const std::string& outputPath, const PhotoFacts* knownFacts);

 private:
  std::vector<std::uint8_t> KeptOutput(const std::string& source, const std::string& outputPath,
                                       const PhotoFacts* knownFacts, BlockKeeping& keeping);
  std::vector<PixelArea> RenderOnBlocks(JpegBlocks& photo, Surface& composite, BlockKeeping& keeping);

  LayerList& design_;
  OutputRenderHost& host_;
  const OutputSettings& settings_;
};

}  // namespace stampora
