/*
 * Builds one batch worker from its members, which are constructed in declaration order. The
 * picture source exists before the host that reads through it, and the design is loaded through
 * that host before the crops and the processor take it. The anchors are applied last, once the
 * layers exist.
 */
#include "cli/template_processor.h"

#include "platform/design_file.h"

namespace stampora {

TemplateLoadContext RunnerLoadContext(const std::string& appDir) {
  TemplateLoadContext context;
  context.AppDir = appDir;
  return context;
}

TemplateProcessor::TemplateProcessor(std::span<const std::uint8_t> templateBytes, const std::string& appDir,
                                     const OutputSettings& settings, const ResizeSettings& resize,
                                     const std::vector<std::string>& photos, Anchor textAnchor,
                                     Anchor imageAnchor)
    : host_(pictures_, resize),
      design_(LoadDesign(templateBytes, RunnerLoadContext(appDir), host_).Layers),
      crops_(design_),
      processor_(design_, host_, settings, photos) {
  host_.HoldAtAnchors(AnchorsOfLastLayers(design_, textAnchor, imageAnchor));
}

ProcessedPhoto TemplateProcessor::Process(int index, const std::string& outputPath) {
  return processor_.Process(index, outputPath);
}

}  // namespace stampora
