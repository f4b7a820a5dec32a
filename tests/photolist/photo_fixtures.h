#pragma once
// What the photo list tests make for themselves: folders of small photos,
// the skin's real pictures for the windows, and a camera photo with EXIF.

#include <QString>
#include <QTemporaryDir>
#include <ostream>
#include <string>

#include "widgets/progress_window.h"
#include "engine/surface.h"
#include "photolist/main_window_pictures.h"
#include "photolist/exif_dialog.h"

// Texts as gtest prints them in failures.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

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

MainWindowPictures SkinMainWindow();
ProgressFormPictures SkinProgressForm();
ExifFormPictures SkinExifForm();

}  // namespace stampora::test
