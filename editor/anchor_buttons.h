#pragma once
// The nine anchor buttons the text and image panels share: picture buttons
// of 14 × 14 cut from the sprite main_button2 (one row per anchor in the
// order of the anchor codes, centre first; columns normal, hover, pressed),
// each with its hint as tool tip and accessible name.

#include <QImage>
#include <QPoint>

#include <array>
#include <functional>

#include "editor/pending_watermarks.h"

class QWidget;

namespace stampora {

class TVekImage;

inline constexpr int AnchorButtonSize = 14;
inline constexpr int AnchorCount = 9;

// Places indexed by anchor code (Center, Top, TopRight, ... TopLeft).
using AnchorPlaces = std::array<QPoint, AnchorCount>;

// The buttons on the panel at their places; a release (not with the right
// button) calls pressed with the button's anchor.
std::array<TVekImage*, AnchorCount> AddAnchorButtons(QWidget& panel, const QImage& sprite, const AnchorPlaces& places,
                                                      const std::function<void(Anchor)>& pressed);

}  // namespace stampora
