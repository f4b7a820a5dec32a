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

}  // namespace stampora
