/*
 * Keeps the owned layers in order. Append rejects a null layer, and Delete and Move throw
 * out_of_range outside 0..Count()-1, leaving the list as it was.
 */
#include "engine/layers/layer_list.h"

#include <stdexcept>

namespace stampora {

TLayer& LayerList::Append(std::unique_ptr<TLayer> layer) {
  if (!layer) throw std::invalid_argument("LayerList::Append needs a layer");
  layers_.push_back(std::move(layer));
  return *layers_.back();
}

void LayerList::Delete(int index) {
  if (index < 0 || index >= Count()) throw std::out_of_range("no layer at that index");
  layers_.erase(layers_.begin() + index);
}

void LayerList::Move(int from, int to) {
  if (from < 0 || from >= Count() || to < 0 || to >= Count()) throw std::out_of_range("no layer at that index");
  // to counts after the removal: moving 0 to 2 in A, B, C gives B, C, A.
  auto layer = std::move(layers_[from]);
  layers_.erase(layers_.begin() + from);
  layers_.insert(layers_.begin() + to, std::move(layer));
}

LayerCounts LayerList::Counts() const {
  LayerCounts counts;
  for (const auto& layer : layers_) ++counts.ByKind[static_cast<int>(layer->Kind)];
  return counts;
}

}  // namespace stampora
