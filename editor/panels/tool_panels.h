#pragma once
// The panel each tool shows: its own where it has one, a placeholder until
// then.

#include <QWidget>

#include "editor/editor_model.h"
#include "editor/editor_pictures.h"
#include "editor/tool_panel.h"

namespace stampora {

ToolPanel* MakeToolPanel(LayerKind kind, EditorModel& model, const EditorPictures& pictures, QWidget& window);

}  // namespace stampora
