/*
 * Maps the output settings window's choices to the writer's options for each photo. A format index
 * either picks a fixed format with its own group of settings or keeps the photo's format by its
 * extension; that happens at 0 or outside the list. JPEG outputs also get an EXIF request, and
 * every output carries the source's colour profile.
 */
#include "batch/output_settings.h"

#include <array>

namespace stampora {

namespace {

// Indexed by OutputFormatIndex; entry 0 is Keep Original Format, so its extension is empty.
constexpr std::array<const char*, 9> Extensions = {"", "jpg", "bmp", "tga", "gif", "tif", "pcx", "png", "ico"};

WriteOptions ForFormat(OutputFormat format, ColourDepth depth) {
  WriteOptions options;
  options.Format = format;
  options.Depth = depth;
  return options;
}

// Reached only for a chosen format; the default branch returns plain options for any index it does
// not list.
WriteOptions ChosenFormatOptions(const OutputSettings& s) {
  switch (static_cast<OutputFormatIndex>(s.FormatIndex)) {
    case OutputFormatIndex::Jpeg: {
      WriteOptions options = ForFormat(OutputFormat::Jpeg, ColourDepth::TrueColour);
      options.JpegQuality = s.JpegQuality;
      options.JpegRgb = true;
      return options;
    }
    case OutputFormatIndex::Bmp: return ForFormat(OutputFormat::Bmp, s.BmpDepth);
    case OutputFormatIndex::Tga: {
      WriteOptions options = ForFormat(OutputFormat::Tga, s.TgaDepth);
      options.RunLength = s.TgaCompression;
      return options;
    }
    case OutputFormatIndex::Gif: return GifWriteOptions(s);
    case OutputFormatIndex::Tiff: {
      WriteOptions options = ForFormat(OutputFormat::Tiff, s.TiffDepth);
      options.Compression = s.TiffCompressionKind;
      return options;
    }
    // PCX and PNG take no depth setting and are always written at 256 colours.
    case OutputFormatIndex::Pcx: return ForFormat(OutputFormat::Pcx, ColourDepth::Colours256);
    case OutputFormatIndex::Png: return ForFormat(OutputFormat::Png, ColourDepth::Colours256);
    case OutputFormatIndex::Ico: {
      WriteOptions options = ForFormat(OutputFormat::Ico, s.IcoDepth);
      options.IconSize = s.IcoSize;
      if (s.IcoTransparent) options.TransparentColour = s.IcoTransparentColour;
      return options;
    }
    default: return {};
  }
}

// "Keep Original Format", or an index outside the list, which keeps it too.
bool KeepsOriginalFormat(const OutputSettings& settings) {
  // Index 0, an index of 9 or more, and any negative index all count as keeping the original,
  // which matches OutputExtension's empty text for them.
  return settings.FormatIndex == static_cast<int>(OutputFormatIndex::KeepOriginal) ||
         Extensions.size() <= static_cast<std::size_t>(settings.FormatIndex) || settings.FormatIndex < 0;
}

}  // namespace

std::string OutputExtension(int formatIndex) {
  return formatIndex >= 0 && formatIndex < static_cast<int>(Extensions.size()) ? Extensions[formatIndex] : "";
}

ExifRequest ExifFor(const TMyExif& photoExif, const std::string& sourcePath, bool addTags) {
  ExifRequest exif;
  exif.SourcePath = sourcePath;  // the photo's own EXIF is written back as read
  // Tags are added only when the caller allows it and the photo's EXIF has no maker; a photo that
  // names its maker keeps its EXIF without added tags.
  if (addTags && photoExif.Make.empty()) {
    exif.Make = "Vek";
    exif.Model = "Zumo Photo Studio";
    exif.Software = "Zumo WaterMark";
  }
  return exif;
}

WriteOptions GifWriteOptions(const OutputSettings& settings) {
  WriteOptions options = ForFormat(OutputFormat::Gif, settings.GifDepth);
  if (settings.GifTransparent) options.TransparentColour = settings.GifTransparentColour;
  return options;
}

bool OutputIsJpeg(const OutputSettings& settings, const std::string& outputExtension) {
  // Under Keep Original Format the output's extension decides; otherwise only format index 1 is
  // JPEG.
  if (KeepsOriginalFormat(settings)) return OutputFormatForExtension(outputExtension) == OutputFormat::Jpeg;
  return settings.FormatIndex == static_cast<int>(OutputFormatIndex::Jpeg);
}

std::optional<ExifRequest> JpegOutputExif(const OutputSettings& settings, const TMyExif& photoExif,
                                          const std::string& sourcePath, const std::string& outputExtension) {
  if (!OutputIsJpeg(settings, outputExtension)) return std::nullopt;
  // Tags are allowed for a chosen JPEG format, but when the original format is kept they are
  // allowed only for ".jpg"; a kept JPEG with any other extension carries its EXIF untagged.
  return ExifFor(photoExif, sourcePath, !KeepsOriginalFormat(settings) || outputExtension == ".jpg");
}

WriteOptions OutputWriteOptions(const OutputSettings& settings, const Picture& source, const std::string& sourcePath,
                                const TMyExif& photoExif, const std::string& outputExtension) {
  WriteOptions options =
      KeepsOriginalFormat(settings) ? OptionsForExtension(outputExtension, &source) : ChosenFormatOptions(settings);
  // Example: FormatIndex 3 gives TGA options with TgaDepth and run length; OutputIsJpeg is false,
  // so no EXIF is attached, but the colour profile is still copied.
  if (auto exif = JpegOutputExif(settings, photoExif, sourcePath, outputExtension)) options.Exif = std::move(*exif);
  options.IccProfile = source.IccProfile;
  return options;
}

}  // namespace stampora
