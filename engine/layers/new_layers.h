#pragma once
// The layers the layer list panel's add buttons make, with their defaults.

#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "engine/layers/image_layer.h"
#include "engine/layers/text_layer.h"

namespace stampora {

// The text settings dialog's values that a new text layer takes.
struct TextFontSettings {
  std::string FontName;
  Int FontIndex = 0;
  Int FontWidth = 0;
  Int FontHeight = 35;
  Int RowSpacing = 35;
  Colour FontColor = Black;
  Flag LockRatio = 1;
};

// A font size field's text as a number; 35 when it is not one.
Int FontSizeFromText(std::string_view text);

// A random centre for an added layer: x in 0.01..0.60, y in 0.01..0.70.
void PlaceAtRandom(double& centerX, double& centerY, std::mt19937& random);

// "Add New Text Layer": the single line "New Text Layer" with the dialog's font.
std::unique_ptr<TTextLayer> MakeNewTextLayer(Surface* target, const TextFontSettings& font, std::mt19937& random);

// "Add New Image Layer": the editor's current watermark picture at 100 %.
std::unique_ptr<TImageLayer> MakeNewImageLayer(Surface* target, const Surface& picture, const Surface& mask,
                                               std::mt19937& random);

}  // namespace stampora
