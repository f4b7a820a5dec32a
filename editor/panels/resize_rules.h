#pragma once
// The resize panel's rules without its widgets: the caps of the pixel
// fields, the linked side of a constrained size, the size presets and the
// resampling methods by their captions, Lock, Reset, the check of OK, and
// the size a stored resize layer recorded.

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

#include "editor/pending_watermarks.h"
#include "engine/layers/resize_layer.h"

namespace stampora {

inline constexpr int LargestOutputWidth = 8888;
inline constexpr int LargestOutputHeight = 6666;

inline const QString NoSizeChange = "      The size have no changes, please resize.";

// "Custom" first, then the sixteen sizes, as the preset list shows them.
QStringList SizePresetCaptions();
// The size of the preset at that index of the list; nothing for "Custom".
std::optional<QSize> SizePreset(int index);

// "Smooth", "Sharpen", "Sawtooth", by the filter's index.
QStringList ResizeFilterCaptions();

// A typed pixel width or height, capped; 0 keeps that side of each photo.
int CappedWidth(int width);
int CappedHeight(int height);

// The side that follows a typed one while the proportion is constrained to
// the photo's width ÷ height, capped in turn; nothing without a usable ratio.
std::optional<int> LinkedHeight(int width, double ratio);
std::optional<int> LinkedWidth(int height, double ratio);

// Lock makes the height percentage the width's.
ResizeSettings Locked(ResizeSettings size);

// Reset: no pixel size (both sides kept), 100 % by 100 %, the mode kept.
ResizeSettings ResetResize(ResizeSettings size);

// Whether OK has nothing to add: a pixel side of 0, or 100 % both ways.
bool SizeUnchanged(const ResizeSettings& size);

// The size a resize layer recorded when it was made (in a design file, say):
// its pixel size, or percentage mode at 100 % when it recorded -1.
ResizeSettings RecordedResize(const TResizeLayer& layer);

}  // namespace stampora
