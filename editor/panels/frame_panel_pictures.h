#pragma once
// The frame panel's pictures: its two lists of files with their icons, filled
// once from the program's "pattern" and "Texture" folders, and the pending
// frame's prepared texture, shape mask and pattern. Preparing happens inside
// a render, so it shows nothing: it keeps each message once per file for the
// panel to show after the render.

#include <QImage>
#include <QString>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/layers/frame_layer.h"
#include "engine/ports.h"

class QWidget;

namespace stampora {

class Tprogress_form;

// One list: the files and their icons, always the same length.
struct FramePictureList {
  std::vector<std::string> Paths;
  std::vector<QImage> Icons;
  bool Filled = false;

  int Count() const { return static_cast<int>(Paths.size()); }
  // The index of the path, or of the first file of the same name when
  // the path points into another install; -1 for none.
  int IndexOf(const std::string& path) const;
  std::string PathAt(int index) const;
};

// Reads the folder's accepted files into the list with the progress window
// over the owner. Files that cannot be read, and patterns without alpha, are
// left out; Cancel keeps what was read so far.
void FillPictureList(FramePictureList& list, const std::string& folder, bool patterns, Tprogress_form* progress,
                     QWidget* owner);

class FramePreparation {
 public:
  // Reads through the editor's pictures, which the frame layers share.
  explicit FramePreparation(PictureSource& files) : Files(files) {}

  // Reads the chosen pattern unless it is the one prepared last.
  void PreparePattern(const FramePictureList& patterns, int selected, FrameResources& resources);
  // The chosen texture at the edit scale and the band's shape mask for the
  // working picture, each made again only when what it depends on changed.
  void PrepareTexture(const std::string& path, const FrameBlock& block, int width, int height, double scaleX,
                      double scaleY, FrameResources& resources);
  // The messages met since the last call, each told once per file.
  std::vector<QString> TakeMessages() { return std::exchange(Fresh, {}); }
  bool HasMessages() const { return !Fresh.empty(); }

 private:
  struct MaskKey {
    int Width = 0, Height = 0, Shape = -1, Size = 0;
    double ScaleX = 0;
    friend bool operator==(const MaskKey&, const MaskKey&) = default;
  };
  void Tell(const char* message, const std::string& path);
  bool ReadTexture(const std::string& path, double scaleX, double scaleY);

  PictureSource& Files;
  std::string TexturePath;
  double TextureScaleX = 0, TextureScaleY = 0;
  Surface Texture;
  MaskKey Mask;
  Surface ShapeMask;
  std::set<std::pair<std::string, std::string>> Told;
  std::vector<QString> Fresh;
};

}  // namespace stampora
