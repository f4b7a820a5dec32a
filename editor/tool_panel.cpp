/*
 * Gives each tool panel its fixed place and background picture, the shared OK and Reset buttons,
 * and its link to the pending settings in the model. Load sets the model's load guard while the
 * pending settings are filled from a layer, so WriteThrough and rendering do nothing meanwhile,
 * and only then refreshes the widgets.
 */
#include "editor/tool_panel.h"

#include <utility>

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
  // The guard is cleared before RefreshWidgets runs, not after.
  Model.State.LoadGuard = true;
  LoadPending(layer, Model.Pending);
  Model.State.LoadGuard = false;
  RefreshWidgets();
}

void ToolPanel::AddFirstLayer() { Model.AddFirstLayer(LayerFromPending(Tool, Model.Pending, nullptr)); }

namespace {

TVekImage* AddPanelButton(QWidget& panel, const char* name, QPoint at, const QImage& sprite, int rowY,
                          const QString& hint, std::function<void()> command) {
  auto* button = new TVekImage(&panel);
  button->setObjectName(name);
  button->setGeometry(QRect(at, QSize(75, 29)));
  button->setToolTip(hint);
  button->setAccessibleName(hint);
  (new SpriteButton(*button, sprite, rowY, std::move(command)))->Show(SpriteButton::Normal);
  return button;
}

}  // namespace

TVekImage* ToolPanel::AddOkButton(const char* name, QPoint at, const QImage& sprite, std::function<void()> ok) {
  // An empty ok callback falls back to adding the first layer of the panel's kind.
  if (!ok) ok = [this] { AddFirstLayer(); };
  // OK and Reset differ only in the sprite row: OK's 75 × 29 faces start at y 58, Reset's at y 0.
  return AddPanelButton(*this, name, at, sprite, 58, "OK", std::move(ok));
}

TVekImage* ToolPanel::AddResetButton(const char* name, QPoint at, const QImage& sprite, std::function<void()> reset) {
  return AddPanelButton(*this, name, at, sprite, 0, "Reset", std::move(reset));
}

}  // namespace stampora
