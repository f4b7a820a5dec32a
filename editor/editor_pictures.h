#pragma once
// The editor's pictures, drawn by the skin at start-up. Cells as the skin's
// editor art describes them.

#include <QImage>

#include <vector>

#include "dialogs/text_setup_pictures.h"

namespace stampora {

struct EditorPictures {
  QImage Background;  // 921 × 627, without the button faces
  QImage ToolSprite;  // main_button: 91 × 31, columns normal, hover, pressed, selected
  QImage ViewSprite;  // main_button1: 26 × 23
  QImage PanelOkSprite;  // main_button6: OK at y 58
  QImage RunSprite;      // 86 × 86
  QImage SysMin;  // strips of four see-through cells
  QImage SysClose;
  QImage Back;
  QImage PanelBackground;   // 242 × 400
  QImage DefaultWatermark;  // with its alpha
  QImage LayerSprite;       // main_button5: 22 × 22, the layer list's buttons
  std::vector<QImage> LayerIcons;  // 25 × 25: the six kinds, the open and the closed eye
  QImage AnchorSprite;     // main_button2: 14 × 14, one row per anchor code
  QImage TextSetupButton;  // text_button: 80 × 29, normal, hover, pressed
  TextSetupPictures TextSetup;
  QImage ChainLinked;  // 20 × 52, beside the resize panel's two percentages
  QImage ChainOpen;    // the same with its link open, over it while not locked
  QImage ImageOpenSprite;  // 28 × 28, the image panel's open_button: normal, hover, pressed
};

}  // namespace stampora
