#pragma once
// The frame panel's textures ("Texture/"): squares that tile without a seam,
// repeated along the frame's band.

#include <vector>

#include "resources/art_kit.h"

namespace stampora::art {

inline constexpr int TextureSize = 256;

std::vector<Drawing> Textures();

}  // namespace stampora::art
