#pragma once
// DecodedPictures: the editor's picture files, each decoded once for as long
// as the file stays as it was. A design opened again, or a picture read by one
// part of the editor and then by another, costs no second decoding; a file
// changed on disk is read afresh.

#include <memory>
#include <optional>
#include <string>

#include "engine/ports.h"
#include "platform/picture_io/file_picture_source.h"

namespace stampora {

class DecodedPictures final : public PictureSource {
 public:
  // Decodes through the files given, the picture files by default.
  explicit DecodedPictures(std::unique_ptr<PictureSource> files = std::make_unique<FilePictureSource>());

  std::optional<WatermarkPicture> LoadWatermark(const std::string& path) override;
  std::optional<Surface> LoadTexture(const std::string& path) override;
  std::optional<PatternPicture> LoadPattern(const std::string& path) override;
  std::optional<FileVersion> VersionOf(const std::string& path) override { return Files->VersionOf(path); }

 private:
  // The last file of a kind, decoded, and its version then: a logo of many
  // megapixels is worth keeping, a collection of them is not.
  template <class Decoded>
  struct Kept {
    std::string Path;
    FileVersion Version;
    Decoded Picture;
  };
  template <class Decoded, class Read>
  std::optional<Decoded> Reuse(std::optional<Kept<Decoded>>& kept, const std::string& path, Read read);

  std::unique_ptr<PictureSource> Files;
  std::optional<Kept<WatermarkPicture>> Watermark;
  std::optional<Kept<Surface>> Texture;
  std::optional<Kept<PatternPicture>> Pattern;
};

}  // namespace stampora
