/*
 * Two plane helpers: a Euclidean distance, and a bearing whose quadrant is chosen from the signs
 * of the two coordinate differences.
 */
#include "engine/geometry.h"

#include <cmath>

namespace stampora {

double PointDistance(double a, double b, double c, double d) {
  return std::sqrt((b - d) * (b - d) + (a - c) * (a - c));
}

double BearingDegrees(double cy, double cx, double py, double px) {
  double v = cx - px;
  double u = cy - py;
  // Example: v = 1 and u = −1 give q = 45° and the second branch, 180 − 45 = 135.
  if (v == 0) v = u >= 0 ? 0.0001 : -0.0001;
  if (u == 0) u = cx - px >= 0 ? 0.0001 : -0.0001;
  const double q = std::atan(std::fabs(v / u));
  double radians;
  if (v > 0 && u > 0) {
    radians = q;
  } else if (v > 0) {
    radians = ShortPi - q;
  } else if (u < 0) {
    radians = ShortPi + q;
  } else {
    radians = 2 * ShortPi - q;
  }
  return radians / ShortPi * 180;
}

}  // namespace stampora
