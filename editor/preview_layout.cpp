/*
 * Works out where and how much of the composite the preview draws in each view mode, and maps
 * points between the box and working pixels. LayOutPreview picks the mode, sets Display, sets up
 * scrolling for true size and zoom, and lays out source, target and margins. It then derives the
 * scales and converts the zoomed source, which was first found in display pixels. The view
 * builders return the ViewState the next LayOutPreview reads. WorkingPoint, BoxPoint and the crop
 * helpers all depend on the layout's Around, Scroll and scales.
 */
#include "editor/preview_layout.h"

#include <algorithm>

#include "engine/fit_rectangle.h"

namespace stampora {
namespace {

ScrollRange RangeFor(int display, int box) {
  // Example: a display 1000 wide in a box 700 wide scrolls 0..300; an equal or smaller side has no
  // range.
  return display > box ? ScrollRange{true, display - box} : ScrollRange{};
}

// A disabled bar reads 0, and a position left beyond a range that shrank is
// taken back to its end.
int Position(int position, const ScrollRange& range) { return range.Enabled ? std::clamp(position, 0, range.Maximum) : 0; }

void SetUpScrolling(PreviewLayout& layout, QPoint scroll, QSize box) {
  layout.Horizontal = RangeFor(layout.Display.width(), box.width());
  layout.Vertical = RangeFor(layout.Display.height(), box.height());
  layout.Scroll = {Position(scroll.x(), layout.Horizontal), Position(scroll.y(), layout.Vertical)};
}

// A picture no larger than the box, drawn whole in its middle.
void Centre(PreviewLayout& layout, QSize box) {
  const QSize d = layout.Display;
  // Integer halves: for a 501-pixel picture in a 700-pixel box, x is 100 and the right margin is
  // 99, so the odd pixel goes to the left margin.
  const int x = box.width() / 2 - d.width() / 2, y = box.height() / 2 - d.height() / 2;
  layout.Target = QRect(QPoint(x, y), d);
  layout.Around = {x, box.width() - d.width() - x, y, box.height() - d.height() - y};
}

void LayOutTrueSize(PreviewLayout& layout, QSize composite, QSize box) {
  if (composite.width() <= box.width() && composite.height() <= box.height()) {
    Centre(layout, box);
    layout.Source = QRectF(QPointF(0, 0), composite);
    return;
  }
  const QPoint at = layout.Scroll;
  // Each shown side is the box's side or what remains of the composite past the scroll position.
  // Around keeps its zero default in this branch.
  const QSize shown(std::min(box.width(), composite.width() - at.x()), std::min(box.height(), composite.height() - at.y()));
  layout.Source = QRectF(at, shown);
  layout.Target = QRect(QPoint(0, 0), shown);
}

void LayOutFit(PreviewLayout& layout, QSize composite, QSize box) {
  const PixelArea fit = FitRectangle(composite.width(), composite.height(), box.width(), box.height());
  layout.Display = QSize(fit.Right - fit.Left, fit.Bottom - fit.Top);
  layout.Target = QRect(fit.Left, fit.Top, layout.Display.width(), layout.Display.height());
  layout.Source = QRectF(QPointF(0, 0), composite);
  // Fit never calls SetUpScrolling, so both bars stay disabled and Scroll stays at 0.
  layout.Around = {fit.Left, box.width() - fit.Right, fit.Top, box.height() - fit.Bottom};
}

// The visible part of the enlarged picture, and where it goes in the box: a
// side larger than the box fills it from the scroll position; a smaller one is
// centred, its far edge as far from the box's edge as its near one.
void LayOutZoomed(PreviewLayout& layout, QSize box) {
  const QSize d = layout.Display;
  const bool wider = d.width() > box.width(), taller = d.height() > box.height();
  if (!wider && !taller) {
    Centre(layout, box);
    layout.Source = QRectF(QPointF(0, 0), d);
    return;
  }
  // Example: a display 2000 × 400 in a 700 × 500 box is wider only, so it fills the width from x 0
  // and sits at top 50, with bottom 450.
  const int left = wider ? 0 : (box.width() - d.width()) / 2, top = taller ? 0 : (box.height() - d.height()) / 2;
  const int right = wider ? box.width() : box.width() - left, bottom = taller ? box.height() : box.height() - top;
  layout.Target = QRect(left, top, right - left, bottom - top);
  layout.Source = QRectF(layout.Scroll.x(), layout.Scroll.y(), wider ? box.width() : d.width(),
                         taller ? box.height() : d.height());
  layout.Around = {left, box.width() - right, top, box.height() - bottom};
}

}  // namespace

PreviewLayout LayOutPreview(const ViewState& view, QSize composite, QSize box) {
  PreviewLayout layout;
  // An empty composite or box returns the default layout: Fit mode, scales of 1, and empty
  // rectangles.
  if (composite.isEmpty() || box.isEmpty()) return layout;
  layout.Mode = view.Mode;
  // Only a composite strictly smaller than the box on both sides switches mode; one equal to the
  // box on either side stays in Fit.
  if (layout.Mode == ViewMode::Fit && composite.width() < box.width() && composite.height() < box.height())
    layout.Mode = ViewMode::TrueSize;
  switch (layout.Mode) {
    case ViewMode::TrueSize:
      layout.Display = composite;
      SetUpScrolling(layout, view.Scroll, box);
      LayOutTrueSize(layout, composite, box);
      break;
    case ViewMode::Fit:
      LayOutFit(layout, composite, box);
      break;
    case ViewMode::Zoomed:
      // A zoom state without a size starts from the composite's own size.
      layout.Display = view.Display.isEmpty() ? composite : view.Display;
      SetUpScrolling(layout, view.Scroll, box);
      LayOutZoomed(layout, box);
      break;
  }
  layout.ScaleX = static_cast<double>(layout.Display.width()) / composite.width();
  layout.ScaleY = static_cast<double>(layout.Display.height()) / composite.height();
  // The zoomed source was taken in display pixels: the drawing reads the composite.
  if (layout.Mode == ViewMode::Zoomed) {
    const QRectF shown = layout.Source;
    // Example: at ScaleX 2, a display x of 300 becomes working x 150.
    layout.Source = QRectF(shown.x() / layout.ScaleX, shown.y() / layout.ScaleY, shown.width() / layout.ScaleX,
                           shown.height() / layout.ScaleY);
  }
  return layout;
}

ViewState FitView(QSize composite, QSize box) {
  const PixelArea fit = FitRectangle(composite.width(), composite.height(), box.width(), box.height());
  return {ViewMode::Fit, QSize(fit.Right - fit.Left, fit.Bottom - fit.Top), {}};
}

ViewState TrueSizeView() { return {ViewMode::TrueSize, {}, {}}; }

ViewState ZoomedView(const PreviewLayout& shown, QSize composite, bool in) {
  const QSize d = shown.Display;
  // Example: a 400 × 300 display gains 20 × 15 when zooming in and loses it when zooming out. The
  // scroll position carries over, and the next layout clamps it.
  const int a = Round(d.width() * 0.05), b = Round(d.height() * 0.05);
  const QSize zoomed = in ? d + QSize(a, b) : d - QSize(a, b);
  return {ViewMode::Zoomed,
          QSize(std::clamp(zoomed.width(), 1, MaxZoom * composite.width()),
                std::clamp(zoomed.height(), 1, MaxZoom * composite.height())),
          shown.Scroll};
}

QPointF WorkingPoint(QPoint boxPoint, const PreviewLayout& layout) {
  // Example: in Fit with a left margin of 50 and ScaleX 0.5, box x 150 is working x 200. BoxPoint
  // maps back, rounding to whole pixels.
  return {(boxPoint.x() + layout.Scroll.x() - layout.Around.Left) / layout.ScaleX,
          (boxPoint.y() + layout.Scroll.y() - layout.Around.Top) / layout.ScaleY};
}

QPoint BoxPoint(QPointF workingPoint, const PreviewLayout& layout) {
  return {Round(workingPoint.x() * layout.ScaleX) + layout.Around.Left - layout.Scroll.x(),
          Round(workingPoint.y() * layout.ScaleY) + layout.Around.Top - layout.Scroll.y()};
}

QRect CropOnBox(const CropRectangle& crop, const PreviewLayout& layout) {
  // A QRect built from two points includes both, so its right() and bottom() are the mapped
  // bottom-right point.
  return QRect(BoxPoint(QPointF(crop.Left, crop.Top), layout), BoxPoint(QPointF(crop.Right, crop.Bottom), layout));
}

std::array<QPoint, 8> CropHandles(const QRect& cropOnBox) {
  const int left = cropOnBox.left(), top = cropOnBox.top(), right = cropOnBox.right(), bottom = cropOnBox.bottom();
  // Integer midpoints lean toward the left and top on an odd span.
  const int midX = left + (right - left) / 2, midY = top + (bottom - top) / 2;
  return {QPoint(left, top),  QPoint(right, top),   QPoint(right, bottom), QPoint(left, bottom),
          QPoint(midX, top),  QPoint(midX, bottom), QPoint(left, midY),    QPoint(right, midY)};
}

}  // namespace stampora
