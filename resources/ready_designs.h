#pragma once
// The ready-made designs ("Templates/*.WTL"), made of the engine's layers and
// written by its template code. They name shipped pictures as
// "./Example/<category>/<file>", "./Texture/<file>" and "./pattern/<file>",
// which loading a design moves under the program folder of the day.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/layers/layer_list.h"
#include "engine/layers/text_layer.h"

namespace stampora::art {

class DesignMaker;

struct ReadyDesign {
  const char* FileName;
  LayerList (*Make)(DesignMaker& maker);
};

std::vector<ReadyDesign> ReadyDesigns();

// What the designs are made with: text and pictures sized as a fraction of
// the photo's width, measured on the pictures already written under the
// program folder.
class DesignMaker {
 public:
  explicit DesignMaker(std::string programFolder) : programFolder_(std::move(programFolder)) {}

  // Text that auto-fits `fitWidth` of the photo's width, its height following
  // the shape of the text as drawn (tokens replaced by an imagined photo's).
  std::unique_ptr<TLayer> FittedText(const std::u16string& text, const char* font, const TextBlock& look,
                                     double fitWidth, double centerX, double centerY) const;

  // A shipped picture ("Example/<category>/<file>") auto-fitted to
  // `fitWidth` of the photo's width.
  std::unique_ptr<TLayer> FittedPicture(const std::string& shippedPath, double fitWidth, double centerX,
                                        double centerY, int alpha) const;

  // A frame with only its pattern ("pattern/<file>") on.
  std::unique_ptr<TLayer> PatternFrame(const std::string& patternFile) const;

  // A frame with a texture band ("Texture/<file>"), an inner line and
  // outer lines in the given colours, outermost first.
  std::unique_ptr<TLayer> TextureFrame(const std::string& textureFile, int bandWidth, Colour innerLine,
                                       const std::array<Colour, 3>& outerLines) const;

  // The path a design stores for a shipped file.
  static std::string StoredPath(const std::string& shippedPath) { return "./" + shippedPath; }

 private:
  std::string programFolder_;
};

}  // namespace stampora::art
