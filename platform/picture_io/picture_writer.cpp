/*
 * Encodes a surface to bytes in the chosen output format and writes files. EncodePicture sends
 * JPEG, GIF and ICO to encoders of their own, and the other formats to ImageMagick in true colour
 * or to palette encoders once the colours are reduced. Reduced and PadPalette set the palette size
 * a colour depth asks for, keeping room for a transparent colour. Writing wraps all work so that
 * errors name the file. The file writers encode in full before handing the bytes to
 * WriteFileAtomically, so a failed encode stops before the file is touched.
 */
#include "platform/picture_io/picture_writer.h"

#include <algorithm>
#include <new>

#include "platform/paths/path_parts.h"
#include "platform/picture_io/adaptive_palette.h"
#include "platform/picture_io/atomic_file.h"
#include "platform/picture_io/colour_reduction.h"
#include "platform/picture_io/exif_embedding.h"
#include "platform/picture_io/gif_codec.h"
#include "platform/picture_io/jpeg_codec.h"
#include "platform/picture_io/magick_codec.h"
#include "platform/picture_io/palette_bmp.h"
#include "platform/picture_io/palette_icon.h"
#include "platform/picture_io/palette_pcx.h"
#include "platform/picture_io/palette_targa.h"
#include "platform/picture_io/picture_error.h"
#include "platform/picture_io/png_codec.h"
#include "platform/picture_io/tiff_codec.h"

