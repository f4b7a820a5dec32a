#pragma once
// Designs on disk: a template file saved whole or not at all, and loaded with
// the pictures its layers name.

#include <string>
#include <vector>

#include "engine/template/template_file.h"

namespace stampora {

// Writes the design through a temporary file renamed over the target. An
// empty design writes nothing and returns false. Throws PictureError when
// the file cannot be written; the target is then as it was.
bool SaveDesignFile(const std::string& path, const LayerList& design);

struct LoadedDesign {
  LayerList Layers;
  std::vector<std::string> Warnings;  // pictures the layers name that could not be read
};

// Reads and checks the whole file before making any layer, then reads the
// pictures the layers name: image layers' pictures, frame layers' textures
// (when the context has a target picture) and patterns. Throws
// TemplateFileError for a file that is not a sound template, PictureError
// when it cannot be read at all.
LoadedDesign LoadDesignFile(const std::string& path, const TemplateLoadContext& context, RenderHost& host);
LoadedDesign LoadDesign(std::span<const std::uint8_t> file, const TemplateLoadContext& context, RenderHost& host);

}  // namespace stampora
