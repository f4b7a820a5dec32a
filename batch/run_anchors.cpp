/*
 * Picks the layers a batch run holds at anchors, taken either from the editor's current layer or
 * from the last design layer of each kind.
 */
#include "batch/run_anchors.h"

namespace stampora {
namespace {

AnchoredLayer Held(const TLayer* layer, LayerKind kind, Anchor where) {
  // A missing layer, a layer of another kind, or a Free anchor gives an empty hold.
  if (layer == nullptr || layer->Kind != kind || where == Anchor::Free) return {};
  return {layer, where};
}

const TLayer* LastLayerOf(const LayerList& design, LayerKind kind) {
  for (int i = design.Count() - 1; i >= 0; --i) {
    if (design[i].Kind == kind) return &design[i];
  }
  return nullptr;
}

}  // namespace

RunAnchors AnchorsOfCurrentLayer(const TLayer* current, Anchor text, Anchor image) {
  // The one current layer is tested against both kinds, so at most one of the two anchors holds
  // it.
  return {Held(current, LayerKind::Text, text), Held(current, LayerKind::Image, image)};
}

RunAnchors AnchorsOfLastLayers(const LayerList& design, Anchor text, Anchor image) {
  return {Held(LastLayerOf(design, LayerKind::Text), LayerKind::Text, text),
          Held(LastLayerOf(design, LayerKind::Image), LayerKind::Image, image)};
}

}  // namespace stampora
