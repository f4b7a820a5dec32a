#pragma once
// What the composition renderer reads besides the layers: the editor's state
// and the pending watermark of the tool in use, the one a panel describes
// before its OK button makes it a layer. The editor implements all of it; the
// batch run and the headless runner keep the defaults (no pending watermark,
// full scale).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/layers/frame_layer.h"
#include "engine/layers/layer_fields.h"
#include "engine/ports.h"

namespace stampora {

struct CompositionState {
  bool LoadGuard = false;     // the editor is loading controls: render nothing
  bool BatchRunning = false;  // only layers count during a batch run
  bool MouseHeld = false;     // the fast flag every layer gets
  double EditScaleX = 1;      // working size ÷ the photo's full size
  double EditScaleY = 1;
  std::array<bool, LayerKindCount> ShowPending{};  // indexed by LayerKind
};

struct PendingText {
  std::vector<std::u16string> Lines;  // the text panel's memo
  std::string FontName;
  TextBlock Settings;
};

struct PendingImage {
  const Surface* Picture = nullptr;  // the editor's watermark picture and mask
  const Surface* Mask = nullptr;
  ImageBlock Settings;
};

struct PendingFrame {
  FrameBlock Settings;
  FrameResources Resources;  // texture and pattern as the frame panel prepared them
};

struct PendingCrop {
  bool PercentMode = false;
  double LeftPercent = 0, TopPercent = 0, RightPercent = 0, BottomPercent = 0;
  int LeftPx = 0, TopPx = 0, RightPx = 0, BottomPx = 0;
};

// Edges in working pixels; right and bottom are far edges.
struct CropRectangle {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  friend bool operator==(const CropRectangle&, const CropRectangle&) = default;
};

class CompositionHost : public RenderHost {
 public:
  virtual CompositionState State() const { return {}; }

  // Asked only for the kind whose pending flag is set and that has no layer.
  virtual std::optional<PendingText> PendingTextWatermark() { return std::nullopt; }
  virtual std::optional<PendingImage> PendingImageWatermark() { return std::nullopt; }
  // Prepares the texture and the pattern the frame panel has chosen.
  virtual std::optional<PendingFrame> PendingFrameWatermark() { return std::nullopt; }
  // The text the resize panel's filter box shows ("Smooth", "Sharpen", "Sawtooth").
  virtual std::optional<std::string> PendingResizeFilter() { return std::nullopt; }
  virtual std::optional<PendingCrop> PendingCropSelection() { return std::nullopt; }

  // The pending crop, for the preview to draw as a selection.
  virtual void ShowCropRectangle(const CropRectangle& /*rectangle*/) {}
};

}  // namespace stampora
