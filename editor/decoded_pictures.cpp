#include "editor/decoded_pictures.h"

#include <utility>

namespace stampora {

DecodedPictures::DecodedPictures(std::unique_ptr<PictureSource> files) : Files(std::move(files)) {}

// The version is taken before the file is read: a file changed meanwhile is
// kept under its older version and read again next time.
template <class Decoded, class Read>
std::optional<Decoded> DecodedPictures::Reuse(std::optional<Kept<Decoded>>& kept, const std::string& path,
                                              Read read) {
  const std::optional<FileVersion> version = Files->VersionOf(path);
  if (version && kept && kept->Path == path && kept->Version == *version) return kept->Picture;
  std::optional<Decoded> decoded = read(path);
  kept.reset();
  if (decoded && version) kept = Kept<Decoded>{path, *version, *decoded};
  return decoded;
}

std::optional<WatermarkPicture> DecodedPictures::LoadWatermark(const std::string& path) {
  return Reuse(Watermark, path, [this](const std::string& file) { return Files->LoadWatermark(file); });
}

std::optional<Surface> DecodedPictures::LoadTexture(const std::string& path) {
  return Reuse(Texture, path, [this](const std::string& file) { return Files->LoadTexture(file); });
}

std::optional<PatternPicture> DecodedPictures::LoadPattern(const std::string& path) {
  return Reuse(Pattern, path, [this](const std::string& file) { return Files->LoadPattern(file); });
}

}  // namespace stampora
