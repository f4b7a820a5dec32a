/*
 * Chooses which files the frame panel's lists take, draws their icons, and works out the pending
 * texture band's geometry. CandidateFiles filters a folder with IsPatternFile or IsTextureFile and
 * sorts the result; FrameIcon draws a picture into the box IconBox gives, on a grey square.
 * PendingBandEdges gives the inner edges that PendingDiamond and PendingShapeMask both use, so the
 * diamond and the mask agree. WholeNumberOr reads the panel's number fields.
 */
#include "editor/panels/frame_panel_rules.h"

#include <QPainter>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string_view>

#include "engine/basic_types.h"
#include "platform/canvas/qt_canvas.h"
#include "platform/paths/path_parts.h"

namespace stampora {
namespace {

namespace fs = std::filesystem;

// The picture types the gallery shows, as its open dialog's filter lists them.
constexpr std::string_view GalleryExtensions[] = {
    ".tif", ".gif",  ".jpg", ".pcx",   ".bmp", ".ico", ".cur", ".png",  ".dcm", ".wmf", ".emf",  ".tga",
    ".pxm", ".wbmp", ".jp2", ".j2k",   ".dcx", ".crw", ".psd", ".jpeg", ".jpe", ".dib", ".tiff", ".fax",
    ".g3n", ".g3f",  ".dic", ".targa", ".vda", ".icb", ".vst", ".ppm",  ".pgm", ".jpc", ".cr2",  ".nef",
    ".raw", ".pef",  ".raf", ".x3f",   ".bay", ".orf", ".srf", ".mrw",  ".dcr"};

// One axis of an icon: a side as long as the icon fills it, a shorter one is centred.
std::pair<int, int> IconSpan(double size) {
  // A side of at least 40 spans from 0. A 25-pixel side gets offset Round(15) / 2 = 7 and spans 7
  // to 32.
  if (size >= FrameIconSize) return {0, Round(size)};
  const int offset = Round(FrameIconSize - size) / 2;
  return {offset, offset + Round(size)};
}

}  // namespace

bool IsPatternFile(const std::string& path) { return LowerExtension(path) == ".vek"; }

bool IsTextureFile(const std::string& path) {
  const std::string extension = LowerExtension(path);
  // The extension must equal one entry exactly, including its leading dot.
  return std::find(std::begin(GalleryExtensions), std::end(GalleryExtensions), extension) !=
         std::end(GalleryExtensions);
}

std::vector<std::string> CandidateFiles(const std::string& folder, bool (*accepts)(const std::string&)) {
  std::vector<std::string> files;
  std::error_code error;
  // The error_code overloads do not throw: a missing folder ends the loop at once, and an error
  // partway through keeps the files found so far.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error) && accepts(it->path().string())) files.push_back(it->path().string());
  }
  // Full paths sorted as strings, by byte order.
  std::sort(files.begin(), files.end());
  return files;
}

QRect IconBox(int width, int height) {
  // For 80 × 20 the aspect is 4, so w = 160; that is too wide, giving w = 40 and h = 10, and the
  // box is (0, 15, 40, 10). A height of 0 is read as 1, which avoids division by zero.
  const double aspect = static_cast<double>(width) / std::max(1, height);
  double w = FrameIconSize * aspect, h = w / aspect;
  if (w > FrameIconSize) w = FrameIconSize, h = FrameIconSize / aspect;
  if (h > FrameIconSize) h = FrameIconSize, w = FrameIconSize * aspect;
  const auto [left, right] = IconSpan(w);
  const auto [top, bottom] = IconSpan(h);
  // Each side is kept to at least one pixel, even for a very thin picture.
  return QRect(left, top, std::max(1, right - left), std::max(1, bottom - top));
}

QImage FrameIcon(const QImage& picture) {
  QImage icon(FrameIconSize, FrameIconSize, QImage::Format_RGB32);
  icon.fill(QColor(225, 225, 225));
  const QRect box = IconBox(picture.width(), picture.height());
  // The box already keeps the proportions, so the scale ignores them. QPainter's default
  // source-over blending lets transparent pixels show the grey.
  QPainter(&icon).drawImage(box.topLeft(), picture.scaled(box.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  return icon;
}

// Every third item adds a 45-pixel row: 0 items give 45, 3 give 90 and 7 give 135.
int DropListHeight(int itemCount) { return itemCount < 16 ? itemCount / 3 * 45 + 45 : 225; }

BandEdges PendingBandEdges(int width, int height, int textureSize, double scaleX) {
  // For an 800 × 600 picture, a texture size of 40 and a scale of 0.5, the edges are Inset 20,
  // Right 780 and Bottom 580.
  return {Round(textureSize * scaleX), Round(width - textureSize * scaleX), Round(height - textureSize * scaleX)};
}

DiamondPolygon PendingDiamond(int width, int height, int textureSize, double scaleX) {
  const BandEdges e = PendingBandEdges(width, height, textureSize, scaleX);
  // The corners are the middles of the band's inner edges, and the last point repeats the first to
  // close the outline.
  return {{{width / 2, e.Inset},
           {e.Right, height / 2},
           {width / 2, e.Bottom},
           {e.Inset, height / 2},
           {width / 2, e.Inset}}};
}

Surface PendingShapeMask(int width, int height, FrameShape shape, int textureSize, double scaleX) {
  Surface mask(width, height);
  mask.Fill(White);
  const BandEdges e = PendingBandEdges(width, height, textureSize, scaleX);
  auto canvas = OpenQtCanvas(mask);
  // The pen is also black, so the shape's outline belongs to the inside too.
  canvas->SetPen(Black, 1);
  canvas->SetBrush(Black, BrushStyle::Solid);
  // A shape value outside the three cases leaves the mask all white.
  switch (shape) {
    case FrameShape::Rectangle:
      canvas->Rectangle(e.Inset, e.Inset, e.Right, e.Bottom);
      break;
    case FrameShape::Ellipse:
      canvas->Ellipse(e.Inset, e.Inset, e.Right, e.Bottom);
      break;
    case FrameShape::Diamond:
      canvas->Polygon(PendingDiamond(width, height, textureSize, scaleX));
      break;
  }
  return mask;
}

int WholeNumberOr(const QString& text, int fallback) {
  bool whole = false;
  // The text is trimmed first, so " 12 " gives 12; "12.5" or an empty field gives the fallback.
  const int value = text.trimmed().toInt(&whole);
  return whole ? value : fallback;
}

}  // namespace stampora
