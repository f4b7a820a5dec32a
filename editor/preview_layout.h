#pragma once
// How the preview shows the composite in its box: the three view modes, the
// zoom steps, the scroll bars' ranges, the margins around the picture, and
// the mapping between box points and working pixels that every pointer
// position goes through. Pure geometry: the preview widget paints what it
// says, and the tests check it as tables.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <array>

#include "engine/composition_host.h"

namespace stampora {

enum class ViewMode { TrueSize = 1, Fit = 2, Zoomed = 3 };

// Zooming stops where the picture is this many times its working size.
inline constexpr int MaxZoom = 16;

// What the view keeps between paints: its mode, the displayed size (which
// zooming changes) and the scroll bars' positions.
struct ViewState {
  ViewMode Mode = ViewMode::Fit;
  QSize Display;
  QPoint Scroll;
};

struct ScrollRange {
  bool Enabled = false;
  int Maximum = 0;  // the range is 0..Maximum
  friend bool operator==(const ScrollRange&, const ScrollRange&) = default;
};

struct Margins {
  int Left = 0, Right = 0, Top = 0, Bottom = 0;
  friend bool operator==(const Margins&, const Margins&) = default;
};

// One paint of the preview.
struct PreviewLayout {
  ViewMode Mode = ViewMode::Fit;  // Fit becomes TrueSize for a picture that fits
  QSize Display;                  // the composite's size on the screen
  QRectF Source;                  // the part of the composite drawn, in working pixels
  QRect Target;                   // where it is drawn in the box
  Margins Around;
  ScrollRange Horizontal, Vertical;
  QPoint Scroll;  // the positions in use: 0 on a disabled bar, never beyond a range
  double ScaleX = 1, ScaleY = 1;  // display size ÷ working size
};

// The layout of a composite of that working size in a box of that size.
PreviewLayout LayOutPreview(const ViewState& view, QSize composite, QSize box);

// The view after "Canvas size": the composite fitted, nothing to scroll.
ViewState FitView(QSize composite, QSize box);
// The view after "True size": one screen pixel per working pixel, at the top left.
ViewState TrueSizeView();
// One zoom step in or out from the layout shown: 5 % of each side, halves to
// even, so a side of ten pixels or less no longer changes; never beyond
// MaxZoom times the composite nor below one pixel.
ViewState ZoomedView(const PreviewLayout& shown, QSize composite, bool in);

// A point of the box in working pixels, and back.
QPointF WorkingPoint(QPoint boxPoint, const PreviewLayout& layout);
QPoint BoxPoint(QPointF workingPoint, const PreviewLayout& layout);

// The crop rectangle on the box, and its eight handle points: the corners,
// then the middles of the top, bottom, left and right edges.
QRect CropOnBox(const CropRectangle& crop, const PreviewLayout& layout);
std::array<QPoint, 8> CropHandles(const QRect& cropOnBox);

}  // namespace stampora
