#pragma once
// Draws one or more lines of text, with optional shadow and background,
// placed, turned and tiled like every watermark.

#include <string>
#include <vector>

#include "engine/layers/layer.h"
#include "engine/layers/layer_fields.h"

namespace stampora {

class TTextLayer final : public TLayer, public TextBlock {
 public:
  TTextLayer(Surface* target, std::vector<std::u16string> lines, const TextBlock& settings);

  void Render() override;

  // The size of the text block as drawn without auto-fit, at a scale of the
  // full-size photo, worked out without drawing it: auto-fit takes its
  // reference from it.
  struct BlockSize {
    int Width = 0;
    int Height = 0;
  };
  BlockSize MeasureOnly(RenderHost& host, double scaleX, double scaleY) const;

  std::vector<std::u16string> Lines;  // may hold the per-photo tokens
  std::string FontName;               // face name, UTF-8

 private:
  struct Box;
  struct DrawnBox;
  struct PlacedText;

  LogicalFont FontOf(int width, int height) const;
  Box MeasureBox(const Canvas& canvas, const std::vector<std::u16string>& lines) const;
  DrawnBox MeasureDrawn(RenderHost& host, const std::vector<std::u16string>& lines, double scaleX,
                        double scaleY) const;
  std::vector<std::u16string> SubstitutedLines(RenderHost& host) const;
  std::vector<PlacedText> LayOut(const Canvas& canvas, const std::vector<std::u16string>& lines, int fontWidth) const;
  void PaintMask(Surface& mask, const std::vector<PlacedText>& texts, const LogicalFont& font);
  void PaintColour(Surface& colour, const std::vector<PlacedText>& texts, const LogicalFont& font);
  void ReportSize(int width, int height);
};

}  // namespace stampora
