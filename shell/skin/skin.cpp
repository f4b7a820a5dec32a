/*
 * Draws every window's art once. The last three members, which are outside the initialiser list,
 * start empty and are then assigned.
 */
#include "shell/skin/skin.h"

#include "shell/skin/control_style.h"

namespace stampora::skin {

Skin Skin::Draw() {
  Skin skin{DrawMainWindowArt(), DrawEditorArt(), DrawSureFormArt(), DrawProgressFormArt(), DrawSetupArt(),
            DrawAboutArt(),      DrawExifArt(),   DrawSplash(),      ControlStyleSheet()};
  skin.Gallery = DrawGalleryArt();
  skin.Output = DrawOutputArt();
  skin.TextTool = DrawTextToolArt();
  return skin;
}

}  // namespace stampora::skin
