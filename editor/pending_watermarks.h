#pragma once
// The pending watermarks: one plain settings value per tool, which its panel
// shows and edits and the renderer draws until the panel's OK button turns it
// into the first layer of its kind. No widgets here: panels fill their
// controls from these values and write each change back into them.

#include <functional>
#include <string>
#include <vector>

#include "batch/rename_names.h"
#include "engine/anchors.h"
#include "engine/composition_host.h"
#include "engine/layers/frame_layer.h"
#include "engine/layers/layer_fields.h"
#include "engine/ports.h"
#include "engine/surface.h"

namespace stampora {

// The text tool's pending text: its lines, font and block of settings, its
// anchor, and the size the renderer last measured (working pixels).
struct TextSettings {
  std::vector<std::u16string> Lines{u"Click to Input Text!"};
  std::string FontName = "Arial";
  TextBlock Block = DefaultTextBlock();
  Anchor TextAnchor = Anchor::Free;
  int WidthPx = 0;
  int HeightPx = 0;

  // Centred, opaque, in the text settings dialog's first font: 12 × 24,
  // rows 20 apart, black, left aligned.
  static TextBlock DefaultTextBlock();
};

// The image tool's pending picture: the watermark picture and its mask (grey
// level = opacity), where it came from, its block, anchor and measured size.
struct ImageSettings {
  Surface Picture;
  Surface Mask;
  std::string PicturePath;  // empty for the shipped default
  ImageBlock Block = DefaultImageBlock();
  Anchor ImageAnchor = Anchor::Free;
  int WidthPx = 0;
  int HeightPx = 0;

  // Centred, opaque, at 100 % with its proportions kept.
  static ImageBlock DefaultImageBlock();
};

struct FrameSettings {
  FrameBlock Block;
  FrameResources Resources;
  std::string TexturePath;
  std::string PatternPath;
  // Set by the frame panel: makes Resources ready for the working picture
  // just before the pending frame is drawn.
  std::function<void(FrameSettings&)> Prepare;
};

// The crop rectangle as percentages of the picture or as its own pixels.
struct CropSettings {
  bool PercentMode = true;
  double LeftPercent = 20, TopPercent = 20, RightPercent = 80, BottomPercent = 80;
  int LeftPx = 0, TopPx = 0, RightPx = 0, BottomPx = 0;
  bool ConstrainProportion = false;

  // The rectangle as the renderer and the preview take it.
  PendingCrop Rectangle() const {
    return {PercentMode, LeftPercent, TopPercent, RightPercent, BottomPercent, LeftPx, TopPx, RightPx, BottomPx};
  }
};

struct ResizePanelSettings {
  stampora::ResizeSettings Size;
  std::string FilterText = "Smooth";  // as the filter box shows it
  bool ConstrainProportion = false;  // only a loaded layer sets it
};

struct PendingWatermarks {
  TextSettings Text;
  ImageSettings Image;
  FrameSettings Frame;
  CropSettings Crop;
  ResizePanelSettings Resize;
  RenameSettings Rename;
};

}  // namespace stampora
