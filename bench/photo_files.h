#pragma once
// What the codec benchmarks share: a photo made in code (smooth light, fine
// texture and sensor noise, so that an encoder or a quantiser has as much to
// do as with a real one; the same picture every run) and where their files go.

#include <string>

#include "engine/surface.h"

namespace stampora::bench {

Surface PhotoLike(int width, int height);

// A path in the system's temporary folder, "stampora-bench-" + name.
std::string ScratchPath(const std::string& name);

}  // namespace stampora::bench
