#include "engine/fit_rectangle.h"

#include <algorithm>
#include <utility>

namespace stampora {
namespace {

// The start and far edge of a side of `length` in a box side of `box`.
std::pair<int, int> Centred(double length, int box) {
  const int start = box > length ? Round(box - length) / 2 : 0;
  return {start, start + std::max(1, Round(length))};
}

}  // namespace

PixelArea FitRectangle(int width, int height, int boxWidth, int boxHeight) {
  if (width <= 0 || height <= 0 || boxWidth <= 0 || boxHeight <= 0) return {};
  const double aspect = static_cast<double>(width) / height;
  double w = std::min<double>(boxHeight * aspect, boxWidth);
  double h = w / aspect;
  if (h > boxHeight) {
    h = boxHeight;
    w = aspect * h;
  }
  const auto [left, right] = Centred(w, boxWidth);
  const auto [top, bottom] = Centred(h, boxHeight);
  return {left, top, right, bottom};
}

}  // namespace stampora
