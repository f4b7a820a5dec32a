#pragma once
// What an output picture is written as: the format and its parameters.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/basic_types.h"
#include "platform/picture_io/picture.h"

namespace stampora {

enum class OutputFormat { Jpeg, Bmp, Tga, Gif, Tiff, Pcx, Png, Ico };

// Colours of the written file. Black and white is 1 bit per pixel (Targa has
// no such depth and stores 8-bit grey levels of black and white); 16 and 256
// colours are palettes of 4 and 8 bits with an adaptive palette (dithered);
// true colour is 24 bits, 32 with alpha for icons. GIF has no true colour and
// writes 256 colours instead; JPEG is always true colour.
enum class ColourDepth { BlackWhite, BlackWhiteDithered, Colours16, Colours256, TrueColour };

// JPEG compression stores a reduced picture as 8-bit grey (black and white)
// or 24-bit colour, since a JPEG-compressed TIFF cannot hold a palette.
enum class TiffCompression { None, Lzw, Jpeg, Zip };

// The quality of JPEG compression inside TIFF, whatever the JPEG setting.
inline constexpr int TiffJpegQuality = 90;

// The EXIF block of a written JPEG. The source photo's EXIF is carried over
// (orientation set to 1, sizes updated) with the given tags set, and a new
// 160-pixel-wide thumbnail of the written picture.
struct ExifRequest {
  std::string SourcePath;  // the photo whose EXIF is kept; empty for none
  std::optional<std::string> Make;
  std::optional<std::string> Model;
  std::optional<std::string> Software;

  bool Wanted() const { return !SourcePath.empty() || Make || Model || Software; }
};

struct WriteOptions {
  OutputFormat Format = OutputFormat::Jpeg;
  ColourDepth Depth = ColourDepth::TrueColour;  // all but JPEG
  int JpegQuality = 80;                         // 1..100
  bool JpegRgb = false;  // JPEG data stored as R, G, B instead of YCbCr
  ExifRequest Exif;      // JPEG
  bool RunLength = false;  // Targa
  TiffCompression Compression = TiffCompression::None;
  // GIF and ICO: pixels of exactly this colour are written transparent.
  std::optional<Colour> TransparentColour;
  // ICO: the icon's width and height (at most 256); nothing keeps the
  // picture's own size.
  std::optional<int> IconSize;
  std::vector<std::uint8_t> IccProfile;  // kept by JPEG, PNG and TIFF
};

// The format an extension (".jpg", lower case) names, if Stampora writes it.
std::optional<OutputFormat> OutputFormatForExtension(std::string_view extension);

// Writing by extension: the format the extension names, with the depth,
// JPEG quality and colour profile of the picture it was read from when there
// is one (a photo written back keeps its kind), else the defaults (JPEG
// quality 80, true colour, GIF 256 colours). Throws PictureError for an
// extension Stampora does not write.
WriteOptions OptionsForExtension(std::string_view extension, const Picture* source = nullptr);

}  // namespace stampora
