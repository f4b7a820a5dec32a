/*
 * Maps the skin to window pictures with a separate picture type for each dialog. The progress form
 * takes only its background and the editor's button sprite, and About takes only its background
 * and close box.
 */
#include "shell/window_pictures.h"

namespace stampora {

MainWindowPictures MainWindowPicturesOf(const skin::Skin& skin) {
  const skin::MainWindowArt& art = skin.MainWindow;
  return {art.Background, art.MainButton1, art.MainButton4, art.MainButton5, art.SysMin,
          art.SysMax,     art.Update,      art.NextImage,   art.SortTrue,    art.SortFalse};
}

ProgressFormPictures ProgressFormPicturesOf(const skin::Skin& skin) {
  return {skin.ProgressForm.Background, skin.Editor.MainButton3};
}

ExifFormPictures ExifFormPicturesOf(const skin::Skin& skin) {
  return {skin.Exif.Background, skin.Exif.CloseButton, skin.Editor.MainButton3};
}

SetupPictures SetupPicturesOf(const skin::Skin& skin) {
  return {skin.Setup.Background, skin.Setup.CloseButton, skin.Editor.MainButton3};
}

AboutPictures AboutPicturesOf(const skin::Skin& skin) { return {skin.About.Background, skin.About.CloseButton}; }

SureFormPictures SureFormPicturesOf(const skin::Skin& skin) {
  return {skin.SureForm.Background, skin.SureForm.CloseButton, skin.Editor.MainButton3};
}

}  // namespace stampora
