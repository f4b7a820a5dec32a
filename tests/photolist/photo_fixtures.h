#pragma once
// What the photo list tests make for themselves: folders of small photos
// and a camera photo with EXIF; with the skin's real pictures for the windows.

#include <QString>
#include <QTemporaryDir>
#include <string>

#include "engine/surface.h"
#include "tests/support/qt_printing.h"
#include "tests/support/the_skin.h"

namespace stampora::test {

// A photo from a camera, with make, model and date in its EXIF.
inline const std::string CameraPhoto = std::string(GOEXIF_SAMPLES) + "/sample1.jpg";

// A picture whose every pixel tells where it came from; none is black.
Surface Coded(int width, int height);

// A folder of its own, removed with the object.
class PhotoFolder {
 public:
  std::string Path(const std::string& name) const;
  // A coded width × height picture in the format of the name's extension.
  std::string Write(const std::string& name, int width, int height) const;
  std::string WriteText(const std::string& name, const std::string& text) const;
  std::string Copy(const std::string& source, const std::string& name) const;
  std::string Folder() const { return Dir.path().toStdString() + "/"; }

 private:
  QTemporaryDir Dir;
};

}  // namespace stampora::test