namespace stampora {

namespace {

// Both the size check on requested icon sizes and the check on the final icon use this value.
constexpr int MaxIconSize = 256;

bool IsBlackWhite(ColourDepth depth) {
  return depth == ColourDepth::BlackWhite || depth == ColourDepth::BlackWhiteDithered;
}

// True colour and any other depth fall to 256 here; callers reach this only for depths that are
// reduced.
int PaletteSizeFor(ColourDepth depth) {
  switch (depth) {
    case ColourDepth::BlackWhite:
    case ColourDepth::BlackWhiteDithered: return 2;
    case ColourDepth::Colours16: return 16;
    default: return 256;
  }
}

// The picture in a palette of the depth's size. With a transparent colour an
// adaptive palette keeps one entry free for it, so the file stays as deep as
// asked; black and white then needs a third entry and a second bit.
IndexedPicture Reduced(const Surface& picture, ColourDepth depth, std::optional<Colour> transparent) {
  IndexedPicture reduced;
  switch (depth) {
    case ColourDepth::BlackWhite: reduced = BlackWhiteNearest(picture); break;
    case ColourDepth::BlackWhiteDithered: reduced = BlackWhiteStucki(picture); break;
    // One entry is kept back for the transparent colour: Colours16 with one asks for 15 colours
    // and Colours256 for 255.
    default: reduced = QuantizeAdaptive(picture, PaletteSizeFor(depth) - (transparent ? 1 : 0), true); break;
  }
  if (transparent) MarkTransparent(reduced, picture, *transparent);
  return reduced;
}

// Fills the palette up to the depth's size with black, so that the file has
// exactly that many bits per pixel whatever the picture's colour count.
void PadPalette(IndexedPicture& picture, ColourDepth depth) {
  const auto size = static_cast<std::size_t>(PaletteSizeFor(depth));
  // Resizing only ever grows the palette; a palette already of that size or larger stays as it is.
  if (picture.Palette.size() < size) picture.Palette.resize(size, Black);
}

PictureFormat MagickFormatOf(OutputFormat format) {
  switch (format) {
    case OutputFormat::Bmp: return PictureFormat::Bmp;
    case OutputFormat::Tga: return PictureFormat::Tga;
    case OutputFormat::Tiff: return PictureFormat::Tiff;
    case OutputFormat::Pcx: return PictureFormat::Pcx;
    case OutputFormat::Png: return PictureFormat::Png;
    case OutputFormat::Ico: return PictureFormat::Ico;
    case OutputFormat::Gif: return PictureFormat::Gif;
    case OutputFormat::Jpeg: return PictureFormat::Jpeg;
  }
  // Reached only by a value outside the enum's listed cases.
  return PictureFormat::Png;
}

MagickCompression CompressionOf(const WriteOptions& options) {
  // Targa and TIFF are the only formats given a compression; TIFF's setting is mapped one to one
  // below.
  if (options.Format == OutputFormat::Tga) return options.RunLength ? MagickCompression::RunLength : MagickCompression::None;
  if (options.Format != OutputFormat::Tiff) return MagickCompression::None;
  switch (options.Compression) {
    case TiffCompression::Lzw: return MagickCompression::Lzw;
    case TiffCompression::Jpeg: return MagickCompression::Jpeg;
    case TiffCompression::Zip: return MagickCompression::Zip;
    case TiffCompression::None: break;
  }
  return MagickCompression::None;
}

std::vector<std::uint8_t> EncodeJpegOutput(const Surface& picture, const WriteOptions& options) {
  // The EXIF segment starts empty and is filled only when the options ask for EXIF.
  JpegEncoding encoding{options.JpegQuality, options.JpegRgb, options.IccProfile, {}};
  if (options.Exif.Wanted()) encoding.ExifSegment = ExifSegmentFor(options.Exif, picture);
  return EncodeJpeg(picture, encoding);
}

GifAnimation SingleFrame(IndexedPicture picture) {
  GifAnimation animation;
  animation.ScreenWidth = picture.Width;
  animation.ScreenHeight = picture.Height;
  // The single frame sits at the origin and fills the screen, with no delay and no disposal set.
  animation.Frames.push_back({0, 0, std::move(picture), GifDisposal::Unspecified, 0});
  return animation;
}

std::vector<std::uint8_t> EncodeGifOutput(const Surface& picture, const WriteOptions& options) {
  // GIF holds at most 256 colours, so true colour is written as 256 colours.
  const ColourDepth depth = options.Depth == ColourDepth::TrueColour ? ColourDepth::Colours256 : options.Depth;
  return EncodeGif(SingleFrame(Reduced(picture, depth, options.TransparentColour)));
}

Surface IconSized(const Surface& picture, std::optional<int> size) {
  // Without a size the picture keeps its own dimensions and must then already fit the icon limit.
  if (!size) return picture;
  Surface icon(*size, *size);
  SmoothResize(picture, icon);
  return icon;
}

std::vector<std::uint8_t> EncodeIcon(const Surface& picture, const WriteOptions& options) {
  // An asked size outside 1 to 256 is refused before any resizing work is done.
  if (options.IconSize && (*options.IconSize < 1 || *options.IconSize > MaxIconSize))
    throw PictureError("an icon is 1 to 256 pixels wide, not " + std::to_string(*options.IconSize) + ".");
  const Surface icon = IconSized(picture, options.IconSize);
  // For example, a 300 x 200 picture with no icon size chosen is refused here.
  if (icon.Width() > MaxIconSize || icon.Height() > MaxIconSize)
    throw PictureError("an icon is at most 256 x 256 pixels; choose an icon size.");
  if (options.Depth != ColourDepth::TrueColour) {
    IndexedPicture reduced = Reduced(icon, options.Depth, options.TransparentColour);
    PadPalette(reduced, options.Depth);
    return EncodePaletteIcon(reduced);
  }
  // Every pixel starts opaque; only exact matches of the transparent colour become 0.
  std::vector<std::uint8_t> alpha(static_cast<std::size_t>(icon.Width()) * icon.Height(), 255);
  if (options.TransparentColour) {
    for (int y = 0; y < icon.Height(); ++y)
      for (int x = 0; x < icon.Width(); ++x)
        if (icon.PixelAt(x, y) == *options.TransparentColour) alpha[static_cast<std::size_t>(y) * icon.Width() + x] = 0;
  }
  // True-colour icons go through ImageMagick with the alpha plane built above.
  return MagickEncode(icon, alpha, {PictureFormat::Ico, MagickCompression::None, 0, {}});
}

// BMP, Targa, TIFF, PCX and PNG in a palette, each written from the palette
// positions by an encoder of its own.
std::vector<std::uint8_t> EncodeReduced(IndexedPicture reduced, const WriteOptions& options) {
  // PNG needs no padding, since it lists only the colours in use.
  if (options.Format == OutputFormat::Png) {
    // A PNG lists just the colours it uses, in 8 bits whatever their count.
    DropUnusedColours(reduced);
    return EncodePalettePng(reduced, options.IccProfile);
  }
  PadPalette(reduced, options.Depth);
  const bool blackWhite = IsBlackWhite(options.Depth);
  switch (options.Format) {
    case OutputFormat::Tga:
      // Black and white is written as grey pixels, the rest as palette indices.
      return EncodePaletteTarga(reduced, blackWhite ? TargaPixels::Grey : TargaPixels::Palette, options.RunLength);
    case OutputFormat::Tiff: return EncodePaletteTiff(reduced, {options.Compression, blackWhite, options.IccProfile});
    case OutputFormat::Pcx: return EncodePalettePcx(reduced);
    default: return EncodePaletteBmp(reduced);
  }
}

// BMP, Targa, TIFF, PCX and PNG.
std::vector<std::uint8_t> EncodeOther(const Surface& picture, const WriteOptions& options) {
  // No transparent colour is passed, so these formats get a full palette without a transparent
  // entry.
  if (options.Depth != ColourDepth::TrueColour) return EncodeReduced(Reduced(picture, options.Depth, {}), options);
  return MagickEncode(picture, {},
                      {MagickFormatOf(options.Format), CompressionOf(options), TiffJpegQuality, options.IccProfile});
}

// Runs an encoder, naming the file in any error it raises.
template <class Encoder>
auto Writing(const std::string& path, Encoder&& encode) -> decltype(encode()) {
  // Same translation as the reader's, with writing wording and the encoder's memory in the
  // message.
  try {
    return encode();
  } catch (const PictureError& error) {
    throw PictureError::Writing(path, error.what());
  } catch (const SurfaceTooLarge&) {
    throw PictureError::Writing(path, "the picture is larger than Stampora can hold.");
  } catch (const std::bad_alloc&) {
    throw PictureError::Writing(path, "there is not enough memory to encode the picture.");
  }
}

IndexedPicture ReducedFrame(const AnimationFrame& frame, GifColourReduction reduction) {
  const std::optional<Colour> transparent = frame.TransparentColour;
  // A transparent colour takes one of GIF's 256 palette entries, leaving 255 for the frame.
  const int colours = transparent ? 255 : 256;
  IndexedPicture reduced;
  switch (reduction) {
    case GifColourReduction::AdaptivePalette: reduced = QuantizeAdaptive(frame.Picture, colours, false); break;
    case GifColourReduction::OptimizePalette:
      // The same adaptive quantizer, given WindowsSystemPalette as an extra argument.
      reduced = QuantizeAdaptive(frame.Picture, colours, false, WindowsSystemPalette());
      break;
    // Each branch sets reduced, so the switch must cover every GifColourReduction value.
    case GifColourReduction::ColorJitter: reduced = RemapToPalette(frame.Picture, WebSafePalette(), true); break;
  }
  if (transparent) MarkTransparent(reduced, frame.Picture, *transparent);
  return reduced;
}

}  // namespace

// The path is used only to name the file in errors; nothing is written here.
std::vector<std::uint8_t> EncodePicture(const Surface& picture, const WriteOptions& options, const std::string& path) {
  return Writing(path, [&] {
    // Checked inside Writing so that the message names the file.
    if (picture.Empty()) throw PictureError("an empty picture cannot be written.");
    switch (options.Format) {
      case OutputFormat::Jpeg: return EncodeJpegOutput(picture, options);
      case OutputFormat::Gif: return EncodeGifOutput(picture, options);
      case OutputFormat::Ico: return EncodeIcon(picture, options);
      default: return EncodeOther(picture, options);
    }
  });
}

void WritePicture(const std::string& path, const Surface& picture, const WriteOptions& options) {
  // The argument is evaluated first, so an encoding error is thrown before WriteFileAtomically
  // runs.
  WriteFileAtomically(path, EncodePicture(picture, options, path));
}

void WritePictureByExtension(const std::string& path, const Surface& picture, const Picture* source) {
  // Options are derived inside Writing, so an extension the function cannot handle gives an error
  // naming the file.
  const WriteOptions options = Writing(path, [&] { return OptionsForExtension(LowerExtension(path), source); });
  WritePicture(path, picture, options);
}

void WriteAnimatedGif(const std::string& path, const std::vector<AnimationFrame>& frames,
                      GifColourReduction reduction, int loopCount) {
  const auto bytes = Writing(path, [&] {
    if (frames.empty()) throw PictureError("an animation without frames cannot be written.");
    GifAnimation animation;
    animation.LoopCount = loopCount;
    for (const AnimationFrame& frame : frames) {
      // Empty frames are skipped and count toward neither the screen size nor the frame list.
      if (frame.Picture.Empty()) continue;
      // The screen is the union of frame extents: a frame at Left 10 that is 50 wide makes the
      // screen at least 60 wide.
      animation.ScreenWidth = std::max(animation.ScreenWidth, frame.Left + frame.Picture.Width());
      animation.ScreenHeight = std::max(animation.ScreenHeight, frame.Top + frame.Picture.Height());
      animation.Frames.push_back(
          {frame.Left, frame.Top, ReducedFrame(frame, reduction), frame.Disposal, frame.DelayCentiseconds});
    }
    return EncodeGif(animation);
  });
  WriteFileAtomically(path, bytes);
}

void WriteGifAnimation(const std::string& path, const GifAnimation& animation) {
  // The animation is encoded as given, with no colour reduction.
  WriteFileAtomically(path, Writing(path, [&] { return EncodeGif(animation); }));
}

}  // namespace stampora
