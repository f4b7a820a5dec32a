#include "editor/tool_panel.h"

#include "editor/pending_layers.h"
#include "widgets/sprite_button.h"
#include "widgets/tvek_image.h"

namespace stampora {

ToolPanel::ToolPanel(LayerKind kind, EditorModel& model, const QImage& background, QWidget& window)
    : QWidget(&window), Model(model), Tool(kind) {
  setGeometry(Place);
  auto* ground = new TVekImage(this);
  ground->setObjectName("PanelBackground");
  ground->setGeometry(rect());
  ground->SetPicture(background);
}

void ToolPanel::Load(const TLayer& layer) {
  Model.State.LoadGuard = true;
  LoadPending(layer, Model.Pending);
  Model.State.LoadGuard = false;
  RefreshWidgets();
}

void ToolPanel::AddFirstLayer() { Model.AddFirstLayer(LayerFromPending(Tool, Model.Pending, nullptr)); }

TVekImage* ToolPanel::AddOkButton(const char* name, QPoint at, const QImage& sprite) {
  auto* button = new TVekImage(this);
  button->setObjectName(name);
  button->setGeometry(QRect(at, QSize(75, 29)));
  button->setToolTip("OK");
  button->setAccessibleName("OK");
  (new SpriteButton(*button, sprite, 58, [this] { AddFirstLayer(); }))->Show(SpriteButton::Normal);
  return button;
}

}  // namespace stampora
