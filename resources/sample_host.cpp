/*
 * Fills in the imagined photo's file name, size text and camera details once, when the host is
 * built, and opens Qt canvases on the surfaces the engine hands it.
 */
#include "resources/sample_host.h"

#include "platform/canvas/qt_canvas.h"

namespace stampora::art {

SampleHost::SampleHost() {
  photo_.FileName = "IMG_0427.JPG";
  photo_.SizeText = "4000 x 3000";
  photo_.Exif.Make = "Camera maker";
  photo_.Exif.Model = "Camera model";
  photo_.Exif.DateTime = "2026:05:14 10:30:00";
  photo_.Exif.DateTimeOriginal = "2026:05:14 10:30:00";
}

std::unique_ptr<Canvas> SampleHost::OpenCanvas(Surface& surface) { return OpenQtCanvas(surface); }

}  // namespace stampora::art
