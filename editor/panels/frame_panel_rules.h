#pragma once
// The frame panel's rules without widgets: which files its two picture lists
// take and in what order, the 40 × 40 icons and the drop lists' heights, the
// shape mask of the pending texture band, and the whole-number fields.

#include <QImage>
#include <QRect>
#include <QString>

#include <string>
#include <vector>

#include "engine/layers/frame_layer.h"

namespace stampora {

inline constexpr int FrameIconSize = 40;

// Patterns: ".vek" files, any case. Textures: the picture types the gallery
// shows.
bool IsPatternFile(const std::string& path);
bool IsTextureFile(const std::string& path);

// The regular files of a folder the test accepts, sorted by name so that a
// list's indexes are the same on every machine; none for a missing folder.
std::vector<std::string> CandidateFiles(const std::string& folder, bool (*accepts)(const std::string&));

// Where a picture of that size goes in its 40 × 40 icon, proportions kept.
QRect IconBox(int width, int height);
// The icon: the picture smoothly scaled into its box on light grey.
QImage FrameIcon(const QImage& picture);
// The drop list's height for its number of items: rows of three, at most 225.
int DropListHeight(int itemCount);

// The pending band's inner edge on a working picture: the band's size in
// full-size pixels times the horizontal scale, on both axes.
struct BandEdges {
  int Inset, Right, Bottom;
};
BandEdges PendingBandEdges(int width, int height, int textureSize, double scaleX);
DiamondPolygon PendingDiamond(int width, int height, int textureSize, double scaleX);
// White in the band, black inside the shape, the working picture's size.
Surface PendingShapeMask(int width, int height, FrameShape shape, int textureSize, double scaleX);

// A finished field's text as a whole number, or the fallback.
int WholeNumberOr(const QString& text, int fallback);

}  // namespace stampora
