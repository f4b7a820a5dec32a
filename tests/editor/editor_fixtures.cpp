/*
 * Builds the editor's surroundings inside a scratch folder. Program folders sit under it, photos
 * are written there as gradients, and the links' callbacks record messages and count window
 * requests instead of showing anything.
 */
#include "tests/editor/editor_fixtures.h"

#include <QCoreApplication>

#include "platform/picture_io/picture_writer.h"

namespace stampora::test {

// Folder is declared before Folders, so its paths can be used here, but only the app folder is
// created. Hook needs a QCoreApplication to exist already.
EditorSurroundings::EditorSurroundings()
    : Hook(*QCoreApplication::instance()),
      Folders(QString::fromStdString(Folder.MakeFolder("app")), QString::fromStdString(Folder.Path("config")),
              QString::fromStdString(Folder.Path("data"))) {}

std::string EditorSurroundings::AddPhoto(const std::string& name, int width, int height) {
  Surface photo(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) photo.SetPixel(x, y, MakeColour(x * 255 / width, y * 255 / height, 90));
  const std::string path = Folder.Path(name);
  WritePictureByExtension(path, photo);
  Photos.AddPhotoFile(path, name);
  return path;
}

EditorLinks EditorSurroundings::Links() {
  EditorLinks links;
  links.Photos = &Photos;
  links.Selection = &Selection;
  links.IgnoreMouseDowns = &IgnoreMouseDowns;
  links.Hook = &Hook;
  // Every question is recorded and answered with the first flag set.
  links.Ask = [this](const QWidget*, Confirm, const QString& text) {
    Messages.push_back(text);
    return ConfirmAnswer{true, false, false};
  };
  links.Settings = &Settings;
  links.Folders = &Folders;
  links.ShowMainWindow = [this] { ++MainWindowShown; };
  // HasOutputWindow must be set before Links is called; otherwise OpenOutputWindow is left unset.
  if (HasOutputWindow) links.OpenOutputWindow = [this] { ++OutputWindowOpened; };
  return links;
}

}  // namespace stampora::test
