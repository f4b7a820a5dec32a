#pragma once
// Paints one row of the layer list: the ground (blue when selected), the
// framed white box, the eye and the kind's icon, and the layer's caption or,
// for an image layer, its picture. The pictures are scaled once per layer
// picture and kept, not resampled at every paint.

#include <QImage>
#include <QRect>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "editor/layer_captions.h"
#include "engine/layers/layer_list.h"

class QPainter;

namespace stampora {

class LayerRowPainter {
 public:
  static constexpr int RowHeight = 46;
  // The eye's box within a row, where a press toggles the layer.
  static bool InEyeBox(QPoint inRow);

  // icons: 25 × 25, the six kinds, then the open and the closed eye.
  explicit LayerRowPainter(std::vector<QImage> icons);

  void Paint(QPainter& painter, const QRect& row, const TLayer& layer, bool selected, const CaptionFacts& facts);
  // Drops the pictures of layers no longer in the design.
  void Forget(const LayerList& kept);

 private:
  struct Thumbnail {
    const std::uint8_t* Bits = nullptr;
    int Width = 0;
    int Height = 0;
    QImage Picture;
  };
  const QImage& ThumbnailOf(const TLayer& layer, const Surface& picture, QSize box);
  void PaintCaption(QPainter& painter, const QRect& row, const TLayer& layer, const CaptionFacts& facts);

  std::vector<QImage> Icons;
  std::unordered_map<const TLayer*, Thumbnail> Thumbnails;
};

}  // namespace stampora
