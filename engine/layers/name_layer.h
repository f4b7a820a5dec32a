#pragma once
// Marks that output files get new names; the picture is left untouched.

#include <string>

#include "engine/layers/layer.h"
#include "engine/layers/layer_fields.h"

namespace stampora {

class TNameLayer final : public TLayer, public RenameBlock {
 public:
  explicit TNameLayer(Surface* target) : TLayer(LayerKind::Rename, target) {}

  std::string NamePattern;
  std::string ExtensionPattern;
};

}  // namespace stampora
