/*
 * Renders text as a watermark. The token-substituted lines are measured at full size, the box and
 * font are scaled to the preview, and the lines are laid out. They are then drawn white into a
 * mask and in colour into a second surface of the box's size. The mask carries the blurred shadow
 * and the background; auto-fit resizes both surfaces to a share of the target's width before the
 * host places them.
 */
#include "engine/layers/text_layer.h"

#include <algorithm>
#include <limits>

#include "engine/blend.h"
#include "engine/layers/text_tokens.h"
#include "engine/placement.h"
#include "engine/text_codec.h"
#include "engine/text_measure.h"

namespace stampora {

namespace {

// Text first drawn, before the shadow offset: five pixels in from the box.
constexpr int TextInset = 5;

// Clamps a 64-bit position or size into int range, so very long texts pin at the limit instead of
// wrapping when narrowed.
int Saturate(long long value) {
  return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The characters of a vertical line, one per drawn cell; a surrogate pair stays whole.
std::vector<std::u16string> Characters(const std::u16string& line) {
  std::vector<std::u16string> characters;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Only a high surrogate (0xD800..0xDBFF) with a unit after it takes two units; a lone or
    // trailing surrogate becomes its own cell.
    const bool pair = line[i] >= 0xD800 && line[i] < 0xDC00 && i + 1 < line.size();
    characters.push_back(line.substr(i, pair ? 2 : 1));
    if (pair) ++i;
  }
  return characters;
}

}  // namespace

struct TTextLayer::Box {
  long long Width = 0;
  long long Height = 0;
};

struct TTextLayer::PlacedText {
  int X = 0;
  int Y = 0;
  std::u16string Text;
};

TTextLayer::TTextLayer(Surface* target, std::vector<std::u16string> lines, const TextBlock& settings)
    : TLayer(LayerKind::Text, target), TextBlock(settings), Lines(std::move(lines)) {}

LogicalFont TTextLayer::FontOf(int width, int height) const {
  return {height, width, Bold ? 700 : 400, Italic != 0, Underline != 0, FontName};
}

TTextLayer::Box TTextLayer::MeasureBox(const Canvas& canvas, const std::vector<std::u16string>& lines) const {
  const int fontHeight = canvas.Metrics().Height;
  // When rows are closer than the font is tall, the last row sticks out below. With font height 40
  // and spacing 35 the overhang is 5, and three lines give 3*35+5 = 110.
  const long long overhang = RowSpacing < fontHeight ? fontHeight - RowSpacing : 0;
  Box box;
  if (!Vertical) {
    for (const auto& line : lines) box.Width = std::max<long long>(box.Width, MeasureLine(canvas, line));
    box.Height = static_cast<long long>(lines.size()) * RowSpacing + overhang;
    return box;
  }
  // Vertical text is as tall as its widest line, the first one on ties; with no lines only the
  // overhang remains.
  const std::u16string* widest = nullptr;
  int widestWidth = 0;
  for (const auto& line : lines) {
    const int width = MeasureLine(canvas, line);
    if (widest == nullptr || width > widestWidth) widest = &line, widestWidth = width;
  }
  if (widest != nullptr) {
    const auto wideCharacters = static_cast<long long>(widest->size());
    const auto characters = static_cast<long long>(ToWindows1252(*widest).size());
    // Each UTF-16 unit adds a font height and each Windows-1252 character a row spacing: "abc" at
    // height 40 and spacing 35 gives 225 before the overhang.
    box.Height = wideCharacters * fontHeight + characters * RowSpacing;
  }
  box.Height += overhang;
  box.Width = static_cast<long long>(lines.size()) * FontWidth * 2;
  return box;
}

std::vector<TTextLayer::PlacedText> TTextLayer::LayOut(const Canvas& canvas, const std::vector<std::u16string>& lines,
                                                        int fontWidth) const {
  std::vector<PlacedText> placed;
  const long long rowStep = Round(RowSpacing * ScaleY);
  long long x = TextInset, y = TextInset;
  for (const auto& line : lines) {
    if (Vertical) {
      for (auto& character : Characters(line)) {
        placed.push_back({Saturate(x), Saturate(y), std::move(character)});
        y += rowStep;
      }
      // A vertical line fills one column downward; the next starts at the top again, two font
      // widths to the right.
      y = TextInset;
      x += 2LL * fontWidth;
      continue;
    }
    if (AlignCenter) x = (MaxLineWidth - CodePageWidth(canvas, line)) / 2 + TextInset;
    if (AlignRight) x = static_cast<long long>(MaxLineWidth) + TextInset - CodePageWidth(canvas, line);
    placed.push_back({Saturate(x), Saturate(y), line});
    y += rowStep;
  }
  return placed;
}

void TTextLayer::PaintMask(Surface& mask, const std::vector<PlacedText>& texts, const LogicalFont& font) {
  // Each pass opens its own canvas on the mask with the same font and white text, and a white
  // brush only when Background is on, so a background box is opaque in the mask.
  const auto openMaskCanvas = [&] {
    auto canvas = Host().OpenCanvas(mask);
    canvas->SelectFont(font);
    canvas->SetTextColour(White);
    canvas->SetBrush(White, Background ? BrushStyle::Solid : BrushStyle::Clear);
    return canvas;
  };
  if (Shadow) {
    {
      auto canvas = openMaskCanvas();
      for (const auto& t : texts) canvas->TextOut(t.X + ShadowDistance, t.Y + ShadowDistance, t.Text);
    }
    SoftenSurface(mask, Clamp(ShadowSoftening, 0, 10));
  }
  auto canvas = openMaskCanvas();
  for (const auto& t : texts) canvas->TextOut(t.X, t.Y, t.Text);
}

void TTextLayer::PaintColour(Surface& colour, const std::vector<PlacedText>& texts, const LogicalFont& font) {
  auto canvas = Host().OpenCanvas(colour);
  canvas->SelectFont(font);
  canvas->SetTextColour(FontColor);
  canvas->SetBrush(BackgroundColor, Background ? BrushStyle::Solid : BrushStyle::Clear);
  for (const auto& t : texts) {
    canvas->TextOut(t.X, t.Y, t.Text);
    if (FastMode) continue;
    // Spread the text colour one pixel beyond the glyphs, so that the mask's
    // soft edges never blend in the colour bitmap's background.
    canvas->TextOut(t.X - 1, t.Y, t.Text);
    canvas->TextOut(t.X + 1, t.Y, t.Text);
    canvas->TextOut(t.X, t.Y + 1, t.Text);
    canvas->TextOut(t.X, t.Y - 1, t.Text);
  }
}

void TTextLayer::ReportSize(int width, int height) { Host().ReportTextSize(std::max(width, 0), std::max(height, 0)); }

// The box of the text at the scale it is drawn at, and the font that fills it.
struct TTextLayer::DrawnBox {
  int MaxLineWidth = 0;
  int Width = 0;
  int Height = 0;
  int FontWidth = 0;
  int FontHeight = 0;
};

TTextLayer::DrawnBox TTextLayer::MeasureDrawn(RenderHost& host, const std::vector<std::u16string>& lines,
                                              double scaleX, double scaleY) const {
  Box box;
  {
    Surface measuring(1, 1);
    auto canvas = host.OpenCanvas(measuring);
    canvas->SelectFont(FontOf(FontWidth, FontHeight));
    box = MeasureBox(*canvas, lines);
  }
  int maxLineWidth = Saturate(box.Width);
  // Room for the shadow offset, twice its softening and the inset: distance 2 and softening 2 give
  // 11, so a 200x110 box becomes 211x121.
  const long long margin = static_cast<long long>(ShadowDistance) + 2LL * ShadowSoftening + TextInset;
  long long width = box.Width + margin, height = box.Height + margin;
  int fontWidth = FontWidth, fontHeight = FontHeight;
  if (scaleX != 1 || scaleY != 1) {
    // The box keeps the shape measured at full size.
    maxLineWidth = Round(maxLineWidth * scaleX);
    // Five pixels stay unscaled: at scale 0.5 the width 211 becomes (211-5)*0.5+5 = 108, and font
    // height 40 becomes 20.
    width = static_cast<long long>(Round((width - 5) * scaleX)) + 5;
    height = static_cast<long long>(Round((height - 5) * scaleY)) + 5;
    fontWidth = Round(FontWidth * scaleX);
    fontHeight = Round(FontHeight * scaleY);
  }
  return {maxLineWidth, Saturate(width), Saturate(height), fontWidth, fontHeight};
}

std::vector<std::u16string> TTextLayer::SubstitutedLines(RenderHost& host) const {
  // Tokens are replaced from the host's current photo and date text on each call, so Lines itself
  // keeps the tokens.
  return SubstituteTokens(Lines, TokenValuesFor(host.CurrentPhoto(), host.CurrentDateTimeText()));
}

TTextLayer::BlockSize TTextLayer::MeasureOnly(RenderHost& host, double scaleX, double scaleY) const {
  const DrawnBox box = MeasureDrawn(host, SubstitutedLines(host), scaleX, scaleY);
  return {box.Width, box.Height};
}

void TTextLayer::Render() {
  if (Target == nullptr) return;
  RenderHost& host = Host();
  ScratchScope scratch(*this);
  const auto lines = SubstitutedLines(host);

  // MaxLineWidth must be stored before LayOut, which reads it to align the lines.
  const DrawnBox box = MeasureDrawn(host, lines, ScaleX, ScaleY);
  MaxLineWidth = box.MaxLineWidth;
  BoxWidth = box.Width;
  BoxHeight = box.Height;
  const int fontWidth = box.FontWidth, fontHeight = box.FontHeight;

  Surface colour(BoxWidth, BoxHeight), mask(BoxWidth, BoxHeight);
  int drawnWidth = BoxWidth, drawnHeight = BoxHeight;
  if (!colour.Empty()) {
    // Pixels no glyph covers take ShadowColor when Shadow is on, else black when Background is on,
    // else BackgroundColor.
    colour.Fill(Shadow ? ShadowColor : Background ? Black : BackgroundColor);
    const LogicalFont font = FontOf(fontWidth, fontHeight);
    std::vector<PlacedText> texts;
    {
      auto canvas = host.OpenCanvas(colour);
      canvas->SelectFont(font);
      texts = LayOut(*canvas, lines, fontWidth);
    }
    PaintMask(mask, texts, font);
    PaintColour(colour, texts, font);
    // Auto-fit sizes to a share of the target's width and a fixed aspect: a target 3000 wide with
    // FitWidth 0.25 and FitAspect 0.4 gives 750x300.
    if (AutoFit) {
      drawnWidth = Round(Target->Width() * FitWidth);
      drawnHeight = Round(drawnWidth * FitAspect);
      ColorSurface = SmoothResized(colour, drawnWidth, drawnHeight);
      MaskSurface = SmoothResized(mask, drawnWidth, drawnHeight);
    } else {
      ColorSurface = colour;
      MaskSurface = mask;
    }
  }
  ReportSize(drawnWidth, drawnHeight);
  host.ApplyTextAnchor(*this);
  host.ReportDrawnArea(
      PlaceWatermark(*Target, ColorSurface, MaskSurface, colour, mask,
                     {CenterX, CenterY, Tiled != 0, Round(TileSpacing * ScaleX), Angle, Alpha, FastMode != 0}));
  ReportSize(drawnWidth, drawnHeight);
}

}  // namespace stampora
