#include "engine/layers/frame_layer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/blend.h"
#include "engine/placement.h"
#include "engine/resample.h"

namespace stampora {

namespace {

constexpr int MaxLineRings = 1000;
constexpr int MaxOuterWidth = 1000;

// What a render tells the host when it must do without a file.
std::string MissingFile(const std::string& kind, const std::string& path, const std::string& consequence) {
  if (path.empty()) return "No " + kind + " file is chosen; " + consequence;
  return "The " + kind + " file \"" + path + "\" could not be read; " + consequence;
}

// Appends count colours stepping from one colour to another, the last equal to it.
void AppendSteps(std::vector<Colour>& colours, Colour from, Colour to, int count) {
  double red = RedOf(from), green = GreenOf(from), blue = BlueOf(from);
  const double redStep = (RedOf(to) - red) / count;
  const double greenStep = (GreenOf(to) - green) / count;
  const double blueStep = (BlueOf(to) - blue) / count;
  for (int i = 0; i < count; ++i) {
    red += redStep;
    green += greenStep;
    blue += blueStep;
    colours.push_back(MakeColour(Round(red), Round(green), Round(blue)));
  }
}

// The colours of n rings, the outermost first: towards the middle colour over
// the outer half, then towards the inner colour.
std::vector<Colour> LineGradient(int n, Colour outer, Colour middle, Colour inner) {
  std::vector<Colour> colours;
  if (n <= 3) {
    colours = {outer, middle, inner};
    colours.resize(n);
    return colours;
  }
  AppendSteps(colours, outer, middle, n / 2);
  AppendSteps(colours, middle, inner, n - n / 2);
  return colours;
}

// Only the outer half of the line along the ellipse shows, the inside being
// masked away. A canvas may stroke an ellipse wrongly once the pen is wider
// than the ellipse, so such a line is drawn as the ellipse grown by half the
// pen, filled.
void DrawEllipseLine(Canvas& canvas, int left, int top, int right, int bottom, int penWidth, Colour colour) {
  if (penWidth <= std::min(right - left, bottom - top)) {
    canvas.SetPen(colour, penWidth);
    canvas.Ellipse(left, top, right, bottom);
    return;
  }
  const int grow = penWidth / 2;
  canvas.SetPen(colour, 1);
  canvas.SetBrush(colour, BrushStyle::Solid);
  canvas.Ellipse(left - grow, top - grow, right + grow, bottom + grow);
}

// Fresh memory for a 24-megapixel picture costs more than clearing memory
// already at hand, so a surface of the right size is reused.
void MakeBlank(Surface& surface, int width, int height) {
  if (surface.Width() == width && surface.Height() == height) {
    surface.Fill(Black);
  } else {
    surface = Surface(width, height);
  }
}

void FillPixels(std::uint8_t* row, int from, int to, Colour colour) {
  for (int x = from; x < to; ++x) {
    row[x * 3] = static_cast<std::uint8_t>(BlueOf(colour));
    row[x * 3 + 1] = static_cast<std::uint8_t>(GreenOf(colour));
    row[x * 3 + 2] = static_cast<std::uint8_t>(RedOf(colour));
  }
}

// Moves the picture by (dx, dy) within its own memory; what it uncovers gets
// the colour. Rows are visited against the move, so that none is overwritten
// before it is read.
void ShiftInPlace(Surface& picture, int dx, int dy, Colour uncovered) {
  const int W = picture.Width(), H = picture.Height();
  const long long kept = W - std::llabs(dx);  // columns that stay in the picture
  for (int i = 0; i < H; ++i) {
    const int y = dy > 0 ? H - 1 - i : i;
    const long long from = static_cast<long long>(y) - dy;
    std::uint8_t* row = picture.Row(y);
    if (kept <= 0 || from < 0 || from >= H) {
      FillPixels(row, 0, W, uncovered);
      continue;
    }
    std::memmove(row + std::max(dx, 0) * 3, picture.Row(static_cast<int>(from)) + std::max(-dx, 0) * 3,
                 static_cast<std::size_t>(kept) * 3);
    if (dx > 0) FillPixels(row, 0, dx, uncovered);
    if (dx < 0) FillPixels(row, W + dx, W, uncovered);
  }
}

// A shape inset by t on every side has an inside only while t is under half the picture.
bool HasInside(int W, int H, int t) { return W - 2LL * t >= 1 && H - 2LL * t >= 1; }

}  // namespace

TFrameLayer::TFrameLayer(Surface* target, const FrameResources& resources)
    : TLayer(LayerKind::Frame, target),
      TexturePicture(resources.TexturePicture),
      ShapeMask(resources.ShapeMask),
      PatternPicture(resources.PatternPicture),
      PatternAlpha(resources.PatternAlpha) {
  LoadedPatternId = resources.LoadedPatternId;
  PatternId = resources.PatternId;
}

// The band width on this picture; the horizontal scale serves both
// directions. Insets beyond the longer side change nothing any more.
int TFrameLayer::TextureInset() const {
  const int longer = std::max(Target->Width(), Target->Height());
  return Clamp(Round(TextureSize * ScaleX), -longer, longer);
}

// Every render of a frame layer needs its texture: the decoded file is kept
// while the file keeps its version, so the disk is read only when it changed.
const Surface* TFrameLayer::TextureFile(PictureSource& pictures) {
  const std::optional<FileVersion> version = pictures.VersionOf(TexturePath);
  if (version && keptTexture_.Version == version && keptTexture_.Path == TexturePath) return &keptTexture_.Picture;
  std::optional<Surface> texture = pictures.LoadTexture(TexturePath);
  if (!texture || texture->Empty()) {
    keptTexture_ = {};
    return nullptr;
  }
  keptTexture_ = {TexturePath, version, std::move(*texture)};
  return &keptTexture_.Picture;
}

bool TFrameLayer::LoadTexture(RenderHost& host) {
  if (Target == nullptr || TexturePath.empty()) return false;
  const Surface* texture = TextureFile(host.Pictures());
  if (texture == nullptr) return false;
  // Never below one pixel, so that even a tiny texture still tiles.
  TexturePicture = ScaleX == 1 && ScaleY == 1
                       ? *texture
                       : SmoothResized(*texture, std::max(1, Round(texture->Width() * ScaleX)),
                                       std::max(1, Round(texture->Height() * ScaleY)));
  BuildShapeMask(host);
  return true;
}

DiamondPolygon TFrameLayer::Diamond() const {
  const int W = Target->Width(), H = Target->Height(), t = TextureInset();
  return {{{W / 2, t}, {W - t, H / 2}, {W / 2, H - t}, {t, H / 2}, {W / 2, t}}};
}

void TFrameLayer::BuildShapeMask(RenderHost& host) {
  const int W = Target->Width(), H = Target->Height(), t = TextureInset();
  const auto shape = static_cast<FrameShape>(Shape);
  if (shape == FrameShape::Diamond) DiamondPoints = Diamond();
  if (ShapeMask.Width() != W || ShapeMask.Height() != H) ShapeMask = Surface(W, H);  // reused between renders
  ShapeMask.Fill(White);
  if (!HasInside(W, H, t)) return;  // the band covers the whole picture
  auto canvas = host.OpenCanvas(ShapeMask);
  canvas->SetPen(Black, 1);
  canvas->SetBrush(Black, BrushStyle::Solid);
  switch (shape) {
    case FrameShape::Rectangle: canvas->Rectangle(t, t, W - t, H - t); break;
    case FrameShape::Ellipse: canvas->Ellipse(t, t, W - t, H - t); break;
    case FrameShape::Diamond: canvas->Polygon(DiamondPoints); break;
  }
}

bool TFrameLayer::LoadPattern(PictureSource& pictures) {
  if (PatternId == LoadedPatternId) return true;
  if (PatternPath.empty()) return false;
  auto loaded = pictures.LoadPattern(PatternPath);
  if (!loaded || loaded->Colour.Empty() || loaded->Alpha.Empty()) return false;
  PatternPicture = std::move(loaded->Colour);
  PatternAlpha = std::move(loaded->Alpha);
  LoadedPatternId = PatternId;
  return true;
}

// One-pixel outlines at insets Round((TextureSize − l) × ScaleX) for l = 1 … n,
// along the band's inner edge. Only insets from 0 to the longer side can show,
// so only the l that give them are visited.
void TFrameLayer::DrawInnerRectangleLines(Canvas& canvas) const {
  const int W = Target->Width(), H = Target->Height();
  const double scale = ScaleX;
  if (!(scale > 0)) return;
  const double longer = std::max(W, H);
  const auto first = static_cast<long long>(std::max(1.0, std::floor(TextureSize - (longer + 1) / scale)));
  const auto last = static_cast<long long>(
      std::min(static_cast<double>(Round(InnerLineWidth * scale)), std::ceil(TextureSize + 1 / scale)));
  canvas.SetPen(InnerLineColor, 1);
  int previous = INT_MIN;
  for (long long l = first; l <= last; ++l) {
    const int d = Round((TextureSize - l) * scale);
    if (d == previous) continue;
    previous = d;
    canvas.Rectangle(d, d, W - d, H - d);
  }
}

void TFrameLayer::DrawInnerLine(Canvas& canvas) const {
  const int W = Target->Width(), H = Target->Height(), t = TextureInset();
  canvas.SetBrush(InnerLineColor, BrushStyle::Clear);
  const auto shape = static_cast<FrameShape>(Shape);
  if (shape == FrameShape::Rectangle) {
    DrawInnerRectangleLines(canvas);
    return;
  }
  if (!HasInside(W, H, t)) return;
  // A pen ten times the longer side wide already covers the whole picture.
  const int penWidth = Clamp(Round((InnerLineWidth + 1.0) * ScaleX), 0, 10 * std::max(W, H));
  if (shape == FrameShape::Ellipse) DrawEllipseLine(canvas, t, t, W - t, H - t, penWidth, InnerLineColor);
  if (shape == FrameShape::Diamond) {
    canvas.SetPen(InnerLineColor, penWidth);
    canvas.Polygon(Diamond());
  }
}

// A texture file missing at one render (an unplugged drive, say) only leaves
// the band out of that render: TextureOn stays as the user set it. Prepared
// pictures that no longer fit the picture are left out the same way.
bool TFrameLayer::TextureReady(RenderHost& host) {
  if (UsesPreparedPictures) {
    return !TexturePicture.Empty() && ShapeMask.Width() == Target->Width() && ShapeMask.Height() == Target->Height();
  }
  if (LoadTexture(host)) return true;
  host.Warn(MissingFile("texture", TexturePath, "the frame is drawn without its texture band."));
  return false;
}

void TFrameLayer::DrawTextureBand() {
  RenderHost& host = Host();
  if (!TextureReady(host)) return;
  ColorSurface = Surface(Target->Width(), Target->Height());
  TileWithGap(TexturePicture, ColorSurface, 0);
  const Surface* mask = &ShapeMask;
  if (InnerLineOn) {
    DrawInnerLine(*host.OpenCanvas(ColorSurface));
  } else {
    MaskSurface = ShapeMask;
    SoftenSurface(MaskSurface, 1);  // a soft inner edge
    mask = &MaskSurface;
  }
  BlendThroughMask(ColorSurface, *mask, *Target, FrameAlpha, 0, 0);
}

// Moves the picture under the pattern; the strips it uncovers show PatternBackColor.
void TFrameLayer::ShiftUnderPattern() {
  const int dx = Round(PatternOffsetX * ScaleX), dy = Round(PatternOffsetY * ScaleX);
  if (dx != 0 || dy != 0) ShiftInPlace(*Target, dx, dy, PatternBackColor);
}

void TFrameLayer::StretchPattern() {
  const int W = Target->Width(), H = Target->Height();
  MakeBlank(ColorSurface, W, H);
  MakeBlank(MaskSurface, W, H);
  if (HighQuality) {
    Resample(PatternPicture, ColorSurface, ResampleKernel::Lanczos3);
    Resample(PatternAlpha, MaskSurface, ResampleKernel::Lanczos3);
    return;
  }
  Host().OpenCanvas(ColorSurface)->StretchDraw(0, 0, W, H, PatternPicture);
  Host().OpenCanvas(MaskSurface)->StretchDraw(0, 0, W, H, PatternAlpha);
}

void TFrameLayer::DrawPattern() {
  if (!UsesPreparedPictures && !LoadPattern(Host().Pictures())) {
    Host().Warn(MissingFile("pattern", PatternPath,
                            PatternPicture.Empty() ? "the frame is drawn without a pattern."
                                                   : "the frame keeps the pattern it had."));
  }
  ShiftUnderPattern();
  if (PatternPicture.Empty() || PatternAlpha.Empty() || Target->Empty()) return;
  StretchPattern();
  BlendThroughMask(ColorSurface, MaskSurface, *Target, Round(PatternOpacity * 2.55), 0, 0);
}

void TFrameLayer::DrawOuterLines() {
  int rings = LineWidth, border = OuterWidth;
  if (ScaleX != 1 || ScaleY != 1) {
    rings = Round(rings * ScaleX);
    border = Round(border * ScaleX);
  }
  rings = Clamp(rings, 1, MaxLineRings);
  if (border > MaxOuterWidth || border < -MaxOuterWidth) border = 0;
  if (border >= 1) {
    Surface framed(Target->Width() + 2 * border, Target->Height() + 2 * border);
    framed.Fill(TextureBackColor);
    CopySurfaceRect(*Target, framed, border, border, Target->Width(), Target->Height(), 0, 0);
    *Target = std::move(framed);
  }
  // A negative width draws the lines that far inside the picture.
  const int inset = border < 0 ? -border : 0;
  const int W = Target->Width(), H = Target->Height();
  const std::vector<Colour> colours = LineGradient(rings, LineColor1, LineColor2, LineColor3);
  auto canvas = Host().OpenCanvas(*Target);
  canvas->SetBrush(Black, BrushStyle::Clear);
  for (int i = 0; i < rings; ++i) {
    canvas->SetPen(colours[i], 1);
    canvas->Rectangle(inset + i, inset + i, W - inset - i, H - inset - i);
  }
}

void TFrameLayer::Render() {
  if (Target == nullptr) return;
  ScratchScope scratch(*this);
  if (TextureOn) DrawTextureBand();
  if (PatternOn) DrawPattern();
  if (OuterLineOn) DrawOuterLines();
  // Each part runs along every edge, and the pattern shifts the whole picture.
  if (TextureOn || PatternOn || OuterLineOn) Host().ReportDrawnArea(Target->Area());
}

}  // namespace stampora
