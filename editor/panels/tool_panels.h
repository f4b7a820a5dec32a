#pragma once
// The panel of each of the editor's tools.

#include <QWidget>

#include "editor/editor_model.h"
#include "editor/editor_pictures.h"
#include "editor/tool_panel.h"

namespace stampora {

ToolPanel* MakeToolPanel(LayerKind kind, EditorModel& model, const EditorPictures& pictures, QWidget& window);

}  // namespace stampora
