/*
 * Declares one getter per window that takes from a skin the pictures that window shows and returns
 * them by value. The five simple dialogs share the DialogPictures type: background, close box and
 * button sprite.
 */
#pragma once
// The skin's pictures as each window takes them.

#include "batch/ui/output_pictures.h"
#include "dialogs/gallery_pictures.h"
#include "editor/editor_pictures.h"
#include "photolist/main_window_pictures.h"
#include "shell/skin/skin.h"
#include "widgets/window_kit.h"

namespace stampora {

MainWindowPictures MainWindowPicturesOf(const skin::Skin& skin);
EditorPictures EditorPicturesOf(const skin::Skin& skin);
TextSetupPictures TextSetupPicturesOf(const skin::Skin& skin);
GalleryPictures GalleryPicturesOf(const skin::Skin& skin);
DialogPictures ProgressFormPicturesOf(const skin::Skin& skin);
DialogPictures ExifFormPicturesOf(const skin::Skin& skin);
DialogPictures SetupPicturesOf(const skin::Skin& skin);
DialogPictures AboutPicturesOf(const skin::Skin& skin);
DialogPictures SureFormPicturesOf(const skin::Skin& skin);
OutputPictures OutputPicturesOf(const skin::Skin& skin);

}  // namespace stampora
