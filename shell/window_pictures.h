#pragma once
// The skin's pictures as each window takes them.

#include "batch/ui/tprogress_form.h"
#include "photolist/main_window_pictures.h"
#include "shell/skin/skin.h"

namespace stampora {

MainWindowPictures MainWindowPicturesOf(const skin::Skin& skin);
ProgressFormPictures ProgressFormPicturesOf(const skin::Skin& skin);

}  // namespace stampora
