#pragma once
// The ordered list of a design's layers, which owns them. Index 0 is applied
// first (the bottom of the stack).

#include <array>
#include <memory>
#include <vector>

#include "engine/layers/layer.h"

namespace stampora {

// How many layers of each kind the list holds, indexed by LayerKind.
struct LayerCounts {
  std::array<int, LayerKindCount> ByKind{};
  int operator[](LayerKind kind) const { return ByKind[static_cast<int>(kind)]; }
};

class LayerList {
 public:
  int Count() const { return static_cast<int>(layers_.size()); }
  bool Empty() const { return layers_.empty(); }
  TLayer& operator[](int index) const { return *layers_.at(index); }

  // Appends the layer at the end and returns it.
  TLayer& Append(std::unique_ptr<TLayer> layer);
  // Frees the layer at index and removes it.
  void Delete(int index);
  // Moves the layer at from to index to, shifting those between.
  void Move(int from, int to);
  // Frees every layer.
  void Clear() { layers_.clear(); }

  LayerCounts Counts() const;

  auto begin() const { return layers_.begin(); }
  auto end() const { return layers_.end(); }

 private:
  std::vector<std::unique_ptr<TLayer>> layers_;
};

}  // namespace stampora
