#include "batch/kept_block_output.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "batch/photo_facts.h"
#include "engine/render_composition.h"
#include "platform/paths/path_parts.h"
#include "platform/picture_io/atomic_file.h"
#include "platform/picture_io/exif_embedding.h"
#include "platform/picture_io/file_bytes.h"
#include "platform/picture_io/jpeg_blocks.h"
#include "platform/picture_io/picture_format.h"

namespace stampora {

namespace {

// The widest EXIF thumbnail; a smaller source picture would blur it.
constexpr int ThumbnailWidth = 160;
// A design draws where it drew before; a token like the time may move it.
constexpr int MaxRenders = 3;

// Why a photo cannot keep its blocks.
class CannotKeep : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The MCUs of a photo that a render reached.
class McuMap {
 public:
  explicit McuMap(const JpegBlocks& photo)
      : width_(photo.Width()),
        height_(photo.Height()),
        mcuWidth_(photo.McuWidth()),
        mcuHeight_(photo.McuHeight()),
        columns_((width_ + mcuWidth_ - 1) / mcuWidth_),
        rows_((height_ + mcuHeight_ - 1) / mcuHeight_),
        marked_(static_cast<std::size_t>(columns_) * rows_, false) {}

  // Marks every MCU the area touches.
  void Mark(PixelArea area) {
    area = {std::max(area.Left, 0), std::max(area.Top, 0), std::min(area.Right, width_),
            std::min(area.Bottom, height_)};
    if (area.Empty()) return;
    for (int row = area.Top / mcuHeight_; row * mcuHeight_ < area.Bottom; ++row)
      for (int column = area.Left / mcuWidth_; column * mcuWidth_ < area.Right; ++column)
        marked_[Index(column, row)] = true;
  }

  void Add(const McuMap& other) {
    for (std::size_t i = 0; i < marked_.size(); ++i) marked_[i] = marked_[i] || other.marked_[i];
  }

  bool Covers(const McuMap& other) const {
    for (std::size_t i = 0; i < marked_.size(); ++i)
      if (other.marked_[i] && !marked_[i]) return false;
    return true;
  }

  int Count() const { return static_cast<int>(marked_.size()); }
  int Marked() const { return static_cast<int>(std::count(marked_.begin(), marked_.end(), true)); }

  // The marked MCUs as rectangles of whole MCUs, cut at the photo's edge:
  // the runs along each row, each joined to the rectangle above it when that
  // has the same columns.
  std::vector<PixelArea> Areas() const {
    std::vector<PixelArea> areas;
    std::map<std::pair<int, int>, std::size_t> open;  // columns of a run -> the rectangle ending in the row above
    for (int row = 0; row < rows_; ++row) {
      std::map<std::pair<int, int>, std::size_t> next;
      for (int column = 0; column < columns_;) {
        if (!marked_[Index(column, row)]) {
          ++column;
          continue;
        }
        const int first = column;
        while (column < columns_ && marked_[Index(column, row)]) ++column;
        const auto above = open.find({first, column});
        if (above != open.end()) {
          areas[above->second].Bottom = std::min(height_, (row + 1) * mcuHeight_);
          next[{first, column}] = above->second;
        } else {
          next[{first, column}] = areas.size();
          areas.push_back({first * mcuWidth_, row * mcuHeight_, std::min(width_, column * mcuWidth_),
                           std::min(height_, (row + 1) * mcuHeight_)});
        }
      }
      open = std::move(next);
    }
    return areas;
  }

 private:
  std::size_t Index(int column, int row) const { return static_cast<std::size_t>(row) * columns_ + column; }

  int width_, height_, mcuWidth_, mcuHeight_, columns_, rows_;
  std::vector<bool> marked_;
};

bool IsJpegFile(const std::string& path) {
  return SniffFormat(ReadFileHead(path, SniffLength), LowerExtension(path)) == PictureFormat::Jpeg;
}

}  // namespace

KeptBlockOutput::KeptBlockOutput(LayerList& design, OutputRenderHost& host, const OutputSettings& settings)
    : design_(design), host_(host), settings_(settings) {}

BlockKeeping KeptBlockOutput::Write(const std::string& source, const std::string& outputPath,
                                    const PhotoFacts* knownFacts) {
  BlockKeeping keeping;
  std::vector<std::uint8_t> output;
  try {
    output = KeptOutput(source, outputPath, knownFacts, keeping);
  } catch (const std::exception& error) {
    // The ordinary path reads the photo again and says what it makes of it.
    keeping.Fallback = error.what();
    return keeping;
  }
  WriteFileAtomically(outputPath, output);
  keeping.Kept = true;
  return keeping;
}

std::vector<std::uint8_t> KeptBlockOutput::KeptOutput(const std::string& source, const std::string& outputPath,
                                                      const PhotoFacts* knownFacts, BlockKeeping& keeping) {
  if (!OutputIsJpeg(settings_, LowerExtension(outputPath))) throw CannotKeep("the output is not a JPEG");
  if (!IsJpegFile(source)) throw CannotKeep("the photo is not a JPEG");
  JpegBlocks photo(ReadFileBytes(source));
  if (!photo.TurnUpright()) {
    throw CannotKeep("the photo is stored turned (EXIF orientation " + std::to_string(photo.Orientation()) +
                     ") and a partial MCU would come to its top or left");
  }
  host_.SetPhoto(knownFacts != nullptr ? *knownFacts : ReadPhotoFacts(source, photo.Width(), photo.Height()));
  Surface composite;
  for (const PixelArea& area : RenderOnBlocks(photo, composite, keeping)) photo.EncodeArea(area, composite);
  std::vector<std::uint8_t> exifSegment;
  const ExifRequest exif = *JpegOutputExif(settings_, host_.CurrentPhoto().Exif, source, LowerExtension(outputPath));
  if (exif.Wanted())
    exifSegment = ExifSegmentFor(exif, photo.Width(), photo.Height(), photo.SmallPicture(ThumbnailWidth));
  return photo.Encode(exifSegment);
}

// Renders the design on the photo decoded only where the design reaches:
// first on a blank picture to learn where the layers draw, then on the
// photo's pixels there, until a render stays inside what was decoded.
// Returns the areas the last render reached, in whole MCUs.
std::vector<PixelArea> KeptBlockOutput::RenderOnBlocks(JpegBlocks& photo, Surface& composite, BlockKeeping& keeping) {
  Surface picture(photo.Width(), photo.Height());
  McuMap decoded(photo);
  host_.TakeDrawnAreas();  // nothing carried over from a photo that failed
  for (int render = 0; render < MaxRenders; ++render) {
    host_.TakeWarnings();  // only the last render's count
    RenderComposition(std::move(picture), design_, host_, composite);
    if (composite.Width() != photo.Width() || composite.Height() != photo.Height())
      throw CannotKeep("the design crops, resizes or frames the photo to another size");
    McuMap reached(photo);
    for (const PixelArea& area : host_.TakeDrawnAreas()) reached.Mark(area);
    if (reached.Marked() == reached.Count())
      throw CannotKeep("the design reaches every block of the photo (a frame or a tiled watermark)");
    if (render > 0 && decoded.Covers(reached)) {
      keeping.Mcus = reached.Count();
      keeping.ReencodedMcus = reached.Marked();
      return reached.Areas();
    }
    if (render == 0) photo.ReadBlocks();
    decoded.Add(reached);
    picture = std::move(composite);
    for (const PixelArea& area : decoded.Areas()) photo.DecodeArea(area, picture);
  }
  throw CannotKeep("the design drew in other places at every render");
}

}  // namespace stampora
