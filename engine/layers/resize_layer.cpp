#include "engine/layers/resize_layer.h"

#include "engine/placement.h"
#include "engine/resample.h"

namespace stampora {

TResizeLayer::Size TResizeLayer::RequestedSize(const ResizeSettings& settings) const {
  const int W = Target->Width(), H = Target->Height();
  Size size;
  if (settings.PixelMode) {
    // A field that is not a number keeps that side, as 0 does, also in the preview.
    size = {settings.Width ? Round(*settings.Width * ScaleX) : W,
            settings.Height ? Round(*settings.Height * ScaleY) : H};
  } else {
    // Percentages are of the current picture already, so no scale applies.
    size = {Round(settings.WidthPercent / 100 * W), Round(settings.HeightPercent / 100 * H)};
  }
  // No size keeps that side; so does a negative one, which no panel can give.
  if (size.Width <= 0) size.Width = W;
  if (size.Height <= 0) size.Height = H;
  return size;
}

void TResizeLayer::Render() {
  if (Target == nullptr || Target->Empty()) return;
  const Size size = RequestedSize(Host().LiveResize());
  if (size.Width == Target->Width() && size.Height == Target->Height()) return;
  if (Filter == static_cast<Int>(ResizeFilter::Smooth)) {
    *Target = SmoothResized(*Target, size.Width, size.Height);
  } else {
    // The filtered resamplers leave pictures of one pixel wide or high alone.
    if (size.Width <= 1 || size.Height <= 1) return;
    const ResampleKernel kernel =
        Filter == static_cast<Int>(ResizeFilter::Sharpen) ? ResampleKernel::Lanczos3 : ResampleKernel::Box;
    *Target = Resampled(*Target, size.Width, size.Height, kernel);
  }
  Host().ReportDrawnArea(Target->Area());
}

}  // namespace stampora
