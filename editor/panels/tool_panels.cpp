#include "editor/panels/tool_panels.h"

#include "editor/panels/crop_panel.h"
#include "editor/panels/frame_panel.h"
#include "editor/panels/image_panel.h"
#include "editor/panels/placeholder_panel.h"
#include "editor/panels/rename_panel.h"
#include "editor/panels/resize_panel.h"
#include "editor/panels/text_panel.h"

namespace stampora {

// A tool with a panel of its own returns it above the placeholder, one line
// per tool.
ToolPanel* MakeToolPanel(LayerKind kind, EditorModel& model, const EditorPictures& pictures, QWidget& window) {
  if (kind == LayerKind::Text) return new TextPanel(model, pictures, window);
  if (kind == LayerKind::Image) return new ImagePanel(model, pictures, window);
  if (kind == LayerKind::Crop) return new CropPanel(model, pictures.PanelBackground, pictures.PanelOkSprite, window);
  if (kind == LayerKind::Resize) return new ResizePanel(model, pictures, window);
  if (kind == LayerKind::Frame) return new FramePanel(model, pictures.PanelBackground, pictures.PanelOkSprite, window);
  if (kind == LayerKind::Rename) return new RenamePanel(model, pictures, window);
  return new PlaceholderPanel(kind, model, pictures.PanelBackground, pictures.PanelOkSprite, window);
}

}  // namespace stampora
