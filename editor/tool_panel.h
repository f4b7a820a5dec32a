#pragma once
// ToolPanel: the shape of every tool panel. A panel's settings are the tool's
// pending watermark in the model (EditorModel::Pending), never its widgets:
//   - Load fills them from a layer of the panel's kind under the load guard,
//     then refreshes the widgets from them, writing nothing back;
//   - WriteThrough makes one change to them and to the current layer when it
//     is of the panel's kind, then renders once;
//   - the OK button makes the first layer of the kind from them.
// Rules of a panel's fields (ranges, linked fields, messages) are functions
// without widgets beside the panel, tested as tables.

#include <QImage>
#include <QWidget>

#include <functional>
#include <type_traits>

#include "editor/editor_model.h"
#include "engine/layers/layer_kinds.h"

namespace stampora {

class TVekImage;

class ToolPanel : public QWidget {
 public:
  // Every panel stands at the same place of the editor, on its own ground.
  static constexpr QRect Place{475, 82, 242, 400};

  ToolPanel(LayerKind kind, EditorModel& model, const QImage& background, QWidget& window);

  LayerKind Kind() const { return Tool; }

  void Load(const TLayer& layer);
  // The widgets from the settings; nothing is written back meanwhile.
  virtual void RefreshWidgets() {}
  // The tool has just become the active one: its panel's first action. Most
  // render; the rename panel does not.
  virtual void Activated() { Model.Render(); }
  // The editor has been opened and has read its photo: a panel sets itself up
  // for it without rendering; the window renders once afterwards.
  virtual void EditorOpened() {}
  // Another photo of the list has become the current one.
  virtual void PhotoChanged() {}

 protected:
  template <class Layer, class Block, class Change>
  void WriteThrough(Block& pendingBlock, Change change);

  // The OK button: the first layer of the kind, made from the settings.
  void AddFirstLayer();
  // The panels' OK button (the OK row of sprite main_button6) at its place;
  // it runs AddFirstLayer unless the panel checks something first.
  TVekImage* AddOkButton(const char* name, QPoint at, const QImage& sprite, std::function<void()> ok = {});
  // The panels' Reset button (the Reset row of the same sprite) at its place.
  TVekImage* AddResetButton(const char* name, QPoint at, const QImage& sprite, std::function<void()> reset);

  EditorModel& Model;

 private:
  LayerKind Tool;
};

template <class Layer, class Block, class Change>
void ToolPanel::WriteThrough(Block& pendingBlock, Change change) {
  static_assert(std::is_base_of_v<Block, Layer>, "a layer is written through its own block");
  if (Model.State.LoadGuard) return;
  change(pendingBlock);
  if (TLayer* current = Model.CurrentLayer())
    if (Layer* layer = LayerAs<Layer>(*current)) change(static_cast<Block&>(*layer));
  Model.Render();
}

}  // namespace stampora
