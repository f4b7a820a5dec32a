#pragma once
// Where the batch run writes and in which format: the output settings
// window's choices, and the write options each format gets from them.

#include <optional>
#include <string>

#include "engine/exif_record.h"
#include "platform/picture_io/picture.h"
#include "platform/picture_io/picture_writer.h"
#include "platform/picture_io/write_options.h"

namespace stampora {

enum class FolderOption { OriginalFolders = 0, ToFolder = 1 };

// Positions of the format list: 0 keeps each photo's own format.
enum class OutputFormatIndex { KeepOriginal = 0, Jpeg, Bmp, Tga, Gif, Tiff, Pcx, Png, Ico };

struct OutputSettings {
  FolderOption Folder = FolderOption::OriginalFolders;
  std::string OutputDir;
  int FormatIndex = 1;
  int JpegQuality = 100;
  ColourDepth BmpDepth = ColourDepth::TrueColour;
  ColourDepth TgaDepth = ColourDepth::TrueColour;
  bool TgaCompression = false;
  ColourDepth GifDepth = ColourDepth::Colours256;
  bool GifTransparent = false;
  Colour GifTransparentColour = White;
  TiffCompression TiffCompressionKind = TiffCompression::None;
  ColourDepth TiffDepth = ColourDepth::TrueColour;
  bool IcoTransparent = false;
  Colour IcoTransparentColour = White;
  int IcoSize = 32;
  ColourDepth IcoDepth = ColourDepth::Colours256;
  GifColourReduction Animation = GifColourReduction::AdaptivePalette;
  // A JPEG photo written as JPEG keeps every block the design does not reach
  // and re-encodes only the MCUs it touches, where the design allows it.
  bool KeepJpegBlocks = false;
};

// The extension (without dot) the format list gives outputs: "" for
// "Keep Original Format" and for any index outside the list.
std::string OutputExtension(int formatIndex);

// The EXIF tags an output JPEG gets when its photo names no camera maker.
ExifRequest ExifFor(const TMyExif& photoExif, const std::string& sourcePath, bool addTags);

// True when the output is written as JPEG. outputExtension is lower case
// with the dot.
bool OutputIsJpeg(const OutputSettings& settings, const std::string& outputExtension);

// The EXIF an output carries when it is a JPEG: the photo's own, with our
// tags when it names no camera maker (under "Keep Original Format" only for
// ".jpg"). Nothing when the output is not a JPEG. outputExtension is lower
// case with the dot.
std::optional<ExifRequest> JpegOutputExif(const OutputSettings& settings, const TMyExif& photoExif,
                                          const std::string& sourcePath, const std::string& outputExtension);

// The write options of a photo's output. The source is the photo as read (its
// depth, JPEG quality and colour profile); outputExtension is lower case with
// the dot.
WriteOptions OutputWriteOptions(const OutputSettings& settings, const Picture& source, const std::string& sourcePath,
                                const TMyExif& photoExif, const std::string& outputExtension);

// The single-frame GIF path: the GIF group's colours and transparency, no EXIF.
WriteOptions GifWriteOptions(const OutputSettings& settings);

}  // namespace stampora
