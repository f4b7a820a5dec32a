#pragma once
// Separable two-pass resampling with precomputed weights: every output pixel
// is a weighted sum of the source pixels under a kernel, taken along one axis
// and then along the other. When shrinking, the kernel widens by the shrink
// factor so that every source pixel contributes.

#include "engine/surface.h"

namespace stampora {

enum class ResampleKernel {
  Lanczos3,  // windowed sinc of radius 3: sharp, with slight ringing at edges
  Box,       // radius 0.5: nearest pixel when enlarging, the covered pixels' mean when shrinking
};

// Resamples the whole source into the whole destination, which keeps its
// size (and its memory); an empty destination or source is left alone.
void Resample(const Surface& source, Surface& destination, ResampleKernel kernel);

// A new width × height surface holding the whole source resampled; empty when
// either size is below 1 or the source is empty.
Surface Resampled(const Surface& source, int width, int height, ResampleKernel kernel);

}  // namespace stampora
