/*
 * Maps a lower-case file extension to an output format and builds the write options for it.
 * OptionsForExtension looks the format up first and throws if there is none. It then sets format
 * defaults, and when a source picture is given it replaces the depth, and copies its JPEG quality
 * and colour profile.
 */
#include "platform/picture_io/write_options.h"

#include <utility>

#include "platform/picture_io/picture_error.h"

namespace stampora {

namespace {

// Only these three bit counts map to a palette or black-and-white depth. Any other count, such as
// 24 or 32, gives true colour, and BlackWhiteDithered is never chosen here.
ColourDepth DepthFor(int bitsPerPixel) {
  switch (bitsPerPixel) {
    case 1: return ColourDepth::BlackWhite;
    case 4: return ColourDepth::Colours16;
    case 8: return ColourDepth::Colours256;
    default: return ColourDepth::TrueColour;
  }
}

}  // namespace

std::optional<OutputFormat> OutputFormatForExtension(std::string_view extension) {
  static constexpr std::pair<std::string_view, OutputFormat> table[] = {
      {".jpg", OutputFormat::Jpeg},  {".jpeg", OutputFormat::Jpeg}, {".jpe", OutputFormat::Jpeg},
      {".jfif", OutputFormat::Jpeg}, {".bmp", OutputFormat::Bmp},   {".dib", OutputFormat::Bmp},
      {".tga", OutputFormat::Tga},   {".targa", OutputFormat::Tga}, {".gif", OutputFormat::Gif},
      {".tif", OutputFormat::Tiff},  {".tiff", OutputFormat::Tiff}, {".pcx", OutputFormat::Pcx},
      {".png", OutputFormat::Png},   {".ico", OutputFormat::Ico}};
  // A plain linear search with an exact, case-sensitive match: ".JPG" finds nothing and yields an
  // empty optional.
  for (const auto& [name, format] : table)
    if (name == extension) return format;
  return {};
}

WriteOptions OptionsForExtension(std::string_view extension, const Picture* source) {
  const auto format = OutputFormatForExtension(extension);
  if (!format)
    throw PictureError("Stampora cannot write \"" + std::string(extension) +
                       "\" files; choose JPEG, BMP, TGA, GIF, TIFF, PCX, PNG or ICO.");
  WriteOptions options;
  options.Format = *format;
  // This 256-colour default for GIF holds only without a source; with one, the depth is replaced
  // below by the source's, whatever the format.
  if (*format == OutputFormat::Gif) options.Depth = ColourDepth::Colours256;
  if (!source) return options;
  options.Depth = DepthFor(source->BitsPerPixel);
  // Without a stored quality the default of 80 stays.
  if (source->JpegQuality) options.JpegQuality = *source->JpegQuality;
  options.IccProfile = source->IccProfile;
  return options;
}

}  // namespace stampora
