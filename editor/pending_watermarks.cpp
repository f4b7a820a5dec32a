/*
 * Builds the text and image tools' default blocks. Fields not assigned here keep the block types'
 * own initial values.
 */
#include "editor/pending_watermarks.h"

namespace stampora {

TextBlock TextSettings::DefaultTextBlock() {
  TextBlock block;
  block.Alpha = 255;
  block.CenterX = block.CenterY = 0.5;
  block.AlignLeft = 1;
  block.FontWidth = 12;
  block.FontHeight = 24;
  block.RowSpacing = 20;
  block.FontColor = Black;
  block.ShadowColor = Black;
  block.ShadowDistance = 2;
  block.ShadowSoftening = 2;
  block.BackgroundColor = White;
  return block;
}

ImageBlock ImageSettings::DefaultImageBlock() {
  ImageBlock block;
  block.LockRatio = 1;
  block.WidthPercent = block.HeightPercent = 100;
  block.Alpha = 255;
  block.CenterX = block.CenterY = 0.5;
  return block;
}

}  // namespace stampora
