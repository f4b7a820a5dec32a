#pragma once
// Decorates the photo's border: a texture band, a pattern picture and
// gradient outer lines, each optional; may enlarge the picture.

#include <optional>
#include <string>

#include "engine/layers/layer.h"
#include "engine/layers/layer_fields.h"

namespace stampora {

enum class FrameShape : Int { Rectangle = 0, Ellipse = 1, Diamond = 2 };

// What a frame layer starts from: the prepared texture and pattern pictures
// and the ids of the pattern loaded and wanted.
struct FrameResources {
  Surface TexturePicture;
  Surface ShapeMask;
  Surface PatternPicture;
  Surface PatternAlpha;
  Int LoadedPatternId = -1;
  Int PatternId = -1;
};

class TFrameLayer final : public TLayer, public FrameBlock {
 public:
  TFrameLayer(Surface* target, const FrameResources& resources);

  // Reads TexturePath into TexturePicture at the layer's scale and rebuilds
  // ShapeMask for Target (and DiamondPoints). Returns false, changing
  // nothing, when no texture file is chosen or it cannot be read. The file
  // is read again only when it changed since the layer last read it.
  bool LoadTexture(RenderHost& host);

  // Reads PatternPath into PatternPicture and PatternAlpha, but only when
  // PatternId differs from LoadedPatternId. Returns false when it had to and
  // could not (no file, unreadable, no alpha); the last pattern then stays.
  bool LoadPattern(PictureSource& pictures);

  // Draws the parts that are on, in order: texture band, pattern, outer
  // lines. The pattern shift and an added border replace Target.
  void Render() override;

  // Set on the frame the renderer draws for the frame panel before it becomes
  // a layer: the texture, shape mask and pattern are used as the editor
  // prepared them instead of being read from TexturePath and PatternPath.
  Flag UsesPreparedPictures = 0;  // not stored in templates
  std::string TexturePath;
  std::string PatternPath;  // a 32-bit picture with alpha
  Surface TexturePicture;
  Surface ShapeMask;       // picture-sized: white in the border band, black inside
  Surface PatternPicture;  // pattern colours
  Surface PatternAlpha;    // pattern alpha as grey

 private:
  // The texture file as last read, at its own size, and the file's version then.
  struct KeptTexture {
    std::string Path;
    std::optional<FileVersion> Version;
    Surface Picture;
  };
  const Surface* TextureFile(PictureSource& pictures);

  KeptTexture keptTexture_;

  int TextureInset() const;
  DiamondPolygon Diamond() const;
  void BuildShapeMask(RenderHost& host);
  bool TextureReady(RenderHost& host);
  void DrawInnerLine(Canvas& canvas) const;
  void DrawInnerRectangleLines(Canvas& canvas) const;
  void DrawTextureBand();
  void ShiftUnderPattern();
  void StretchPattern();
  void DrawPattern();
  void DrawOuterLines();
};

}  // namespace stampora
