#pragma once
// What the engine needs from outside, as narrow interfaces: a canvas to draw
// text and shapes, a source of pictures, and the host that runs a render
// (the editor, the batch run or the headless runner).

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/basic_types.h"
#include "engine/exif_record.h"
#include "engine/surface.h"

namespace stampora {

class TLayer;

// A font as the layers describe it. Height > 0 is the cell height (ascent plus
// descent), height < 0 the character height, 0 a default size; a width of 0
// keeps the face's natural width, any other the average character width.
struct LogicalFont {
  int Height = 0;
  int Width = 0;
  int Weight = 400;  // 400 normal, 700 bold
  bool Italic = false;
  bool Underline = false;
  std::string FaceName;  // at most 31 characters are used
};

struct TextMetrics {
  int Height = 0;  // ascent plus descent
  int AverageCharWidth = 0;
};

enum class BrushStyle { Solid, Clear };

// Draws on one surface. Right and bottom edges of rectangles and ellipses are
// exclusive; text is placed by the top-left corner of its cell. A solid brush
// also paints the cell background behind text.
class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void SelectFont(const LogicalFont& font) = 0;
  virtual TextMetrics Metrics() const = 0;
  virtual int TextWidth(std::u16string_view text) const = 0;
  virtual void SetTextColour(Colour colour) = 0;
  virtual void SetBrush(Colour colour, BrushStyle style) = 0;
  virtual void SetPen(Colour colour, int width) = 0;

  virtual void TextOut(int x, int y, std::u16string_view text) = 0;
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  virtual void Ellipse(int left, int top, int right, int bottom) = 0;
  virtual void Polygon(std::span<const IntPoint> points) = 0;
  // Stretches the whole picture into the rectangle.
  virtual void StretchDraw(int left, int top, int right, int bottom, const Surface& picture) = 0;
};

// A watermark picture: the colour flattened on white, and a grey mask from the
// alpha channel (white where opaque, white everywhere without alpha).
struct WatermarkPicture {
  Surface Colour;
  Surface Mask;
};

// A frame pattern: its colours and its alpha as grey.
struct PatternPicture {
  Surface Colour;
  Surface Alpha;
};

// A file's state as last changed: what was read of it still holds while the
// version stays the same.
struct FileVersion {
  long long ModifiedNs = 0;  // modification time
  long long Size = 0;
  friend bool operator==(const FileVersion&, const FileVersion&) = default;
};

// Reads the pictures layers are made of. Each returns nothing when the file
// cannot be read (or, for a pattern, has no alpha channel).
class PictureSource {
 public:
  virtual ~PictureSource() = default;
  virtual std::optional<WatermarkPicture> LoadWatermark(const std::string& path) = 0;
  virtual std::optional<Surface> LoadTexture(const std::string& path) = 0;
  virtual std::optional<PatternPicture> LoadPattern(const std::string& path) = 0;
  // The file's version, without reading the file; nothing when the source
  // cannot tell, and then a layer keeps nothing it read and reads again.
  virtual std::optional<FileVersion> VersionOf(const std::string& /*path*/) { return std::nullopt; }
};

// The facts of the current photo that text tokens quote.
struct PhotoFacts {
  std::string FileName;  // with extension
  std::string SizeText;  // as the photo list shows it
  TMyExif Exif;
};

// The resize panel's live values, which resize layers follow.
struct ResizeSettings {
  bool PixelMode = true;
  std::optional<int> Width;  // pixel mode; nothing when the field is not a number
  std::optional<int> Height;
  double WidthPercent = 100;  // percentage mode
  double HeightPercent = 100;
};

// Everything a render reads from its surroundings, and the side effects layers
// have on the editor. The editor implements all of it; a batch run takes the
// sizes only to hold its anchored layers at their anchors.
class RenderHost {
 public:
  virtual ~RenderHost() = default;

  virtual std::unique_ptr<Canvas> OpenCanvas(Surface& surface) = 0;
  virtual PictureSource& Pictures() = 0;
  virtual const PhotoFacts& CurrentPhoto() const = 0;
  // The current date and time as the "</%STIME*\>" token shows it.
  virtual std::string CurrentDateTimeText() const = 0;
  virtual ResizeSettings LiveResize() const = 0;

  // Sizes of the text or picture last drawn, in working pixels.
  virtual void ReportTextSize(int /*width*/, int /*height*/) {}
  virtual void ReportImageSize(int /*width*/, int /*height*/) {}
  // Re-snap the watermark being drawn to its anchor, from the size just
  // reported, when the editor holds it against an edge (the pending one, or
  // the layer its panel edits) or a batch run holds it so. May change the
  // drawn layer's centre, which its placement then reads in the same render.
  virtual void ApplyTextAnchor(TLayer& /*drawn*/) {}
  virtual void ApplyImageAnchor(TLayer& /*drawn*/) {}
  // Something a layer had to leave out (a missing file, say): the editor may
  // stay quiet, the headless runner reports it.
  virtual void Warn(const std::string& /*message*/) {}
  // The part of its target a layer drew on, cut to the target. A layer that
  // changes the picture as a whole (a frame, a crop, a resize) reports all of
  // the picture it leaves.
  virtual void ReportDrawnArea(const PixelArea& /*area*/) {}
};

}  // namespace stampora
