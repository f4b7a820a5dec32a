#include "shell/skin/skin.h"

#include "shell/skin/control_style.h"

namespace stampora::skin {

Skin Skin::Draw() {
  return {DrawMainWindowArt(), DrawEditorArt(), DrawSureFormArt(), DrawProgressFormArt(), DrawSetupArt(),
          DrawAboutArt(),      DrawExifArt(),   DrawSplash(),      ControlStyleSheet(),
          DrawTextToolArt()};
}

}  // namespace stampora::skin
