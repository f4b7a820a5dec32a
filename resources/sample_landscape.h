#pragma once
// A painted landscape that stands in for a photo on the contact sheet: a
// sky, hazy ridges, a lake and pines, the same on every build.

#include "engine/surface.h"

namespace stampora::art {

Surface PaintLandscape(int width, int height);

}  // namespace stampora::art
