#include "batch/output_settings.h"

#include <array>

namespace stampora {

namespace {

constexpr std::array<const char*, 9> Extensions = {"", "jpg", "bmp", "tga", "gif", "tif", "pcx", "png", "ico"};

WriteOptions ForFormat(OutputFormat format, ColourDepth depth) {
  WriteOptions options;
  options.Format = format;
  options.Depth = depth;
  return options;
}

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

}  // namespace

std::string OutputExtension(int formatIndex) {
  return formatIndex >= 0 && formatIndex < static_cast<int>(Extensions.size()) ? Extensions[formatIndex] : "";
}

ExifRequest ExifFor(const TMyExif& photoExif, const std::string& sourcePath, bool addTags) {
  ExifRequest exif;
  exif.SourcePath = sourcePath;  // the photo's own EXIF is written back as read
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

WriteOptions OutputWriteOptions(const OutputSettings& settings, const Picture& source, const std::string& sourcePath,
                                const TMyExif& photoExif, const std::string& outputExtension) {
  WriteOptions options;
  if (settings.FormatIndex == static_cast<int>(OutputFormatIndex::KeepOriginal) ||
      OutputExtension(settings.FormatIndex).empty()) {
    options = OptionsForExtension(outputExtension, &source);
    if (options.Format == OutputFormat::Jpeg) options.Exif = ExifFor(photoExif, sourcePath, outputExtension == ".jpg");
  } else {
    options = ChosenFormatOptions(settings);
    if (options.Format == OutputFormat::Jpeg) options.Exif = ExifFor(photoExif, sourcePath, true);
  }
  options.IccProfile = source.IccProfile;
  return options;
}

}  // namespace stampora
