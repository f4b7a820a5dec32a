#include "cli/template_processor.h"

#include "engine/layers/frame_layer.h"
#include "engine/layers/image_layer.h"
#include "engine/template/template_file.h"

namespace stampora {

LayerList LoadDesign(std::span<const std::uint8_t> templateBytes, const std::string& appDir, PictureSource& pictures,
                     std::vector<std::string>* warnings) {
  TemplateLoadContext context;
  context.AppDir = appDir;
  LayerList design = DecodeTemplate(templateBytes, context);
  const auto warn = [&](const std::string& message) {
    if (warnings != nullptr) warnings->push_back(message);
  };
  for (const auto& layer : design) {
    if (layer->Kind == LayerKind::Image) {
      auto& image = static_cast<TImageLayer&>(*layer);
      // A layer made from the editor's current picture stores no file.
      if (image.PicturePath.empty()) warn("an image layer names no picture file and draws nothing");
      else if (!image.LoadPicture(pictures)) warn("the picture \"" + image.PicturePath + "\" cannot be read");
    } else if (layer->Kind == LayerKind::Frame) {
      auto& frame = static_cast<TFrameLayer&>(*layer);
      if (frame.PatternOn && !frame.LoadPattern(pictures)) {
        warn("the frame pattern \"" + frame.PatternPath + "\" cannot be read");
      }
    }
  }
  return design;
}

TemplateProcessor::TemplateProcessor(std::span<const std::uint8_t> templateBytes, const std::string& appDir,
                                     const OutputSettings& settings, const ResizeSettings& resize,
                                     const std::vector<std::string>& photos)
    : host_(pictures_, resize),
      design_(LoadDesign(templateBytes, appDir, pictures_)),
      crops_(design_),
      processor_(design_, host_, settings, photos) {}

std::vector<std::string> TemplateProcessor::Process(int index, const std::string& outputPath) {
  return processor_.Process(index, outputPath);
}

}  // namespace stampora
