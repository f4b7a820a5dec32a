/*
 * Binds a layer to the picture, scale and host of one render; Host throws logic_error if a layer
 * asks for its host before that binding.
 */
#include "engine/layers/layer.h"

#include <stdexcept>

namespace stampora {

void TLayer::SetTarget(Surface& target, bool fast, double scaleX, double scaleY, RenderHost& host) {
  Target = &target;
  FastMode = fast ? 1 : 0;
  ScaleX = scaleX;
  ScaleY = scaleY;
  host_ = &host;
}

RenderHost& TLayer::Host() const {
  if (host_ == nullptr) throw std::logic_error("a layer was rendered before SetTarget");
  return *host_;
}

}  // namespace stampora
