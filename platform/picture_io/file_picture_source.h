#pragma once
// The engine's picture source over real files: watermark pictures, frame
// textures and frame patterns.

#include <string>

#include "engine/ports.h"
#include "platform/picture_io/picture.h"

namespace stampora {

class FilePictureSource : public PictureSource {
 public:
  // The colour flattened on white and the alpha as a grey mask (white for a
  // picture without alpha).
  std::optional<WatermarkPicture> LoadWatermark(const std::string& path) override;
  // The picture flattened on white.
  std::optional<Surface> LoadTexture(const std::string& path) override;
  // A 32-bit picture (".vek" files are Targa whatever their content's name):
  // its colours with the alpha left out, and the alpha as grey. Pictures
  // without alpha give nothing.
  std::optional<PatternPicture> LoadPattern(const std::string& path) override;
  // The file's modification time and size.
  std::optional<FileVersion> VersionOf(const std::string& path) override;

  // Why the last load that gave nothing failed; empty after a success.
  const std::string& LastError() const { return lastError_; }

 private:
  std::optional<Picture> Read(const std::string& path);

  std::string lastError_;
};

}  // namespace stampora
