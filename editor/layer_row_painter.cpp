/*
 * Draws one layer-list row at fixed pixel offsets from the row rectangle: the ground, a framed
 * white box, the eye icon and the kind icon, then the caption from CaptionOf placed by layer kind.
 * Image rows get a thumbnail of the layer's source picture in a 28 × 28 box instead of a caption.
 * Thumbnails are keyed by layer pointer and remember the source's bits pointer and size, so a
 * picture is rescaled only when those or the box change. Forget removes the entries of layers no
 * longer in the list.
 */
#include "editor/layer_row_painter.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <iterator>

#include "engine/layers/layer_kinds.h"
#include "platform/canvas/surface_image.h"

namespace stampora {
namespace {

// These are indices into Icons, placed after the six kind icons.
constexpr int EyeIcon = 6;
constexpr int ClosedEyeIcon = 7;
const QColor Ground(235, 235, 235);
const QColor Selected(49, 106, 197);

void PaintElided(QPainter& painter, const QRect& box, const QString& text) {
  painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   QFontMetrics(painter.font()).elidedText(text, Qt::ElideRight, box.width()));
}

// A line placed by the top of its cell, as far as the row's right margin.
void PaintLineAt(QPainter& painter, const QRect& row, QPoint at, const QString& text) {
  // QRect::right() is the last pixel, so the line ends 12 pixels inside the row's outer edge, the
  // same margin as the r - 12 boxes used below.
  PaintElided(painter, QRect(at, QPoint(row.right() - 11, at.y() + QFontMetrics(painter.font()).height())), text);
}

}  // namespace

bool LayerRowPainter::InEyeBox(QPoint inRow) {
  // Both bounds are inclusive, relative to the row's top-left corner; a press at (20, 14) falls
  // inside the box.
  return inRow.x() >= 9 && inRow.x() <= 34 && inRow.y() >= 11 && inRow.y() <= 34;
}

LayerRowPainter::LayerRowPainter(std::vector<QImage> icons) : Icons(std::move(icons)) {}

void LayerRowPainter::Paint(QPainter& painter, const QRect& row, const TLayer& layer, bool selected,
                            const CaptionFacts& facts) {
  // r and b are one past the last pixel, unlike QRect::right() and bottom(). For a row 169 wide, r
  // is l + 169.
  const int l = row.left(), t = row.top(), r = row.left() + row.width(), b = row.top() + row.height();
  painter.fillRect(row, selected ? Selected : Ground);
  painter.setPen(QColor(188, 188, 188));
  painter.setBrush(Qt::white);
  painter.drawRect(QRect(QPoint(l + 5, t + 5), QPoint(r - 7, b - 7)));
  painter.setPen(QColor(150, 30, 0));
  painter.setBrush(Qt::NoBrush);
  // A dark red outline one pixel inside the grey-edged white box.
  painter.drawRect(QRect(QPoint(l + 6, t + 6), QPoint(r - 8, b - 8)));
  painter.setPen(QColor(220, 220, 220));
  painter.drawLine(l + 61, t + 7, l + 61, t + 39);
  painter.drawImage(QPoint(l + 9, t + 10), Icons.at(layer.Visible ? EyeIcon : ClosedEyeIcon));
  // Icons.at requires the Kind value to be a valid icon index, in the same order as the icons.
  painter.drawImage(QPoint(l + 35, t + 10), Icons.at(static_cast<std::size_t>(layer.Kind)));
  painter.setPen(Qt::black);
  PaintCaption(painter, row, layer, facts);
}

void LayerRowPainter::PaintCaption(QPainter& painter, const QRect& row, const TLayer& layer,
                                   const CaptionFacts& facts) {
  const int l = row.left(), t = row.top(), r = row.left() + row.width(), b = row.top() + row.height();
  const LayerCaption caption = CaptionOf(layer, facts);
  switch (layer.Kind) {
    case LayerKind::Text:
      return PaintElided(painter, QRect(QPoint(l + 64, t + 15), QPoint(r - 12, b - 17)), caption.First);
    case LayerKind::Image: {
      // For a 46-pixel row this box is 28 pixels wide and 28 high.
      const QRect box(QPoint(l + 96, t + 9), QPoint(l + 123, b - 10));
      return painter.drawImage(box.topLeft(),
                               ThumbnailOf(layer, static_cast<const TImageLayer&>(layer).SourcePicture, box.size()));
    }
    case LayerKind::Frame:
      return PaintElided(painter, QRect(QPoint(l + 64, t + 15), QPoint(r - 12, b - 8)), caption.First);
    case LayerKind::Crop:
    case LayerKind::Resize:
      PaintLineAt(painter, row, {l + 66, t + 8}, caption.First);
      return PaintLineAt(painter, row, {l + 78, t + 22}, caption.Second);
    case LayerKind::Rename:
      return PaintElided(painter, QRect(QPoint(l + 74, t + 15), QPoint(r - 12, b - 8)), caption.First);
  }
}

const QImage& LayerRowPainter::ThumbnailOf(const TLayer& layer, const Surface& picture, QSize box) {
  // operator[] adds an empty entry the first time a layer is seen; its null Bits forces the first
  // scale.
  Thumbnail& kept = Thumbnails[&layer];
  if (kept.Bits != picture.Bits() || kept.Width != picture.Width() || kept.Height != picture.Height() ||
      kept.Picture.size() != box) {
    kept = {picture.Bits(), picture.Width(), picture.Height(), {}};
    // An empty picture keeps a null image.
    if (!picture.Empty())
      kept.Picture = WrapSurface(picture).scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  return kept.Picture;
}

void LayerRowPainter::Forget(const LayerList& kept) {
  for (auto it = Thumbnails.begin(); it != Thumbnails.end();) {
    // Each cached layer is looked for by pointer in the list, a linear scan per entry.
    const bool present =
        std::any_of(kept.begin(), kept.end(), [&](const auto& layer) { return layer.get() == it->first; });
    // erase returns the next iterator, so the loop keeps going after a removal.
    it = present ? std::next(it) : Thumbnails.erase(it);
  }
}

}  // namespace stampora
