/*
 * Builds the layers the add buttons make: a text layer from the dialog's font settings, and an
 * image layer from the current picture, each at a random centre.
 */
#include "engine/layers/new_layers.h"

#include <charconv>

namespace stampora {

Int FontSizeFromText(std::string_view text) {
  Int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Anything but a whole number filling the text gives 35, so "", "12px" and "+12" all do; "0"
  // gives 0.
  return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : 35;
}

void PlaceAtRandom(double& centerX, double& centerY, std::mt19937& random) {
  // Draws 0..59 and adds one before dividing, so a draw of 37 puts x at 0.38; y works the same
  // over 0..69.
  centerX = (std::uniform_int_distribution<int>(0, 59)(random) + 1) / 100.0;
  centerY = (std::uniform_int_distribution<int>(0, 69)(random) + 1) / 100.0;
}

std::unique_ptr<TTextLayer> MakeNewTextLayer(Surface* target, const TextFontSettings& font, std::mt19937& random) {
  TextBlock settings;
  settings.Alpha = 255;
  PlaceAtRandom(settings.CenterX, settings.CenterY, random);
  settings.AlignLeft = 1;
  settings.FontIndex = font.FontIndex;
  settings.FontWidth = font.FontWidth;
  settings.FontHeight = font.FontHeight;
  settings.RowSpacing = font.RowSpacing;
  settings.FontColor = font.FontColor;
  settings.LockRatio = font.LockRatio;
  settings.ShadowColor = Black;
  settings.ShadowDistance = 2;
  settings.ShadowSoftening = 2;
  settings.BackgroundColor = White;
  auto layer = std::make_unique<TTextLayer>(target, std::vector<std::u16string>{u"New Text Layer"}, settings);
  // The constructor takes no face name, so it is set afterwards.
  layer->FontName = font.FontName;
  return layer;
}

std::unique_ptr<TImageLayer> MakeNewImageLayer(Surface* target, const Surface& picture, const Surface& mask,
                                               std::mt19937& random) {
  auto layer = std::make_unique<TImageLayer>(target, picture, mask);
  // These override whatever the constructor set, giving full size and full opacity.
  layer->LockRatio = 1;
  layer->WidthPercent = 100;
  layer->HeightPercent = 100;
  layer->Alpha = 255;
  PlaceAtRandom(layer->CenterX, layer->CenterY, random);
  return layer;
}

}  // namespace stampora
