/*
 * Saves designs through an atomic write and loads them in two steps: the whole template is decoded
 * first, then each layer's pictures are read. A picture that cannot be read becomes a warning, so
 * the design still loads without it.
 */
#include "platform/design_file.h"

#include "engine/layers/layer_kinds.h"
#include "platform/picture_io/atomic_file.h"
#include "platform/picture_io/file_bytes.h"

namespace stampora {

namespace {

void LoadImagePicture(TImageLayer& image, RenderHost& host, std::vector<std::string>& warnings) {
  // A layer made from the editor's picture of the moment stores no file.
  if (image.PicturePath.empty()) {
    warnings.push_back("An image layer names no picture file; it keeps the picture it was made with.");
  } else if (!image.LoadPicture(host.Pictures())) {
    warnings.push_back("The picture \"" + image.PicturePath + "\" cannot be read.");
  }
}

void LoadFramePictures(TFrameLayer& frame, RenderHost& host, std::vector<std::string>& warnings) {
  // A texture is read only when it is switched on and the frame has a target picture; a pattern
  // only when it is switched on.
  if (frame.TextureOn && frame.Target != nullptr && !frame.LoadTexture(host)) {
    warnings.push_back("The frame texture \"" + frame.TexturePath + "\" cannot be read.");
  }
  if (frame.PatternOn && !frame.LoadPattern(host.Pictures())) {
    warnings.push_back("The frame pattern \"" + frame.PatternPath + "\" cannot be read.");
  }
}

void LoadPictures(TLayer& layer, RenderHost& host, std::vector<std::string>& warnings) {
  // Layers of any other kind name no pictures and load nothing here.
  if (auto* image = LayerAs<TImageLayer>(layer)) LoadImagePicture(*image, host, warnings);
  if (auto* frame = LayerAs<TFrameLayer>(layer)) LoadFramePictures(*frame, host, warnings);
}

}  // namespace

bool SaveDesignFile(const std::string& path, const LayerList& design) {
  // An empty design returns before any file is touched.
  if (design.Empty()) return false;
  WriteFileAtomically(path, EncodeTemplate(design));
  return true;
}

LoadedDesign LoadDesign(std::span<const std::uint8_t> file, const TemplateLoadContext& context, RenderHost& host) {
  // DecodeTemplate throws for a bad file before any picture is read; Warnings start empty and fill
  // as pictures fail.
  LoadedDesign loaded{DecodeTemplate(file, context), {}};
  for (const auto& layer : loaded.Layers) LoadPictures(*layer, host, loaded.Warnings);
  return loaded;
}

LoadedDesign LoadDesignFile(const std::string& path, const TemplateLoadContext& context, RenderHost& host) {
  return LoadDesign(ReadFileBytes(path), context, host);
}

}  // namespace stampora
