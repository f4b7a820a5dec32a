/*
 * Draws an image layer's picture through its mask. Render warns about an unread file and reports a
 * planned size, so that the host can anchor the layer. It then scales the working copies to the
 * render's scale, sizes the colour and mask scratch surfaces, and places them on Target. Finally
 * it puts the working copies back at source size and reports the size drawn.
 */
#include "engine/layers/image_layer.h"

#include "engine/placement.h"

namespace stampora {

namespace {

// Runs an action when the scope ends, also by an exception.
template <class Action>
class AtScopeEnd {
 public:
  // The action runs once, from the destructor; copying is deleted so that a copy cannot run it a
  // second time.
  explicit AtScopeEnd(Action action) : action_(action) {}
  ~AtScopeEnd() { action_(); }
  AtScopeEnd(const AtScopeEnd&) = delete;
  AtScopeEnd& operator=(const AtScopeEnd&) = delete;

 private:
  Action action_;
};

}  // namespace

TImageLayer::TImageLayer(Surface* target, const Surface& picture, const Surface& mask)
    : TLayer(LayerKind::Image, target),
      ScaledPicture(picture),
      ScaledMask(mask),
      SourcePicture(picture),
      SourceMask(mask) {}

bool TImageLayer::LoadPicture(PictureSource& pictures) {
  // Cleared first, so a later successful load, or an empty path, stops the warning that Render
  // gives.
  unreadPath_.clear();
  if (PicturePath.empty()) return true;
  std::optional<WatermarkPicture> loaded = pictures.LoadWatermark(PicturePath);
  if (!loaded) {
    unreadPath_ = PicturePath;
    return false;
  }
  // Source and working copies are set together, so that RestoreWorkingCopies has the new picture
  // to go back to.
  SourcePicture = ScaledPicture = std::move(loaded->Colour);
  SourceMask = ScaledMask = std::move(loaded->Mask);
  return true;
}

// The size the editor anchors the picture by, before anything is drawn.
void TImageLayer::ReportPlannedSize(double widthFactor, double heightFactor) {
  int width, height;
  if (AutoFit) {
    // Example: FitWidth 0.25 on a 2000-pixel photo gives width 500, and FitAspect 0.5 then gives
    // height 250.
    width = Round(Target->Width() * FitWidth);
    height = Round(width * FitAspect);
  } else {
    width = Round(SourcePicture.Width() * widthFactor * ScaleX);
    height = Round(SourcePicture.Height() * heightFactor * ScaleY);
  }
  Host().ReportImageSize(width, height);
  // The host gets the layer itself after it learns the planned size and before anything is drawn.
  Host().ApplyImageAnchor(*this);
}

void TImageLayer::ScaleWorkingCopies() {
  if (ScaleX == 1 && ScaleY == 1) return;
  const int width = Round(SourcePicture.Width() * ScaleX), height = Round(SourcePicture.Height() * ScaleY);
  ScaledPicture = SmoothResized(SourcePicture, width, height);
  ScaledMask = SmoothResized(SourceMask, width, height);
}

void TImageLayer::RestoreWorkingCopies() {
  // Only width and height are compared; copies of the source's size count as unscaled.
  if (ScaledPicture.Width() == SourcePicture.Width() && ScaledPicture.Height() == SourcePicture.Height()) return;
  ScaledPicture = SourcePicture;
  ScaledMask = SourceMask;
}

void TImageLayer::PrepareSurfaces(double widthFactor, double heightFactor) {
  int width = ScaledPicture.Width(), height = ScaledPicture.Height();
  if (AutoFit) {
    // The width follows the photo; the height keeps the picture's own shape.
    const double ratio = static_cast<double>(ScaledPicture.Width()) / ScaledPicture.Height();
    width = Round(Target->Width() * FitWidth);
    // Example: a 400 × 200 picture, a 2000-pixel photo and FitWidth 0.25 give 500 × 250.
    height = Round(width / ratio);
  } else if (widthFactor != 1 || heightFactor != 1) {
    width = Round(ScaledPicture.Width() * widthFactor);
    height = Round(ScaledPicture.Height() * heightFactor);
  }
  // When the sizes are equal, the pictures are copied instead of resampled.
  if (width == ScaledPicture.Width() && height == ScaledPicture.Height()) {
    ColorSurface = ScaledPicture;
    MaskSurface = ScaledMask;
  } else {
    ColorSurface = SmoothResized(ScaledPicture, width, height);
    MaskSurface = SmoothResized(ScaledMask, width, height);
  }
  DrawnWidth = width;
  DrawnHeight = height;
}

void TImageLayer::Draw() {
  Host().ReportDrawnArea(
      PlaceWatermark(*Target, ColorSurface, MaskSurface, ScaledPicture, ScaledMask,
                     {CenterX, CenterY, Tiled != 0, Round(TileSpacing * ScaleX), Angle, Alpha, FastMode != 0}));
  // A tiled layer keeps the size that PrepareSurfaces set.
  if (Tiled) return;
  // The surfaces now hold what was drawn, after any shrinking to fit.
  DrawnWidth = Round(ColorSurface.Width() * ScaleX);
  DrawnHeight = Round(ColorSurface.Height() * ScaleY);
}

void TImageLayer::Render() {
  if (Target == nullptr) return;
  ScratchScope scratch(*this);
  if (!unreadPath_.empty()) {
    Host().Warn("The watermark picture \"" + unreadPath_ +
                "\" could not be read; the image layer draws the picture it had before.");
  }
  const double widthFactor = WidthPercent / 100.0, heightFactor = HeightPercent / 100.0;
  ReportPlannedSize(widthFactor, heightFactor);
  {
    // The working copies go back to source size even when scaling, sizing or drawing throws.
    const AtScopeEnd restore([this] { RestoreWorkingCopies(); });
    ScaleWorkingCopies();
    PrepareSurfaces(widthFactor, heightFactor);
    Draw();
  }
  // Reported after the restore, which leaves DrawnWidth and DrawnHeight alone.
  Host().ReportImageSize(DrawnWidth, DrawnHeight);
}

}  // namespace stampora
