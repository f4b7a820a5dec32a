/*
 * Hands each window its pictures from a loaded skin::Skin by copying fields into brace
 * initialisers. The values in each brace list go to the target struct's members in declaration
 * order, so reordering either side swaps pictures silently. Several dialogs, the gallery and the
 * text settings take the editor's MainButton3 sprite for their buttons. EditorPicturesOf nests
 * TextSetupPicturesOf so that the editor also carries the text settings dialog's pictures.
 */
#include "shell/skin/window_pictures.h"

namespace stampora {

MainWindowPictures MainWindowPicturesOf(const skin::Skin& skin) {
  const skin::MainWindowArt& art = skin.MainWindow;
  return {art.Background, art.MainButton1, art.MainButton4, art.MainButton5, art.SysMin,
          art.SysMax,     art.Update,      art.NextImage,   art.SortTrue,    art.SortFalse};
}

EditorPictures EditorPicturesOf(const skin::Skin& skin) {
  const skin::EditorArt& art = skin.Editor;
  // The anchor sprite and the text panel's setup button come from skin.TextTool rather than the
  // editor's own art.
  return {art.Background,   art.MainButton,     art.MainButton1, art.MainButton6,     art.RunButton,
          art.SysMin,       art.SysClose,       art.Back,        art.PanelBackground, art.DefaultWatermark,
          art.MainButton5,  art.LayerImageList, skin.TextTool.AnchorSprite, skin.TextTool.SetupButton,
          TextSetupPicturesOf(skin), art.ChainLinked, art.ChainOpen,
          art.ImageOpenButton};
}

TextSetupPictures TextSetupPicturesOf(const skin::Skin& skin) {
  const skin::TextToolArt& art = skin.TextTool;
  return {art.Setup.Background, art.Setup.CloseButton, skin.Editor.MainButton3, art.AlignLeft,
          art.AlignCenter,      art.AlignRight,        art.AddSymbol};
}

GalleryPictures GalleryPicturesOf(const skin::Skin& skin) {
  const skin::GalleryArt& art = skin.Gallery;
  return {art.Background,   art.CloseButton,           art.CategoryButtons, art.AddButton,
          art.DeleteButton, skin.Editor.MainButton3, art.SelectionOverlay};
}

// Every dialog's buttons come from the editor's sprite of dialog buttons.
DialogPictures ProgressFormPicturesOf(const skin::Skin& skin) {
  // The empty braces give the progress form an empty picture where the other dialogs have a close
  // box.
  return {skin.ProgressForm.Background, {}, skin.Editor.MainButton3};
}

DialogPictures ExifFormPicturesOf(const skin::Skin& skin) {
  return {skin.Exif.Background, skin.Exif.CloseButton, skin.Editor.MainButton3};
}

DialogPictures SetupPicturesOf(const skin::Skin& skin) {
  return {skin.Setup.Background, skin.Setup.CloseButton, skin.Editor.MainButton3};
}

// The About dialog takes no button sprite, so its third member is left empty.
DialogPictures AboutPicturesOf(const skin::Skin& skin) { return {skin.About.Background, skin.About.CloseButton, {}}; }

DialogPictures SureFormPicturesOf(const skin::Skin& skin) {
  return {skin.SureForm.Background, skin.SureForm.CloseButton, skin.Editor.MainButton3};
}

// Idle, the Run button is the editor's own.
OutputPictures OutputPicturesOf(const skin::Skin& skin) {
  const skin::OutputArt& art = skin.Output;
  // Only the stop sprite, background, close box and browse button come from the output art.
  return {art.Background, art.CloseButton, skin.Editor.RunButton, art.StopSprite, art.BrowseButton};
}

}  // namespace stampora
