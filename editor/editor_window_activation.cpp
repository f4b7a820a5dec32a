// The editor window's activation, its tools and its photos: what happens
// each time the editor comes to the front, when a tool button is pressed and
// released, and when the current photo changes.

#include <QEvent>
#include <QTimer>

#include <utility>

#include "editor/editor_window.h"
#include "editor/picture_strip.h"
#include "editor/preview_view.h"
#include "editor/tool_buttons.h"
#include "editor/tool_panel.h"
#include "photolist/photo_selection.h"

namespace stampora {

void Tmain2::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  ActivatedByShow = true;
  Activate();
}

// Coming back to the front (from a dialog over it, say) is an activation too;
// the one that follows a showing has been done.
void Tmain2::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  if (!std::exchange(ActivatedByShow, false)) Activate();
}

// The editor works on one photo: one photo selected in the list is it, a
// larger selection (or none) opens the list's first.
void Tmain2::Activate() {
  PhotoSelection& selection = *Model.Links().Selection;
  if (selection.Size() != 1) selection.SelectOnly(0);
  if (Model.Layers.Empty()) StartWithTextTool();
  file_samll_bmp->FitToList();
  if (Model.State.ReinitOnActivate) ReloadPhoto();
}

// With an empty design the editor opens on the text tool, and a moment passes
// before a tool button takes a release: the double click that opened the
// editor must not also switch the tool.
void Tmain2::StartWithTextTool() {
  if (Model.State.ReinitOnActivate) {
    Model.Pending.Text.Block.FitWidth = Model.Pending.Text.Block.FitAspect = 0;
    Model.Pending.Image.Block.FitWidth = Model.Pending.Image.Block.FitAspect = 0;
  }
  ShowPanelOf(LayerKind::Text);
  Model.SelectTool(LayerKind::Text);
  Tools->ShowActive(LayerKind::Text);
  Model.State.StartupBusy = true;
  READING_T->start();
}

void Tmain2::ReloadPhoto() {
  Model.State.ReinitOnActivate = false;
  Model.State.View = ViewState{};
  Model.State.Pointer.PointerDown = false;
  if (!Model.LoadWorkingPhoto()) Tell(QString::fromStdString(Model.LastLoadError()));
  for (ToolPanel* panel : Panels) panel->EditorOpened();
  Model.Render();
}

void Tmain2::ShowPanelOf(LayerKind kind) {
  for (ToolPanel* panel : Panels) panel->setVisible(panel->Kind() == kind);
}

// A press makes the last layer of the tool's kind current.
void Tmain2::ToolPressed(LayerKind kind) { Model.SelectLastLayerOf(kind); }

void Tmain2::SelectTool(LayerKind kind) {
  if (Model.State.StartupBusy) return Tools->ShowActive(Model.State.ActiveTool);
  ShowTool(kind);
  Panels[static_cast<std::size_t>(kind)]->Activated();
}

void Tmain2::ShowTool(LayerKind kind) {
  Tools->ShowActive(kind);
  ShowPanelOf(kind);
  Model.SelectTool(kind);
  PaintBox1->setCursor(Model.RestCursor());
}

void Tmain2::LoadCurrentLayer() {
  if (const TLayer* layer = Model.CurrentLayer()) Panels[static_cast<std::size_t>(layer->Kind)]->Load(*layer);
}

void Tmain2::PreviousPhoto() { Model.MoveToPhoto(Model.CurrentPhoto() - 1); }

void Tmain2::NextPhoto() { Model.MoveToPhoto(Model.CurrentPhoto() + 1); }

}  // namespace stampora
