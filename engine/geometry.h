#pragma once
// Distances and bearings used to turn a watermark about its own centre.

namespace stampora {

// The π the placement code was tuned with; kept so that rotated corners land
// on the same pixels.
inline constexpr double ShortPi = 3.1415926;

// Distance between the points (a, b) and (c, d).
double PointDistance(double a, double b, double c, double d);

// Direction of (cx − px, cy − py) measured from the +y axis toward +x, in
// degrees 0..360. Zero differences are nudged so that a zero-size box gives 45.
double BearingDegrees(double cy, double cx, double py, double px);

}  // namespace stampora
