/*
 * Shows the model's composite in a fixed box on the window, with a horizontal scroll bar under it
 * and a vertical one at its right, both made as children of the window, not of the view. Refresh
 * pushes the model's layout into the bars with their signals blocked, so only the user's own moves
 * reach Model.ScrollTo through FollowScrollBars. A paint reads the same layout, drawing only the
 * layout's source part of the composite into its target part, and the crop rectangle over it.
 * Presses, moves and releases go straight to the model.
 */
#include "editor/preview_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>

#include "editor/editor_model.h"
#include "engine/layers/layer_kinds.h"
#include "engine/render_composition.h"
#include "platform/canvas/surface_image.h"

namespace stampora {
namespace {

// The bars are laid against this box, 14 pixels thick: bottom() is 418 (top 89 plus height 330,
// less one), so the horizontal bar starts at y 419; right() is 457, so the vertical one starts at
// x 458.
constexpr QRect PaintBoxPlace(25, 89, 433, 330);

void SetRange(QScrollBar& bar, const ScrollRange& range, int position) {
  // Without the blocker, setting the value from the layout would fire valueChanged and call back
  // into Model.ScrollTo.
  const QSignalBlocker quiet(bar);
  bar.setRange(0, range.Maximum);
  bar.setValue(position);
  bar.setEnabled(range.Enabled);
}

void DrawHandles(QPainter& painter, const std::array<QPoint, 8>& handles, int half) {
  // Each handle is a square reaching half pixels each way from its point; half 3 gives the inner
  // white squares and 4 the outer black ones.
  for (const QPoint& handle : handles) painter.drawRect(QRect(handle - QPoint(half, half), handle + QPoint(half, half)));
}

}  // namespace

PreviewView::PreviewView(EditorModel& model, QWidget& window)
    : QWidget(&window),
      ScrollBar1(new QScrollBar(Qt::Horizontal, &window)),
      ScrollBar2(new QScrollBar(Qt::Vertical, &window)),
      Model(model) {
  setObjectName("PaintBox1");
  setGeometry(PaintBoxPlace);
  setMouseTracking(true);
  // The paint fills its whole rect with black first, so Qt need not clear the background.
  setAttribute(Qt::WA_OpaquePaintEvent);
  ScrollBar1->setObjectName("ScrollBar1");
  ScrollBar1->setGeometry(PaintBoxPlace.left(), PaintBoxPlace.bottom() + 1, PaintBoxPlace.width(), 14);
  ScrollBar2->setObjectName("ScrollBar2");
  ScrollBar2->setGeometry(PaintBoxPlace.right() + 1, PaintBoxPlace.top(), 14, PaintBoxPlace.height());
  FollowScrollBars();
  Refresh();
}

void PreviewView::FollowScrollBars() {
  // Either bar sends both bars' current values, so moving one keeps the other's position.
  const auto scrolled = [this] { Model.ScrollTo(QPoint(ScrollBar1->value(), ScrollBar2->value())); };
  connect(ScrollBar1, &QScrollBar::valueChanged, this, scrolled);
  connect(ScrollBar2, &QScrollBar::valueChanged, this, scrolled);
}

void PreviewView::Refresh() {
  const PreviewLayout layout = Model.Layout();
  SetRange(*ScrollBar1, layout.Horizontal, layout.Scroll.x());
  SetRange(*ScrollBar2, layout.Vertical, layout.Scroll.y());
  setCursor(Model.State.Pointer.Cursor);
  update();
}

// Only the part in sight is scaled, so a paint costs the same at any zoom.
void PreviewView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  const PreviewLayout layout = Model.Layout();
  // An empty display leaves only the black ground, with no crop rectangle.
  if (layout.Display.isEmpty()) return;
  // Smooth scaling is off only in TrueSize mode.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, layout.Mode != ViewMode::TrueSize);
  painter.drawImage(layout.Target, WrapSurface(Model.Composite()), layout.Source);
  if (ShowsCropRectangle()) PaintCropRectangle(painter);
}

// While the crop tool is in use; with a crop layer, only while the first one
// is switched on.
bool PreviewView::ShowsCropRectangle() const {
  if (Model.State.ActiveTool != LayerKind::Crop) return false;
  // Only the first crop layer in the list decides; any later one is never looked at.
  for (const auto& layer : Model.Layers)
    if (LayerAs<TCropLayer>(*layer)) return layer->Visible != 0;
  return true;
}

void PreviewView::PaintCropRectangle(QPainter& painter) const {
  const Surface& composite = Model.Composite();
  const CropRectangle rectangle = PendingCropRectangle(Model.Pending.Crop.Rectangle(), composite.Width(),
                                                       composite.Height(), Model.State.EditScaleX, Model.State.EditScaleY);
  const QRect onBox = CropOnBox(rectangle, Model.Layout());
  const auto handles = CropHandles(onBox);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
  painter.drawRect(onBox);
  painter.setPen(QPen(Qt::white, 1));
  DrawHandles(painter, handles, 3);
  painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
  // The black outline sits one pixel outside the white one.
  painter.drawRect(onBox.adjusted(-1, -1, 1, 1));
  painter.setPen(QPen(Qt::black, 1));
  DrawHandles(painter, handles, 4);
}

void PreviewView::mousePressEvent(QMouseEvent* event) {
  Model.Press(event->button(), event->position().toPoint());
  // A press can change the layout and the cursor, so the bars are reset and a repaint is asked
  // for; a move only updates the cursor, and a release refreshes nothing.
  Refresh();
}

void PreviewView::mouseMoveEvent(QMouseEvent* event) {
  Model.Move(event->position().toPoint(), event->buttons() != Qt::NoButton);
  setCursor(Model.State.Pointer.Cursor);
}

void PreviewView::mouseReleaseEvent(QMouseEvent*) { Model.Release(); }

void PreviewView::mouseDoubleClickEvent(QMouseEvent*) { emit DoubleClicked(); }

}  // namespace stampora
