/*
 * Holds the resize panel's rules as plain functions on ResizeSettings and a fixed preset table;
 * they touch no widgets. The panel calls them from its handlers and from Reset, OK and the opening
 * of a design.
 */
#include "editor/panels/resize_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/basic_types.h"

namespace stampora {
namespace {

struct Preset {
  const char* Caption;
  QSize Size;
};

// Entry k appears at list index k+1, after "Custom".
constexpr std::array<Preset, 16> Presets{{
    {"Small, 160 x 120", {160, 120}},
    {"Medium, 320 x 240", {320, 240}},
    {"NTSC, 640 x 480", {640, 480}},
    {"NTSC, 648 x 486", {648, 486}},
    {"NTSC, 720 x 480", {720, 480}},
    {"NTSC D1, 720 x 486", {720, 486}},
    {"NTSC D1 Square Pix, 720 x 540", {720, 540}},
    {"PAL D1/DV, 720 x 576", {720, 576}},
    {"PAL D1/DV Square Pix, 768 x 576", {768, 576}},
    {"HDTV, 1280 x 720", {1280, 720}},
    {"D4, 1440 x 1024", {1440, 1024}},
    {"Cineon Half, 1828 x 1332", {1828, 1332}},
    {"HDTV1, 1920 x 1080", {1920, 1080}},
    {"Film(2k), 2048 x 1536", {2048, 1536}},
    {"D16, 2880 x 2048", {2880, 2048}},
    {"Cineon Full, 3656 x 2664", {3656, 2664}},
}};

// The check rejects 0, negative values, NaN and infinity, so a photo of height 0 links no side.
bool Usable(double ratio) { return std::isfinite(ratio) && ratio > 0; }

}  // namespace

QStringList SizePresetCaptions() {
  QStringList captions{"Custom"};
  for (const Preset& preset : Presets) captions << preset.Caption;
  return captions;
}

std::optional<QSize> SizePreset(int index) {
  // Index 1 gives Presets[0], 160 x 120; index 17 and above gives nothing, because the table has
  // 16 entries.
  if (index < 1 || index > static_cast<int>(Presets.size())) return std::nullopt;
  return Presets[static_cast<std::size_t>(index - 1)].Size;
}

QStringList ResizeFilterCaptions() { return {"Smooth", "Sharpen", "Sawtooth"}; }

// The caps apply only from above; a negative value passes unchanged.
int CappedWidth(int width) { return std::min(width, LargestOutputWidth); }

int CappedHeight(int height) { return std::min(height, LargestOutputHeight); }

std::optional<int> LinkedHeight(int width, double ratio) {
  if (!Usable(ratio)) return std::nullopt;
  return CappedHeight(Round(width / ratio));
}

std::optional<int> LinkedWidth(int height, double ratio) {
  if (!Usable(ratio)) return std::nullopt;
  return CappedWidth(Round(height * ratio));
}

ResizeSettings Locked(ResizeSettings size) {
  size.HeightPercent = size.WidthPercent;
  return size;
}

ResizeSettings ResetResize(ResizeSettings size) {
  size.Width = 0;
  size.Height = 0;
  size.WidthPercent = size.HeightPercent = 100;
  return size;
}

bool SizeUnchanged(const ResizeSettings& size) {
  // In pixel mode, either side at 0 means no change, even when the other side is set.
  if (size.PixelMode) return size.Width.value_or(0) == 0 || size.Height.value_or(0) == 0;
  return size.WidthPercent == 100 && size.HeightPercent == 100;
}

ResizeSettings RecordedResize(const TResizeLayer& layer) {
  ResizeSettings size;
  // If either side is negative, the result is percentage mode with the default percentages.
  // Otherwise both pixel sides are copied, 0 included, and the mode keeps its default.
  if (layer.TargetWidth < 0 || layer.TargetHeight < 0) {
    size.PixelMode = false;
    return size;
  }
  size.Width = layer.TargetWidth;
  size.Height = layer.TargetHeight;
  return size;
}

}  // namespace stampora
