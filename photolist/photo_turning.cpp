#include "photolist/photo_turning.h"

#include <optional>

#include "platform/paths/path_parts.h"
#include "platform/picture_io/atomic_file.h"
#include "platform/picture_io/exif/exif_metadata.h"
#include "platform/picture_io/magick_codec.h"
#include "platform/picture_io/picture_error.h"
#include "platform/picture_io/picture_reader.h"
#include "platform/picture_io/picture_writer.h"

namespace stampora {
namespace {

constexpr int LargestIconSide = 256;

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

// Whether the file carries EXIF values beyond the pixel size every picture has.
bool HasExif(const std::string& path) {
  TMyExif record = ReadExifRecord(path);
  record.PixelXDimension = 0;
  record.PixelYDimension = 0;
  return !(record == TMyExif{});
}

OutputFormat WritableFormat(const std::string& path) {
  const std::string extension = LowerExtension(path);
  const std::optional<OutputFormat> format = OutputFormatForExtension(extension);
  if (!format)
    throw PictureError::Writing(path, "Stampora cannot write \"" + extension + "\" files, so it cannot change them.");
  return *format;
}

void WriteWithAlpha(const std::string& path, const Picture& photo, PictureFormat format) {
  std::vector<std::uint8_t> bytes;
  try {
    bytes =
        MagickEncode(photo.Colour, photo.Alpha, {format, MagickCompression::None, TiffJpegQuality, photo.IccProfile});
  } catch (const PictureError& error) {
    throw PictureError::Writing(path, error.what());
  }
  WriteFileAtomically(path, bytes);
}

}  // namespace

void WritePhotoBack(const std::string& path, const Picture& photo) {
  const OutputFormat format = WritableFormat(path);
  const std::optional<PictureFormat> alphaFormat = AlphaFormatOf(format);
  if (photo.HasAlpha() && alphaFormat && (format != OutputFormat::Ico || FitsIcon(photo)))
    return WriteWithAlpha(path, photo, *alphaFormat);

  WriteOptions options = OptionsForExtension(LowerExtension(path), &photo);
  if (format == OutputFormat::Jpeg && HasExif(path)) options.Exif.SourcePath = path;
  WritePicture(path, photo.HasAlpha() ? FlattenOnto(photo, Black) : photo.Colour, options);
}

void TurnGifFile(const std::string& path, TurnCommand command) {
  WriteGifAnimation(path, Transformed(ReadGifAnimation(path), ForCommand(command)));
}

}  // namespace stampora
