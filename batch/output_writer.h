#pragma once
// Writes one photo's watermarked picture in the chosen format; a GIF photo of
// several frames written as GIF becomes a looping animation with every frame
// watermarked.

#include <functional>
#include <string>

#include "batch/output_settings.h"
#include "platform/picture_io/gif_animation.h"

namespace stampora {

// One photo on its way out. Extensions are lower case with the dot.
struct OutputJob {
  std::string SourcePath;
  std::string OutputPath;
  std::string SourceExtension;
  std::string OutputExtension;
};

// Renders a picture through the design, for the frames of an animation.
using FrameRenderer = std::function<Surface(const Surface& frame)>;

// Writes the composite of the photo (or, for an animated GIF, every frame
// through renderFrame). Throws PictureError when reading the GIF again or
// writing fails; the target is then left as it was.
void WriteOutputPicture(const Surface& composite, const OutputJob& job, const OutputSettings& settings,
                        const Picture& source, const TMyExif& photoExif, const FrameRenderer& renderFrame);

// Recomposes each frame of the animation on a canvas of its screen size
// (disposal to background clears the canvas to white), renders it through the
// design and writes a looping GIF with each frame's delay and disposal.
void WriteWatermarkedAnimation(const std::string& outputPath, const GifAnimation& animation,
                               GifColourReduction reduction, const FrameRenderer& renderFrame);

}  // namespace stampora
