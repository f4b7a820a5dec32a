/*
 * Turns a layer into the caption pair the layer list shows, chosen by the layer's kind. Text shows
 * its lines, frames their switched-on options, and crop and resize their before and after sizes.
 * Rename shows a fixed word and image shows nothing. The sizes come from CaptionFacts: the
 * composite, the working scale, the photo's full size and the resize panel's settings.
 */
#include "editor/layer_captions.h"

#include <QStringList>

#include <cstdlib>

#include "engine/layers/layer_kinds.h"
#include "engine/text_codec.h"

namespace stampora {
namespace {

// For example, 800 and 600 give "800x600".
QString SizeText(long long width, long long height) { return QString("%1x%2").arg(width).arg(height); }

// Characters outside the code page show as "?", as the text is measured.
QString CaptionOf(const TTextLayer& text) {
  QStringList lines;
  for (const std::u16string& line : text.Lines)
    lines << QString::fromStdU16String(FromWindows1252(ToWindows1252(line)));
  // The lines are joined with single spaces, giving a one-line caption.
  return lines.join(' ');
}

QString CaptionOf(const FrameBlock& frame) {
  QString caption;
  if (frame.TextureOn) caption += "Texture ";
  if (frame.PatternOn) caption += "Pattern ";
  if (frame.OuterLineOn) caption += "Outer Line";
  return caption;
}

// The photo's own size, and the crop's in the photo's own pixels.
LayerCaption CaptionOf(const TCropLayer& crop, const CaptionFacts& facts) {
  // The composite is at working size, so dividing by the scale gives the photo's own size: 800
  // wide at scale 0.5 shows 1600.
  const int W = facts.Composite.width(), H = facts.Composite.height();
  const QString original =
      SizeText(Round(W / facts.EditScaleX), Round(H / facts.EditScaleY)) + " -->";
  if (!crop.PercentMode) {
    // The absolute differences keep swapped edges positive. Widening to long long keeps the
    // subtraction from overflowing.
    return {original, SizeText(std::llabs(static_cast<long long>(crop.RightPx) - crop.LeftPx),
                               std::llabs(static_cast<long long>(crop.BottomPx) - crop.TopPx))};
  }
  const auto span = [](int size, double from, double to, double scale) {
    // Each edge is rounded to working pixels, then the span is divided by the scale. With W 800,
    // left 10 and right 60, the edges fall at 80 and 480, and at scale 0.5 the caption shows 800.
    return Round(std::abs(Round(size * to / 100) - Round(size * from / 100)) / scale);
  };
  return {original, SizeText(span(W, crop.LeftPercent, crop.RightPercent, facts.EditScaleX),
                             span(H, crop.TopPercent, crop.BottomPercent, facts.EditScaleY))};
}

// The sizes come from the resize panel, whatever the layer recorded.
LayerCaption ResizeCaption(const CaptionFacts& facts) {
  const ResizeSettings& size = facts.Resize;
  // An unset value shows as nothing, so a missing height gives "1024x".
  const auto field = [](const std::optional<int>& value) { return value ? QString::number(*value) : QString(); };
  return {SizeText(facts.FullSize.width(), facts.FullSize.height()) + " -->",
          size.PixelMode ? field(size.Width) + "x" + field(size.Height) : QString("??? x ???")};
}

}  // namespace

LayerCaption CaptionOf(const TLayer& layer, const CaptionFacts& facts) {
  switch (layer.Kind) {
    case LayerKind::Text: return {CaptionOf(static_cast<const TTextLayer&>(layer)), {}};
    case LayerKind::Image: return {};
    case LayerKind::Frame: return {CaptionOf(static_cast<const TFrameLayer&>(layer)), {}};
    case LayerKind::Crop: return CaptionOf(static_cast<const TCropLayer&>(layer), facts);
    case LayerKind::Resize: return ResizeCaption(facts);
    case LayerKind::Rename: return {"Rename...", {}};
  }
  // Reached only for a kind value outside the listed cases.
  return {};
}

}  // namespace stampora
