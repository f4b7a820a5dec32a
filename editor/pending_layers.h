#pragma once
// Between a tool's pending watermark and a layer of its kind: the first layer
// a panel's OK button makes from the pending settings, and the settings a
// layer fills when it is loaded into its panel.

#include <memory>

#include "editor/pending_watermarks.h"
#include "engine/layers/layer.h"

namespace stampora {

std::unique_ptr<TLayer> LayerFromPending(LayerKind kind, const PendingWatermarks& pending, Surface* target);

// The pending settings of the layer's kind take the layer's values.
void LoadPending(const TLayer& layer, PendingWatermarks& pending);

}  // namespace stampora
