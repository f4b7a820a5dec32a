/*
 * Builds the panel for a layer kind, each case allocating its panel with the model, the window and
 * either the whole pictures or only the background and OK sprite. The caller receives the newly
 * allocated panel.
 */
#include "editor/panels/tool_panels.h"

#include <stdexcept>

#include "editor/panels/crop_panel.h"
#include "editor/panels/frame_panel.h"
#include "editor/panels/image_panel.h"
#include "editor/panels/rename_panel.h"
#include "editor/panels/resize_panel.h"
#include "editor/panels/text_panel.h"

namespace stampora {

ToolPanel* MakeToolPanel(LayerKind kind, EditorModel& model, const EditorPictures& pictures, QWidget& window) {
  switch (kind) {
    case LayerKind::Text: return new TextPanel(model, pictures, window);
    case LayerKind::Image: return new ImagePanel(model, pictures, window);
    case LayerKind::Frame: return new FramePanel(model, pictures.PanelBackground, pictures.PanelOkSprite, window);
    case LayerKind::Crop: return new CropPanel(model, pictures.PanelBackground, pictures.PanelOkSprite, window);
    case LayerKind::Resize: return new ResizePanel(model, pictures, window);
    case LayerKind::Rename: return new RenamePanel(model, pictures, window);
  }
  // Reached only by a kind value outside the switch's cases, such as one cast from an integer; the
  // message carries its number.
  throw std::invalid_argument("no tool panel for layer kind " + std::to_string(static_cast<int>(kind)));
}

}  // namespace stampora
