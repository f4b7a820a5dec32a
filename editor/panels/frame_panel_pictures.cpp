/*
 * Builds the frame panel's two picture lists and prepares the pending frame's pictures during a
 * render. FillPictureList reads each candidate file through a FilePictureSource and pushes a path
 * and its icon together, so Paths and Icons stay aligned. FramePreparation keeps the last texture
 * read, with its path and scales, and the last shape mask, with the key it was made for, so that
 * renders which change neither reuse them. Failures go through Tell, which records each message
 * and path pair and queues only the first of each for TakeMessages.
 */
#include "editor/panels/frame_panel_pictures.h"

#include <QFileInfo>

#include <filesystem>

#include "editor/panels/frame_panel_rules.h"
#include "engine/placement.h"
#include "platform/canvas/surface_image.h"
#include "platform/picture_io/file_picture_source.h"
#include "widgets/progress_window.h"

namespace stampora {
namespace {

namespace fs = std::filesystem;

// A pattern's icon shows it over the icon's grey as its alpha lays it.
QImage PatternIcon(const PatternPicture& pattern) {
  // The pattern's alpha surface, read as grey, becomes the colour picture's alpha channel, so
  // FrameIcon's grey shows through where the pattern is transparent.
  QImage picture = ToImage(pattern.Colour).convertToFormat(QImage::Format_ARGB32);
  const QImage alpha = ToImage(pattern.Alpha).convertToFormat(QImage::Format_Grayscale8);
  picture.setAlphaChannel(alpha);
  return FrameIcon(picture);
}

std::optional<QImage> IconOf(FilePictureSource& files, const std::string& path, bool pattern) {
  if (pattern) {
    const auto loaded = files.LoadPattern(path);
    // Only an empty colour picture rules a pattern out here; PreparePattern also needs the alpha.
    if (!loaded || loaded->Colour.Empty()) return std::nullopt;
    return PatternIcon(*loaded);
  }
  const auto loaded = files.LoadTexture(path);
  if (!loaded || loaded->Empty()) return std::nullopt;
  return FrameIcon(ToImage(*loaded));
}

}  // namespace

int FramePictureList::IndexOf(const std::string& path) const {
  // An empty path matches nothing, even if the list held an empty path.
  if (path.empty()) return -1;
  for (int i = 0; i < Count(); ++i)
    if (Paths[i] == path) return i;
  // Stored paths may use either separator.
  std::string name = path.substr(path.find_last_of("/\\") + 1);
  for (int i = 0; i < Count(); ++i)
    if (fs::path(Paths[i]).filename().string() == name) return i;
  return -1;
}

std::string FramePictureList::PathAt(int index) const {
  // Any index out of range, -1 included, gives an empty path, which PreparePattern then reports as
  // missing.
  return index >= 0 && index < Count() ? Paths[static_cast<std::size_t>(index)] : std::string();
}

void FillPictureList(FramePictureList& list, const std::string& folder, bool patterns, Tprogress_form* progress,
                     QWidget* owner) {
  // The list is emptied and marked filled before reading, so a missing or empty folder still
  // leaves it filled.
  list = FramePictureList{};
  list.Filled = true;
  const std::vector<std::string> candidates = CandidateFiles(folder, patterns ? &IsPatternFile : &IsTextureFile);
  if (candidates.empty()) return;
  const int count = static_cast<int>(candidates.size());
  if (progress)
    progress->Begin(owner, count,
                    patterns ? "Frame files loading, please wait..." : "Texture files loading, please wait...", false);
  FilePictureSource files;
  for (int i = 0; i < count; ++i) {
    if (progress && !progress->Advance(i + 1)) break;
    // A file whose icon cannot be made is skipped, so indexes count readable files, not
    // candidates.
    if (auto icon = IconOf(files, candidates[static_cast<std::size_t>(i)], patterns)) {
      list.Paths.push_back(candidates[static_cast<std::size_t>(i)]);
      list.Icons.push_back(std::move(*icon));
    }
  }
  if (progress) progress->Finish();
}

void FramePreparation::Tell(const char* message, const std::string& path) {
  // emplace returns false for a message and path pair already told, so a file that fails on every
  // render is reported once; the same message for another file is queued again.
  if (Told.emplace(message, path).second) Fresh.push_back(message);
}

void FramePreparation::PreparePattern(const FramePictureList& patterns, int selected, FrameResources& resources) {
  // The cache key is the list index, not the path.
  if (selected < 0 || resources.LoadedPatternId == selected) return;
  const std::string path = patterns.PathAt(selected);
  if (!QFileInfo::exists(QString::fromStdString(path))) return Tell("Frames inexist.", path);
  auto loaded = Files.LoadPattern(path);
  if (!loaded || loaded->Colour.Empty() || loaded->Alpha.Empty()) return Tell("Chosen Frames are null.", path);
  resources.PatternPicture = std::move(loaded->Colour);
  resources.PatternAlpha = std::move(loaded->Alpha);
  resources.LoadedPatternId = resources.PatternId = selected;
}

bool FramePreparation::ReadTexture(const std::string& path, double scaleX, double scaleY) {
  // The cache matches only with the same path, both scales exactly equal, and a texture already
  // read.
  if (path == TexturePath && scaleX == TextureScaleX && scaleY == TextureScaleY && !Texture.Empty()) return true;
  auto loaded = Files.LoadTexture(path);
  if (!loaded || loaded->Empty()) return false;
  if (scaleX != 1 || scaleY != 1) {
    *loaded = SmoothResized(*loaded, std::max(1, Round(loaded->Width() * scaleX)),
                            std::max(1, Round(loaded->Height() * scaleY)));
  }
  Texture = std::move(*loaded);
  // The cache is updated only after a successful read, so a failed read keeps the previous
  // texture.
  TexturePath = path, TextureScaleX = scaleX, TextureScaleY = scaleY;
  return true;
}

void FramePreparation::PrepareTexture(const std::string& path, const FrameBlock& block, int width, int height,
                                      double scaleX, double scaleY, FrameResources& resources) {
  // No texture chosen: nothing is prepared and nothing is told.
  if (path.empty()) return;
  if (!QFileInfo::exists(QString::fromStdString(path))) return Tell("Texture inexist.", path);
  if (!ReadTexture(path, scaleX, scaleY)) return Tell("Chosen Texture are null.", path);
  // scaleY is not part of the key, because PendingShapeMask uses scaleX on both axes.
  const MaskKey key{width, height, block.Shape, block.TextureSize, scaleX};
  if (!(key == Mask)) {
    ShapeMask = PendingShapeMask(width, height, static_cast<FrameShape>(block.Shape), block.TextureSize, scaleX);
    Mask = key;
  }
  // Resources receive the cached texture and mask on each call, even when nothing was read anew.
  resources.TexturePicture = Texture;
  resources.ShapeMask = ShapeMask;
}

}  // namespace stampora
