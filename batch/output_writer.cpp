/*
 * Writes one photo's output. A GIF source written as GIF is read again so that an animation keeps
 * every frame. An animation's frames are replayed on one canvas, each is rendered through the
 * caller's renderer, and all are written together. Every other output is written as the given
 * composite with the options from the output settings.
 */
#include "batch/output_writer.h"

#include "platform/picture_io/picture_reader.h"
#include "platform/picture_io/picture_writer.h"

namespace stampora {

namespace {

std::optional<Colour> TransparentColourOf(const GifFrame& frame) {
  const auto& index = frame.Picture.TransparentIndex;
  // An absent index, or one past the palette's end, gives no transparent colour.
  if (!index || *index >= static_cast<int>(frame.Picture.Palette.size())) return std::nullopt;
  return frame.Picture.Palette[*index];
}

}  // namespace

void WriteWatermarkedAnimation(const std::string& outputPath, const GifAnimation& animation,
                               GifColourReduction reduction, const FrameRenderer& renderFrame) {
  // The canvas stays in true colour: frames with palettes of their own then
  // keep the colours of the frames drawn before them.
  Surface canvas(animation.ScreenWidth, animation.ScreenHeight);
  canvas.Fill(White);
  std::vector<AnimationFrame> frames;
  const GifFrame* previous = animation.Frames.empty() ? nullptr : &animation.Frames.front();
  bool clearToBackground = false;
  for (const GifFrame& frame : animation.Frames) {
    // Empty frames are skipped and do not count as the previous frame for disposal.
    if (frame.Picture.Width == 0 || frame.Picture.Height == 0) continue;
    // Clearing depends on the previous drawn frame's disposal: a frame marked Background is wiped
    // away before the next one draws.
    if (previous != nullptr) clearToBackground = previous->Disposal == GifDisposal::Background;
    previous = &frame;
    if (clearToBackground) canvas.Fill(White);
    DrawFrame(frame, canvas);
    frames.push_back({renderFrame(canvas), 0, 0, frame.DelayCentiseconds, frame.Disposal, TransparentColourOf(frame)});
  }
  WriteAnimatedGif(outputPath, frames, reduction);
}

void WriteOutputPicture(const Surface& composite, const OutputJob& job, const OutputSettings& settings,
                        const Picture& source, const TMyExif& photoExif, const FrameRenderer& renderFrame) {
  if (job.SourceExtension == ".gif" && job.OutputExtension == ".gif") {
    const GifAnimation animation = ReadGifAnimation(job.SourcePath);
    // A one-frame GIF ignores renderFrame and writes the composite with the GIF group's options,
    // so it gets no EXIF and no colour profile.
    if (animation.Frames.size() >= 2) {
      WriteWatermarkedAnimation(job.OutputPath, animation, settings.Animation, renderFrame);
    } else {
      WritePicture(job.OutputPath, composite, GifWriteOptions(settings));
    }
    return;
  }
  WritePicture(job.OutputPath, composite,
               OutputWriteOptions(settings, source, job.SourcePath, photoExif, job.OutputExtension));
}

}  // namespace stampora
