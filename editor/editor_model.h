#pragma once
// EditorModel: the editor without its widgets. It holds the working photo,
// the layers, the pending watermarks and the editor's state, renders the
// design, moves through the photo list, switches tools, keeps the preview's
// view and turns pointer drags on the preview into moved watermarks, a moved
// crop or a pan. The window and its panels drive it and repaint when it says
// so; the tests drive it directly.

#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <string>

#include "editor/crop_drag.h"
#include "editor/editor_render_host.h"
#include "editor/editor_state.h"
#include "editor/pending_watermarks.h"
#include "editor/preview_layout.h"
#include "editor/working_photo.h"
#include "engine/layers/layer_list.h"
#include "engine/layers/text_layer.h"
#include "photolist/editor_links.h"

namespace stampora {

class EditorModel {
 public:
  // previewBox: the size of the preview the view is laid out in.
  EditorModel(EditorLinks links, QSize previewBox);

  EditorState State;
  PendingWatermarks Pending;
  LayerList Layers;

  const EditorLinks& Links() const { return Linked; }
  // The picture files the editor reads, each decoded once while it is unchanged.
  PictureSource& Pictures() { return Host.Pictures(); }
  const WorkingPhoto& Photo() const { return Working; }
  const Surface& Composite() const { return CompositeSurface; }
  // The pending crop's rectangle of the last render, in working pixels.
  const std::optional<CropRectangle>& PendingCrop() const { return Host.PendingCrop(); }

  // Called when the preview must be painted again (after a render or a change
  // of view), when the current photo changed (the strip), when the current
  // layer changed (its panel loads it), and with a message for the user.
  std::function<void()> OnRepaint;
  std::function<void()> OnPhotoChanged;
  std::function<void()> OnCurrentLayerChanged;
  std::function<void(const QString&)> Tell;
  // The pointer moved the pending crop's edges (the crop panel shows them).
  std::function<void()> OnCropMoved;
  // A design file replaced the layers (the resize panel takes its size).
  std::function<void()> OnDesignOpened;
  // A drag moved the pending text or the current text layer.
  std::function<void()> OnTextMoved;
  // A drag moved the pending picture or the current image layer.
  std::function<void()> OnImageMoved;

  // Draws the design on the working picture into the composite. One that
  // cannot be drawn (a surface too large, say) keeps the last picture and is
  // told once, until a render succeeds again.
  void Render();
  int RenderCount() const { return Renders; }
  // The size the text being edited (the current text layer, or else the
  // pending text) has on the working picture without auto-fit, worked out
  // without drawing it.
  TTextLayer::BlockSize MeasureText();

  // The current photo: the single entry of the selection.
  int CurrentPhoto() const;
  // Reads the current photo as the working picture. False, with the previous
  // picture, scale and facts kept whole, when it cannot be read; true also
  // when nothing was read because the path has no extension.
  bool LoadWorkingPhoto();
  const std::string& LastLoadError() const { return LoadError; }
  // Makes another photo of the list current and renders it. A photo that
  // cannot be read leaves the current one as it was and says which file.
  // False when nothing changed.
  bool MoveToPhoto(int index);

  LayerCounts Counts() const { return Layers.Counts(); }
  TLayer* CurrentLayer() const;
  void SetCurrentLayer(int index);
  // Makes the last layer of the kind current, if there is one.
  void SelectLastLayerOf(LayerKind kind);
  // The active tool and the one pending watermark shown.
  void SelectTool(LayerKind kind);
  // The first layer of its kind, made from the pending watermark by a panel's
  // OK button: appended, made current and rendered. Nothing while a layer of
  // the kind exists.
  bool AddFirstLayer(std::unique_ptr<TLayer> layer);

  // The preview's layout for the view and the composite.
  PreviewLayout Layout() const;
  void FitToBox();
  void ShowTrueSize();
  void Zoom(bool in);
  // A scroll bar moved; a pan moves them without a repaint of their own.
  void ScrollTo(QPoint position);
  bool CanPan() const;

  // The pointer on the preview, in the preview's coordinates.
  void Press(Qt::MouseButton button, QPoint at);
  void Move(QPoint at, bool buttonHeld);
  void Release();
  // The pan hand while "Move" or Space is in effect, the tool's own cursor after.
  void StartPan();
  void EndPan();
  Qt::CursorShape RestCursor() const;

 private:
  // The pointer against the crop rectangle: the rectangle in the units the
  // pointer is measured in and in the crop mode's own, the pointer and its
  // move since the last event.
  struct CropPointer {
    bool Pixels = false;
    CropFrame Frame, Own;
    QPointF At, Delta, Step;
  };
  CropPointer CropPointerAt(QPoint at, const PreviewLayout& layout) const;
  bool MoveCrop(QPoint at, bool buttonHeld, const PreviewLayout& layout);
  bool HoldCropGrip(const CropPointer& crop, bool held, QPoint at);
  bool MovePercentCrop(const CropPointer& crop, QPoint at);
  bool MovePixelCrop(const CropPointer& crop, QPoint at);
  bool CropMoved(QPoint at);
  void MoveWatermark(QPointF fraction);
  void Pan(QPoint at, const PreviewLayout& layout);
  void SetCropFrame(const CropFrame& frame, bool pixels);
  void Repaint();

  EditorLinks Linked;
  QSize Box;
  WorkingPhoto Working;
  Surface CompositeSurface;
  Surface Back;  // the next composite is drawn here, and shown only once whole
  EditorRenderHost Host;
  int Renders = 0;
  bool RenderFailing = false;
  std::string LoadError;
};

}  // namespace stampora
