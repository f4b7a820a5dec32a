#pragma once
// The skin's pictures as each window takes them.

#include "batch/ui/tprogress_form.h"
#include "batch/ui/tsure_form.h"
#include "photolist/main_window_pictures.h"
#include "photolist/tform8.h"
#include "shell/skin/skin.h"
#include "shell/tabout_form.h"
#include "shell/tsetup.h"

namespace stampora {

MainWindowPictures MainWindowPicturesOf(const skin::Skin& skin);
ProgressFormPictures ProgressFormPicturesOf(const skin::Skin& skin);
ExifFormPictures ExifFormPicturesOf(const skin::Skin& skin);
SetupPictures SetupPicturesOf(const skin::Skin& skin);
AboutPictures AboutPicturesOf(const skin::Skin& skin);
SureFormPictures SureFormPicturesOf(const skin::Skin& skin);

}  // namespace stampora
