#pragma once
// The layer list panel at the editor's right: the list `layer_list`, one
// 46-pixel row per layer, index 0 at the top and drawn first, and below it
// seven picture buttons that save and open templates, move the current
// layer, add a text or an image layer and delete the current one.
//
// The list shows the model's layers and its current layer; every change goes
// through the model (LayerStack), whose current-layer notice makes the
// layer's panel load it and this list follow (Sync). A press on a row makes
// it current and switches to its tool; the render follows the release, so
// that it is drawn at full quality.

#include <QListWidget>
#include <QObject>

#include <functional>

#include "editor/editor_pictures.h"
#include "editor/layer_row_painter.h"
#include "editor/layer_stack.h"

namespace stampora {

class TVekImage;

// The list control: rows painted from the layers, presses reported by row.
class LayerListView : public QListWidget {
 public:
  explicit LayerListView(QWidget& window);

  std::function<void(int row, bool onEye)> OnPress;
  std::function<void()> OnRelease;
  std::function<void()> OnDoubleClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
};

class LayerListPanel : public QObject {
 public:
  static constexpr QRect ListPlace{725, 86, 169, 360};

  // showTool switches the editor to a tool without rendering.
  LayerListPanel(EditorModel& model, const EditorPictures& pictures, QWidget& window,
                 std::function<void(LayerKind)> showTool);

  // The rows follow the layers and the selection the current layer; shown
  // from the first layer on.
  void Sync();

  // Asks for a template's path; empty when the user cancels. Tests answer it.
  std::function<QString(bool saving)> ChooseTemplateFile;

  void SaveTemplateFile();
  void OpenTemplateFile();

  LayerListView* layer_list;
  TVekImage* LAYER_SAVE;
  TVekImage* Layer_load;
  TVekImage* layer_down;
  TVekImage* layer_up;
  TVekImage* layer_addtext;
  TVekImage* layer_addimage;
  TVekImage* layer_delete;

 private:
  TVekImage* AddButton(const char* name, int left, int rowY, const QString& hint, std::function<void()> command);
  void PaintRow(QPainter& painter, const QRect& row, int index, bool selected);
  CaptionFacts Facts() const;
  void PressRow(int row, bool onEye);
  void ReleasePress();
  void DoubleClick();
  void SelectedRowChanged(int row);
  void Tell(const QString& text) const;

  EditorModel& Model;
  QWidget& Window;
  LayerStack Stack;
  LayerRowPainter Rows;
  QImage Sprite;
  bool Syncing = false;
  bool RenderOnRelease = false;

  friend class LayerRowDelegate;
};

}  // namespace stampora
