#pragma once
// The frame panel's patterns ("pattern/*.vek"): photo-sized frames, clear in
// the middle, stretched over the whole photo by the frame layer.

#include <vector>

#include "resources/art_kit.h"

namespace stampora::art {

inline constexpr int PatternWidth = 1600;
inline constexpr int PatternHeight = 1200;

std::vector<Drawing> FramePatterns();

}  // namespace stampora::art
