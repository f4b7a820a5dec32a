/*
 * Converts between a tool's pending settings and a layer of the matching class. The SettingsOf
 * overloads pick the settings member from a layer-class pointer used only as a type tag.
 * LayerFromPending supplies a null pointer of the class WithLayerClass names, and LoadPending
 * supplies the address of the visited layer. The FromPending overloads each build a layer from one
 * settings type, and the Load overloads copy a layer's values back. Anything a Load doesn't
 * assign, such as the frame's Resources and Prepare, stays as it was.
 */
#include "editor/pending_layers.h"

#include <algorithm>

#include "engine/layers/layer_kinds.h"

namespace stampora {
namespace {

// The settings of the tool whose layers are of that class.
template <class Pending> auto& SettingsOf(Pending& p, const TTextLayer*) { return p.Text; }
// Templated on Pending so the same overload gives a const reference for LayerFromPending and a
// mutable one for LoadPending.
template <class Pending> auto& SettingsOf(Pending& p, const TImageLayer*) { return p.Image; }
template <class Pending> auto& SettingsOf(Pending& p, const TFrameLayer*) { return p.Frame; }
template <class Pending> auto& SettingsOf(Pending& p, const TCropLayer*) { return p.Crop; }
template <class Pending> auto& SettingsOf(Pending& p, const TResizeLayer*) { return p.Resize; }
template <class Pending> auto& SettingsOf(Pending& p, const TNameLayer*) { return p.Rename; }

std::unique_ptr<TLayer> FromPending(const TextSettings& text, Surface* target) {
  // The layer takes the lines and block at construction; the font name is set after.
  auto layer = std::make_unique<TTextLayer>(target, text.Lines, text.Block);
  layer->FontName = text.FontName;
  return layer;
}

std::unique_ptr<TLayer> FromPending(const ImageSettings& image, Surface* target) {
  auto layer = std::make_unique<TImageLayer>(target, image.Picture, image.Mask);
  // Copies the pending block into the layer's ImageBlock part; the picture and mask given to the
  // constructor are left alone.
  static_cast<ImageBlock&>(*layer) = image.Block;
  layer->PicturePath = image.PicturePath;
  return layer;
}

std::unique_ptr<TLayer> FromPending(const FrameSettings& frame, Surface* target) {
  auto layer = std::make_unique<TFrameLayer>(target, frame.Resources);
  static_cast<FrameBlock&>(*layer) = frame.Block;
  layer->TexturePath = frame.TexturePath;
  layer->PatternPath = frame.PatternPath;
  return layer;
}

std::unique_ptr<TLayer> FromPending(const CropSettings& crop, Surface* target) {
  auto layer = std::make_unique<TCropLayer>(
      target, CropEdges{crop.LeftPx, crop.TopPx, crop.RightPx, crop.BottomPx, crop.LeftPercent, crop.TopPercent,
                        crop.RightPercent, crop.BottomPercent});
  layer->PercentMode = crop.PercentMode;
  // The two mode flags are always opposite: percent mode clears pixel mode.
  layer->PixelMode = !crop.PercentMode;
  layer->ConstrainProportion = crop.ConstrainProportion;
  return layer;
}

// A size in percent is recorded as -1 by -1.
std::unique_ptr<TLayer> FromPending(const ResizePanelSettings& resize, Surface* target) {
  auto layer = std::make_unique<TResizeLayer>(target);
  // Pixel mode with no width entered also records -1.
  layer->TargetWidth = resize.Size.PixelMode ? resize.Size.Width.value_or(-1) : -1;
  layer->TargetHeight = resize.Size.PixelMode ? resize.Size.Height.value_or(-1) : -1;
  layer->ConstrainProportion = resize.ConstrainProportion;
  // Any filter text other than the two named ones becomes Sawtooth.
  layer->Filter = static_cast<Int>(resize.FilterText == "Smooth"    ? ResizeFilter::Smooth
                                   : resize.FilterText == "Sharpen" ? ResizeFilter::Sharpen
                                                                    : ResizeFilter::Sawtooth);
  return layer;
}

std::unique_ptr<TLayer> FromPending(const RenameSettings& rename, Surface* target) {
  auto layer = std::make_unique<TNameLayer>(target);
  const bool letters = rename.Style == CounterStyle::Letters;
  layer->NumericCounter = !letters;
  layer->AlphaCounter = letters;
  // Letter style records a counter start of 0 and keeps its start in AlphaStart; numeric style
  // keeps the number and sets AlphaStart to 'A'.
  layer->CounterStart = letters ? 0 : static_cast<Int>(rename.CounterStart);
  // A letter start keeps its first letter, as the beginning point shows it.
  layer->AlphaStart = letters ? static_cast<AnsiChar>(CounterLetters(rename.CounterStart).front()) : 'A';
  layer->CounterStep = static_cast<Int>(rename.CounterStep);
  layer->CaseChange = rename.CaseChange;
  layer->NamePattern = rename.NamePattern;
  layer->ExtensionPattern = rename.ExtensionPattern;
  return layer;
}

// A layer stays where it was put: the anchor of the watermark edited before
// it would move it at the next render.
void Load(const TTextLayer& layer, TextSettings& text) {
  text.Lines = layer.Lines;
  text.FontName = layer.FontName;
  // Assigns only the layer's TextBlock part.
  text.Block = layer;
  text.TextAnchor = Anchor::Free;
}

void Load(const TImageLayer& layer, ImageSettings& image) {
  image.Block = layer;
  image.Picture = layer.SourcePicture;
  image.Mask = layer.SourceMask;
  image.PicturePath = layer.PicturePath;
  image.ImageAnchor = Anchor::Free;
}

void Load(const TFrameLayer& layer, FrameSettings& frame) {
  frame.Block = layer;
  frame.TexturePath = layer.TexturePath;
  frame.PatternPath = layer.PatternPath;
}

void Load(const TCropLayer& layer, CropSettings& crop) {
  // Both modes' values load, so the mode not in use also keeps the layer's values.
  crop.PercentMode = layer.PercentMode != 0;
  crop.LeftPercent = layer.LeftPercent;
  crop.TopPercent = layer.TopPercent;
  crop.RightPercent = layer.RightPercent;
  crop.BottomPercent = layer.BottomPercent;
  crop.LeftPx = layer.LeftPx;
  crop.TopPx = layer.TopPx;
  crop.RightPx = layer.RightPx;
  crop.BottomPx = layer.BottomPx;
  crop.ConstrainProportion = layer.ConstrainProportion != 0;
}

// The width and height are the panel's own; only the method and the link are loaded.
void Load(const TResizeLayer& layer, ResizePanelSettings& resize) {
  resize.ConstrainProportion = layer.ConstrainProportion != 0;
  constexpr const char* Filters[] = {"Smooth", "Sharpen", "Sawtooth"};
  // A stored filter below 0 reads as Smooth, and one above 2 reads as Sawtooth.
  resize.FilterText = Filters[std::clamp(layer.Filter, 0, 2)];
}

void Load(const TNameLayer& layer, RenameSettings& rename) { rename = RenameSettingsOf(layer); }

}  // namespace

std::unique_ptr<TLayer> LayerFromPending(LayerKind kind, const PendingWatermarks& pending, Surface* target) {
  return WithLayerClass(kind, [&]<class Layer>() {
    // The null pointer is never dereferenced; its static type alone selects the SettingsOf and
    // FromPending overloads.
    return FromPending(SettingsOf(pending, static_cast<const Layer*>(nullptr)), target);
  });
}

void LoadPending(const TLayer& layer, PendingWatermarks& pending) {
  // typed is the layer as its own class, so &typed chooses the settings member and the matching
  // Load overload.
  VisitLayer(layer, [&](const auto& typed) { Load(typed, SettingsOf(pending, &typed)); });
}

}  // namespace stampora
