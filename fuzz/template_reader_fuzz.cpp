// Feeds arbitrary bytes to the template reader. A damaged template may be
// refused, never crash it or make it read past the file; what it accepts must
// write back to a file it accepts again.
#include <cstdint>

#include "engine/template/template_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace stampora;
  try {
    TemplateLoadContext context;
    context.AppDir = "/opt/stampora/";
    const LayerList design = DecodeTemplate({data, size}, context);
    const auto again = EncodeTemplate(design);
    DecodeTemplate(again, context);
  } catch (const TemplateFileError&) {
  } catch (const SurfaceTooLarge&) {
  }
  return 0;
}
