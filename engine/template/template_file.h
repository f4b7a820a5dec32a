#pragma once
// The template file (*.WTL): a whole layer list in one binary file. Each layer
// is its kind, the byte image of its persisted block and its strings;
// pictures are not embedded, only their paths.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/layers/layer_kinds.h"
#include "engine/layers/layer_list.h"

namespace stampora {

inline constexpr std::string_view TemplateHeader = "WaterMark Layer File v1.0! SoftWare By Vek (2008).";
inline constexpr std::string_view TemplateOpenFailed =
    "Open failed! please open the correct watermark template file(*.WTL)";

// A file that is not a template, or a damaged one. what() is the message the
// user sees; Detail() says what was wrong, for the headless runner.
class TemplateFileError : public std::runtime_error {
 public:
  explicit TemplateFileError(std::string detail)
      : std::runtime_error(std::string(TemplateOpenFailed)), detail_(std::move(detail)) {}
  const std::string& Detail() const { return detail_; }

 private:
  std::string detail_;
};

std::vector<std::uint8_t> EncodeTemplate(const LayerList& layers);

// How a template's layers are made: each starts blank from the seed, then
// takes the file's fields.
struct TemplateLoadContext {
  LayerSeed Seed;
  std::string AppDir;  // the program folder, ending with a separator
  // Every field exactly as the file stores it: no path moved into the program
  // folder, the pattern ids not reset. For showing a file, not for using it.
  bool AsStored = false;
};

// Checks the whole file before making any layer, so that a damaged file never
// costs the user the design they have. Throws TemplateFileError.
LayerList DecodeTemplate(std::span<const std::uint8_t> file, const TemplateLoadContext& context);

}  // namespace stampora
