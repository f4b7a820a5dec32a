/*
 * Declares the per-window picture getters. Each dialog has its own picture type here rather than a
 * shared one, so the return types differ from dialog to dialog.
 */
#pragma once
// The skin's pictures as each window takes them.

#include "widgets/progress_window.h"
#include "widgets/message_dialog.h"
#include "photolist/main_window_pictures.h"
#include "photolist/exif_dialog.h"
#include "shell/skin/skin.h"
#include "shell/about_dialog.h"
#include "shell/settings_dialog.h"

namespace stampora {

MainWindowPictures MainWindowPicturesOf(const skin::Skin& skin);
ProgressFormPictures ProgressFormPicturesOf(const skin::Skin& skin);
ExifFormPictures ExifFormPicturesOf(const skin::Skin& skin);
SetupPictures SetupPicturesOf(const skin::Skin& skin);
AboutPictures AboutPicturesOf(const skin::Skin& skin);
SureFormPictures SureFormPicturesOf(const skin::Skin& skin);

}  // namespace stampora
