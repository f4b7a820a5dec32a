#pragma once
// The base of the six layer kinds: one self-contained step of a design,
// applied to every photo.

#include "engine/basic_types.h"
#include "engine/ports.h"
#include "engine/surface.h"

namespace stampora {

enum class LayerKind : Int { Text = 0, Image = 1, Frame = 2, Crop = 3, Resize = 4, Rename = 5 };
inline constexpr int LayerKindCount = 6;

class TLayer {
 public:
  virtual ~TLayer() = default;  // frees everything the layer owns
  TLayer(const TLayer&) = delete;
  TLayer& operator=(const TLayer&) = delete;

  // Applies the layer to Target. Text and image layers draw on it; frame,
  // crop and resize layers may replace it by a picture of another size.
  virtual void Render() {}

  // Called before every render, also for layers that are not visible.
  void SetTarget(Surface& target, bool fast, double scaleX, double scaleY, RenderHost& host);

  const LayerKind Kind;
  Flag Visible = 1;
  Surface* Target = nullptr;
  // Scratch pictures of one render; empty between renders.
  Surface ColorSurface;
  Surface MaskSurface;
  Surface TempSurface;
  double ScaleX = 1;
  double ScaleY = 1;
  Flag FastMode = 0;

 protected:
  TLayer(LayerKind kind, Surface* target) : Kind(kind), Target(target) {}
  // The host of the current render; only valid after SetTarget.
  RenderHost& Host() const;

  // Empties the scratch pictures when a render ends, also by an exception.
  class ScratchScope {
   public:
    explicit ScratchScope(TLayer& layer) : layer_(layer) {}
    ~ScratchScope() { layer_.ColorSurface = layer_.MaskSurface = layer_.TempSurface = Surface(); }
    ScratchScope(const ScratchScope&) = delete;
    ScratchScope& operator=(const ScratchScope&) = delete;

   private:
    TLayer& layer_;
  };

 private:
  RenderHost* host_ = nullptr;
};

}  // namespace stampora
