#pragma once
// LayerStack: what the layer list does to the design, without widgets. Each
// action changes the layers, makes a layer current (its panel loads it
// through the model) and renders once; an action that does not apply (no
// current layer, a move past an end, a row that is not there) changes
// nothing and renders nothing. The current layer is looked up from the
// model's index every time, never kept.

#include <functional>
#include <memory>
#include <random>

#include "editor/editor_model.h"

namespace stampora {

class LayerStack {
 public:
  // showTool: the editor switches to a tool without rendering.
  LayerStack(EditorModel& model, std::function<void(LayerKind)> showTool);

  // The eye of a row: the layer is drawn or left out.
  bool ToggleVisible(int index);
  // A press on a row: it becomes current and the editor switches to its
  // tool; the eye is toggled too when the press hit it. No render: the
  // caller renders once the press is over.
  bool PressRow(int index, bool onEye);
  // Up is towards index 0, drawn first; down is drawn later, on top.
  bool MoveCurrent(int step);
  bool DeleteCurrent();
  void AddText();
  void AddImage();
  // A design loaded from a template replaces the layers whole; its last layer
  // becomes current.
  void Replace(LayerList layers);

 private:
  void Add(std::unique_ptr<TLayer> layer);

  EditorModel& Model;
  std::function<void(LayerKind)> ShowTool;
  std::mt19937 Random;
};

}  // namespace stampora
