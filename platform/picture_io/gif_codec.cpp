#include "platform/picture_io/gif_codec.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/picture_io/picture_error.h"

namespace stampora {

namespace {

constexpr int MaxSide = 0xFFFF;
constexpr int ColourResolution = 8;  // bits per primary of the palette's colours

int Append(GifFileType* gif, const GifByteType* data, int length) {
  auto& bytes = *static_cast<std::vector<std::uint8_t>*>(gif->UserData);
  bytes.insert(bytes.end(), data, data + length);
  return length;
}

// Closes the file, writing its trailer, unless it was closed already.
struct CloseGif {
  void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};
using GifFile = std::unique_ptr<GifFileType, CloseGif>;

struct FreeColourMap {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColourMap = std::unique_ptr<ColorMapObject, FreeColourMap>;

[[noreturn]] void Fail(int error) {
  throw PictureError(std::string("the GIF encoder failed (") + GifErrorString(error) + ").");
}

void Check(GifFileType* gif, int result) {
  if (result == GIF_ERROR) Fail(gif->Error);
}

ColourMap ColourMapOf(const std::vector<Colour>& palette) {
  int size = 2;
  while (size < static_cast<int>(palette.size())) size *= 2;
  std::vector<GifColorType> colours(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
  std::transform(palette.begin(), palette.end(), colours.begin(), [](Colour colour) {
    return GifColorType{static_cast<GifByteType>(RedOf(colour)), static_cast<GifByteType>(GreenOf(colour)),
                        static_cast<GifByteType>(BlueOf(colour))};
  });
  ColourMap map(GifMakeMapObject(size, colours.data()));
  if (!map) Fail(E_GIF_ERR_NOT_ENOUGH_MEM);
  return map;
}

// The NETSCAPE2.0 application extension that viewers read the loop count
// from. It counts the plays after the first, 0 for ever; one play needs none.
void PutLoopCount(GifFileType* gif, int plays) {
  if (plays == 1) return;
  const auto repeats = static_cast<unsigned>(plays <= 0 ? 0 : std::min(plays - 1, 0xFFFF));
  const GifByteType loop[3] = {1, static_cast<GifByteType>(repeats & 0xFF), static_cast<GifByteType>(repeats >> 8)};
  Check(gif, EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE));
  Check(gif, EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0"));
  Check(gif, EGifPutExtensionBlock(gif, sizeof loop, loop));
  Check(gif, EGifPutExtensionTrailer(gif));
}

void PutControl(GifFileType* gif, const GifFrame& frame) {
  const GraphicsControlBlock control{static_cast<int>(frame.Disposal), false,
                                     std::clamp(frame.DelayCentiseconds, 0, 0xFFFF),
                                     frame.Picture.TransparentIndex.value_or(NO_TRANSPARENT_COLOR)};
  if (control.DisposalMode == DISPOSAL_UNSPECIFIED && control.DelayTime == 0 &&
      control.TransparentColor == NO_TRANSPARENT_COLOR)
    return;
  GifByteType extension[4];
  const auto length = static_cast<int>(EGifGCBToExtension(&control, extension));
  Check(gif, EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, length, extension));
}

void PutFrame(GifFileType* gif, const GifFrame& frame, const std::vector<Colour>& globalPalette) {
  const IndexedPicture& picture = frame.Picture;
  RequireEncodable(picture);
  if (frame.Left < 0 || frame.Top < 0 || frame.Left + picture.Width > MaxSide || frame.Top + picture.Height > MaxSide)
    throw PictureError("a GIF frame lies outside the 65535 x 65535 pixels a GIF can hold.");
  PutControl(gif, frame);
  const ColourMap local = picture.Palette == globalPalette ? nullptr : ColourMapOf(picture.Palette);
  // giflib drops, without freeing, the local palette of the frame before when this one has none.
  if (!local && gif->Image.ColorMap) {
    GifFreeMapObject(gif->Image.ColorMap);
    gif->Image.ColorMap = nullptr;
  }
  Check(gif, EGifPutImageDesc(gif, frame.Left, frame.Top, picture.Width, picture.Height, false, local.get()));
  // giflib masks the positions it is given in place, so it gets a copy of each row.
  std::vector<GifPixelType> row(static_cast<std::size_t>(picture.Width));
  for (int y = 0; y < picture.Height; ++y) {
    const std::uint8_t* indices = picture.Indices.data() + static_cast<std::size_t>(y) * picture.Width;
    std::copy(indices, indices + picture.Width, row.begin());
    Check(gif, EGifPutLine(gif, row.data(), picture.Width));
  }
}

}  // namespace

std::vector<std::uint8_t> EncodeGif(const GifAnimation& animation) {
  if (animation.Frames.empty()) throw PictureError("an animation without frames cannot be written.");
  if (animation.ScreenWidth < 1 || animation.ScreenHeight < 1 || animation.ScreenWidth > MaxSide ||
      animation.ScreenHeight > MaxSide)
    throw PictureError("a GIF is 1 to 65535 pixels a side.");
  // Room for a byte per pixel of the first frame, about what LZW makes of a
  // dithered photo, so that a still picture's file is not copied over and
  // over as it grows; an animation grows from there.
  std::vector<std::uint8_t> bytes;
  bytes.reserve(animation.Frames.front().Picture.Indices.size() + 1024);
  int error = 0;
  GifFile gif(EGifOpen(&bytes, Append, &error));
  if (!gif) Fail(error);
  EGifSetGifVersion(gif.get(), true);
  const std::vector<Colour>& globalPalette = animation.Frames.front().Picture.Palette;
  const ColourMap global = ColourMapOf(globalPalette);
  Check(gif.get(), EGifPutScreenDesc(gif.get(), animation.ScreenWidth, animation.ScreenHeight, ColourResolution, 0,
                                     global.get()));
  if (animation.Frames.size() > 1) PutLoopCount(gif.get(), animation.LoopCount);
  for (const GifFrame& frame : animation.Frames) PutFrame(gif.get(), frame, globalPalette);
  if (EGifCloseFile(gif.release(), &error) == GIF_ERROR) Fail(error);
  return bytes;
}

}  // namespace stampora
