#include "platform/design_file.h"

#include "engine/layers/frame_layer.h"
#include "engine/layers/image_layer.h"
#include "platform/picture_io/atomic_file.h"
#include "platform/picture_io/file_bytes.h"

namespace stampora {

namespace {

void LoadPictures(TLayer& layer, RenderHost& host, std::vector<std::string>& warnings) {
  if (layer.Kind == LayerKind::Image) {
    auto& image = static_cast<TImageLayer&>(layer);
    // A layer made from the editor's picture of the moment stores no file.
    if (image.PicturePath.empty()) {
      warnings.push_back("An image layer names no picture file; it keeps the picture it was made with.");
    } else if (!image.LoadPicture(host.Pictures())) {
      warnings.push_back("The picture \"" + image.PicturePath + "\" cannot be read.");
    }
    return;
  }
  if (layer.Kind != LayerKind::Frame) return;
  auto& frame = static_cast<TFrameLayer&>(layer);
  if (frame.TextureOn && frame.Target != nullptr && !frame.LoadTexture(host)) {
    warnings.push_back("The frame texture \"" + frame.TexturePath + "\" cannot be read.");
  }
  if (frame.PatternOn && !frame.LoadPattern(host.Pictures())) {
    warnings.push_back("The frame pattern \"" + frame.PatternPath + "\" cannot be read.");
  }
}

}  // namespace

bool SaveDesignFile(const std::string& path, const LayerList& design) {
  if (design.Empty()) return false;
  WriteFileAtomically(path, EncodeTemplate(design));
  return true;
}

LoadedDesign LoadDesign(std::span<const std::uint8_t> file, const TemplateLoadContext& context, RenderHost& host) {
  LoadedDesign loaded{DecodeTemplate(file, context), {}};
  for (const auto& layer : loaded.Layers) LoadPictures(*layer, host, loaded.Warnings);
  return loaded;
}

LoadedDesign LoadDesignFile(const std::string& path, const TemplateLoadContext& context, RenderHost& host) {
  return LoadDesign(ReadFileBytes(path), context, host);
}

}  // namespace stampora
