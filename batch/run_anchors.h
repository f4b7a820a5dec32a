#pragma once
// Which layers a batch run holds at an anchor: the text layer and the image
// layer the editor's text and image anchors apply to. A template stores no
// anchors, so the run is told them: by the editor (the layer its panels
// edit) or by stampora-batch's options (the last layer of the kind, the one
// the editor's tool takes up).

#include "engine/anchors.h"
#include "engine/layers/layer_list.h"

namespace stampora {

struct AnchoredLayer {
  const TLayer* Layer = nullptr;  // none: nothing is anchored
  Anchor Where = Anchor::Free;
};

struct RunAnchors {
  AnchoredLayer Text;
  AnchoredLayer Image;
};

// The editor's anchors hold the layer its panels edit, when it is of their kind.
RunAnchors AnchorsOfCurrentLayer(const TLayer* current, Anchor text, Anchor image);

// The anchors hold the last text layer and the last image layer of the design.
RunAnchors AnchorsOfLastLayers(const LayerList& design, Anchor text, Anchor image);

}  // namespace stampora
