#include "photolist/photo_turning.h"

#include <optional>
#include <string_view>

#include "platform/paths/path_parts.h"
#include "platform/picture_io/atomic_file.h"
#include "platform/picture_io/cursor_file.h"
#include "platform/picture_io/exif_embedding.h"
#include "platform/picture_io/file_bytes.h"
#include "platform/picture_io/jpeg_transform.h"
#include "platform/picture_io/magick_codec.h"
#include "platform/picture_io/picture_error.h"
#include "platform/picture_io/picture_reader.h"
#include "platform/picture_io/picture_writer.h"

namespace stampora {
namespace {

constexpr int LargestIconSide = 256;

// Formats Stampora reads and writes back only when a photo of that kind is
// turned, through ImageMagick as they are.
struct KeptFormat {
  std::string_view Extension;
  PictureFormat Format;
  bool HoldsAlpha;
};

constexpr KeptFormat KeptFormats[] = {
    {".jp2", PictureFormat::Jp2, true},    {".psd", PictureFormat::Psd, true}, {".pxm", PictureFormat::Pnm, false},
    {".wbmp", PictureFormat::Wbmp, false}, {".cur", PictureFormat::Cur, true},
};

std::optional<KeptFormat> KeptFormatOf(std::string_view extension) {
  for (const KeptFormat& kept : KeptFormats)
    if (kept.Extension == extension) return kept;
  return std::nullopt;
}

// Runs an encoder whose errors give the reason only, naming the file.
template <class Encoder>
std::vector<std::uint8_t> NamingTheFile(const std::string& path, Encoder&& encode) {
  try {
    return encode();
  } catch (const PictureError& error) {
    throw PictureError::Writing(path, error.what());
  }
}

// The formats whose files hold a picture's transparency.
std::optional<PictureFormat> AlphaFormatOf(OutputFormat format) {
  switch (format) {
    case OutputFormat::Png: return PictureFormat::Png;
    case OutputFormat::Tiff: return PictureFormat::Tiff;
    case OutputFormat::Tga: return PictureFormat::Tga;
    case OutputFormat::Ico: return PictureFormat::Ico;
    default: return std::nullopt;
  }
}

bool FitsIcon(const Picture& photo) { return photo.Width() <= LargestIconSide && photo.Height() <= LargestIconSide; }

OutputFormat WritableFormat(const std::string& path) {
  const std::string extension = LowerExtension(path);
  const std::optional<OutputFormat> format = OutputFormatForExtension(extension);
  if (!format)
    throw PictureError::Writing(path, "Stampora cannot write \"" + extension + "\" files, so it cannot change them.");
  return *format;
}

std::vector<std::uint8_t> EncodedWithAlpha(const Picture& photo, PictureFormat format) {
  return MagickEncode(photo.Colour, photo.Alpha, {format, MagickCompression::None, TiffJpegQuality, photo.IccProfile});
}

// The formats the batch run writes too, with the options the photo was read with.
std::vector<std::uint8_t> EncodedAsWritten(const std::string& path, const Picture& photo) {
  const OutputFormat format = WritableFormat(path);
  const std::optional<PictureFormat> alphaFormat = AlphaFormatOf(format);
  if (photo.HasAlpha() && alphaFormat && (format != OutputFormat::Ico || FitsIcon(photo)))
    return NamingTheFile(path, [&] { return EncodedWithAlpha(photo, *alphaFormat); });
  const WriteOptions options = OptionsForExtension(LowerExtension(path), &photo);
  return EncodePicture(photo.HasAlpha() ? FlattenOnto(photo, Black) : photo.Colour, options, path);
}

// Where the pixel that clicks lands once the cursor is turned.
CursorHotspot TurnedHotspot(const std::string& path, const Picture& shown, TurnCommand command) {
  const CursorHotspot before = LargestImageHotspot(ReadFileBytes(path));
  const PlacedRect after =
      Transformed(PlacedRect{before.X, before.Y, 1, 1}, shown.Width(), shown.Height(), ForCommand(command));
  return {after.Left, after.Top};
}

// Cursors are written as icons of 32-bit colour, their mask kept as alpha,
// and then marked as cursors again.
std::vector<std::uint8_t> EncodedKept(const std::string& path, const Picture& shown, const Picture& turned,
                                      const KeptFormat& kept, TurnCommand command) {
  if (kept.Format != PictureFormat::Cur) {
    if (kept.HoldsAlpha || !turned.HasAlpha()) return EncodedWithAlpha(turned, kept.Format);
    Picture flat = turned;
    flat.Colour = FlattenOnto(turned, Black);
    flat.Alpha.clear();
    return EncodedWithAlpha(flat, kept.Format);
  }
  Picture icon = turned;
  if (!icon.HasAlpha()) icon.Alpha.assign(static_cast<std::size_t>(icon.Width()) * icon.Height(), 255);
  return IconAsCursor(EncodedWithAlpha(icon, PictureFormat::Ico), TurnedHotspot(path, shown, command));
}

// A JPEG stays one and keeps everything the file holds besides its pixels;
// a file in another format that merely carries a JPEG extension is written
// as a JPEG as before.
bool TurnsOnCoefficients(const std::string& path, const Picture& shown) {
  return shown.Format == PictureFormat::Jpeg && OutputFormatForExtension(LowerExtension(path)) == OutputFormat::Jpeg;
}

std::vector<std::uint8_t> EncodedJpeg(const std::string& path, const Picture& turned, TurnCommand command) {
  ExifRequest exif;
  exif.SourcePath = path;
  return TransformJpeg(ReadFileBytes(path), ForCommand(command), ExifSegmentFor(exif, turned.Colour));
}

}  // namespace

Picture TurnPhotoFile(const std::string& path, const Picture& shown, TurnCommand command) {
  Picture turned = shown;
  Transform(turned, ForCommand(command));
  std::vector<std::uint8_t> bytes;
  if (TurnsOnCoefficients(path, shown))
    bytes = NamingTheFile(path, [&] { return EncodedJpeg(path, turned, command); });
  else if (const std::optional<KeptFormat> kept = KeptFormatOf(LowerExtension(path)))
    bytes = NamingTheFile(path, [&] { return EncodedKept(path, shown, turned, *kept, command); });
  else
    bytes = EncodedAsWritten(path, turned);
  WriteFileAtomically(path, bytes);
  return turned;
}

void TurnGifFile(const std::string& path, TurnCommand command) {
  WriteGifAnimation(path, Transformed(ReadGifAnimation(path), ForCommand(command)));
}

}  // namespace stampora
