/*
 * Converts layer kinds to their table names and back; an unknown kind throws out_of_range, and an
 * unknown name gives an empty optional.
 */
#include "engine/layers/layer_kinds.h"

namespace stampora {

std::string_view KindName(LayerKind kind) {
  return WithLayerClass(kind, []<class Layer>() { return KindRowOf<Layer>.Name; });
}

std::optional<LayerKind> KindNamed(std::string_view name) {
  std::optional<LayerKind> found;
  ForEachLayerClass([&]<class Layer>() {
    if (KindRowOf<Layer>.Name == name) found = LayerKindOf<Layer>;
  });
  return found;
}

}  // namespace stampora
