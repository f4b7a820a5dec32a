/*
 * Performs layer-list actions on EditorModel. Each action checks its index or the current layer,
 * edits Model.Layers, moves the current index through SetCurrentLayer and renders once; PressRow
 * leaves the render to its caller. New text and image layers take the text and image panels'
 * pending settings and one Mersenne Twister, seeded once from random_device. Add and Replace both
 * make the last layer current.
 */
#include "editor/layer_stack.h"

#include <utility>

#include "engine/layers/new_layers.h"

namespace stampora {

LayerStack::LayerStack(EditorModel& model, std::function<void(LayerKind)> showTool)
    : Model(model), ShowTool(std::move(showTool)), Random(std::random_device{}()) {}

bool LayerStack::ToggleVisible(int index) {
  if (index < 0 || index >= Model.Layers.Count()) return false;
  TLayer& layer = Model.Layers[index];
  // Visible is an integer flag set to 0 or 1.
  layer.Visible = layer.Visible ? 0 : 1;
  Model.Render();
  return true;
}

bool LayerStack::PressRow(int index, bool onEye) {
  if (index < 0 || index >= Model.Layers.Count()) return false;
  TLayer& layer = Model.Layers[index];
  // The eye is toggled before the layer becomes current and its tool is shown.
  if (onEye) layer.Visible = layer.Visible ? 0 : 1;
  Model.SetCurrentLayer(index);
  ShowTool(layer.Kind);
  return true;
}

bool LayerStack::MoveCurrent(int step) {
  // With current layer 0 and step -1, to is -1 and the move is refused; with current 2 and step
  // -1, the layer moves to index 1.
  const int from = Model.State.CurrentLayer, to = from + step;
  if (!Model.CurrentLayer() || to < 0 || to >= Model.Layers.Count()) return false;
  Model.Layers.Move(from, to);
  Model.SetCurrentLayer(to);
  Model.Render();
  return true;
}

bool LayerStack::DeleteCurrent() {
  // Refused while State.LoadGuard is set or when there is no current layer.
  if (Model.State.LoadGuard || !Model.CurrentLayer()) return false;
  const int index = Model.State.CurrentLayer;
  Model.Layers.Delete(index);
  // Deleting index 2 of three layers makes index 1 current. Deleting the only layer gives min(0,
  // -1) = -1, so no layer is current.
  Model.SetCurrentLayer(std::min(index, Model.Layers.Count() - 1));
  Model.Render();
  return true;
}

void LayerStack::AddText() {
  const TextSettings& text = Model.Pending.Text;
  // Only the pending text panel's font fields are carried into the new layer.
  TextFontSettings font;
  font.FontName = text.FontName;
  font.FontIndex = text.Block.FontIndex;
  font.FontWidth = text.Block.FontWidth;
  font.FontHeight = text.Block.FontHeight;
  font.RowSpacing = text.Block.RowSpacing;
  font.FontColor = text.Block.FontColor;
  font.LockRatio = text.Block.LockRatio;
  Add(MakeNewTextLayer(nullptr, font, Random));
}

void LayerStack::AddImage() {
  const ImageSettings& image = Model.Pending.Image;
  auto layer = MakeNewImageLayer(nullptr, image.Picture, image.Mask, Random);
  layer->PicturePath = image.PicturePath;
  Add(std::move(layer));
}

void LayerStack::Add(std::unique_ptr<TLayer> layer) {
  const LayerKind kind = layer->Kind;
  Model.Layers.Append(std::move(layer));
  Model.SetCurrentLayer(Model.Layers.Count() - 1);
  ShowTool(kind);
  Model.Render();
}

void LayerStack::Replace(LayerList layers) {
  Model.Layers = std::move(layers);
  // An empty list gives index -1, so no layer is current.
  Model.SetCurrentLayer(Model.Layers.Count() - 1);
  Model.Render();
}

}  // namespace stampora
