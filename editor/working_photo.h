#pragma once
// The current photo as the editor works on it: large photos are edited on a
// copy whose longer side is 800 pixels, so that every change renders at once;
// what the user sets in full-size pixels is scaled by the same factors.

#include <QSize>

#include <string>

#include "engine/surface.h"

namespace stampora {

struct WorkingPhoto {
  Surface Picture;  // transparency drawn over black
  QSize FullSize;   // the photo's own size, upright
  double ScaleX = 1;  // working size ÷ full size
  double ScaleY = 1;
  int BitsPerPixel = 24;  // as the file stores it
};

// The size a photo of that size is edited at. It is downscaled, its longer
// side becoming 800, when the option is on, no batch run is going on and it
// has more than 800 × 600 pixels; a photo whose longer side is 800 or less is
// never enlarged. No side becomes less than one pixel.
QSize WorkingSize(QSize full, bool downscale, bool batchRunning);

// Reads the photo at its working size: a large JPEG is decoded at a reduced
// size no smaller than that (DCT scaling) and then resampled exactly. Throws
// PictureError, naming the file, when it cannot be read.
WorkingPhoto ReadWorkingPhoto(const std::string& path, bool downscale, bool batchRunning);

}  // namespace stampora
