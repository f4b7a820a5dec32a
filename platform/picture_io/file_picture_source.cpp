/*
 * Implements the engine's picture source over files. Each load goes through Read, which calls
 * ReadPicture and turns a PictureError into an empty result, keeping its message in lastError_.
 * Other exceptions pass through. Watermarks, textures and patterns differ only in how the read
 * picture is split into colour and grey alpha.
 */
#include "platform/picture_io/file_picture_source.h"

#include <chrono>
#include <filesystem>

#include "platform/picture_io/picture_error.h"
#include "platform/picture_io/picture_reader.h"

namespace stampora {

std::optional<Picture> FilePictureSource::Read(const std::string& path) {
  try {
    Picture picture = ReadPicture(path);
    // Clearing here means LastError reflects only the latest load.
    lastError_.clear();
    return picture;
  } catch (const PictureError& error) {
    lastError_ = error.what();
    return std::nullopt;
  }
}

std::optional<WatermarkPicture> FilePictureSource::LoadWatermark(const std::string& path) {
  const auto picture = Read(path);
  if (!picture) return std::nullopt;
  return WatermarkPicture{FlattenOnto(*picture, White), AlphaAsGrey(*picture)};
}

std::optional<Surface> FilePictureSource::LoadTexture(const std::string& path) {
  const auto picture = Read(path);
  if (!picture) return std::nullopt;
  return FlattenOnto(*picture, White);
}

std::optional<PatternPicture> FilePictureSource::LoadPattern(const std::string& path) {
  auto picture = Read(path);
  if (!picture) return std::nullopt;
  // Read has just cleared lastError_, so this message replaces it even though the file itself was
  // read.
  if (picture->BitsPerPixel != 32 || !picture->HasAlpha()) {
    lastError_ = PictureError::Reading(path, "a frame pattern must be a 32-bit picture with alpha.").what();
    return std::nullopt;
  }
  // The alpha is taken before Colour is moved out of the picture.
  Surface alpha = AlphaAsGrey(*picture);
  return PatternPicture{std::move(picture->Colour), std::move(alpha)};
}

std::optional<FileVersion> FilePictureSource::VersionOf(const std::string& path) {
  // The error_code overloads are used, so a missing file gives nullopt instead of throwing, and
  // lastError_ is left untouched.
  std::error_code error;
  const auto modified = std::filesystem::last_write_time(path, error);
  if (error) return std::nullopt;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  // The time is counted in nanoseconds since the file clock's epoch.
  return FileVersion{std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count(),
                     static_cast<long long>(size)};
}

}  // namespace stampora
