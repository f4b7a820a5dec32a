#pragma once
// Writing pictures: every format with its options, and animated GIFs. Every
// write goes through WriteFileAtomically, so a failed write leaves the target
// as it was. Errors are PictureError naming the file.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/surface.h"
#include "platform/picture_io/gif_animation.h"
#include "platform/picture_io/write_options.h"

namespace stampora {

// The file's bytes; `path` only names the file in messages.
std::vector<std::uint8_t> EncodePicture(const Surface& picture, const WriteOptions& options,
                                        const std::string& path = "picture");

void WritePicture(const std::string& path, const Surface& picture, const WriteOptions& options);

// Written in the format its extension names (see OptionsForExtension).
void WritePictureByExtension(const std::string& path, const Surface& picture, const Picture* source = nullptr);

// How the frames of an animated GIF get their 256 colours: an adaptive
// palette per frame; an adaptive palette that keeps the twenty Windows system
// colours; or the 216-colour web palette with Floyd-Steinberg dithering. The
// first two do not dither.
enum class GifColourReduction { AdaptivePalette, OptimizePalette, ColorJitter };

struct AnimationFrame {
  Surface Picture;
  int Left = 0;
  int Top = 0;
  int DelayCentiseconds = 0;
  GifDisposal Disposal = GifDisposal::Unspecified;
  std::optional<Colour> TransparentColour;  // its pixels are left out
};

// A looping GIF of the frames (loop count 0 loops for ever), each reduced to
// a palette as chosen; the screen is just large enough for all of them.
void WriteAnimatedGif(const std::string& path, const std::vector<AnimationFrame>& frames,
                      GifColourReduction reduction, int loopCount = 0);

// A GIF of frames that are palette pictures already, kept exactly.
void WriteGifAnimation(const std::string& path, const GifAnimation& animation);

}  // namespace stampora
