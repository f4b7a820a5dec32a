#include "shell/skin/output_art.h"

#include <QPainter>

#include "shell/skin/skin_style.h"
#include "shell/skin/sprite_sheet.h"
#include "shell/skin/window_base.h"

namespace stampora::skin {
namespace {

// Hairlines under the folder choice and above the progress, which stops short of Run.
QImage Background() {
  QImage background = DrawWindowBase({459, 341}, 34, "Output Settings");
  QPainter painter(&background);
  painter.setPen(Line);
  painter.drawLine(16, 110, 442, 110);
  painter.drawLine(16, 268, 342, 268);
  return background;
}

}  // namespace

OutputArt DrawOutputArt() {
  OutputArt art;
  art.Background = Background();
  art.CloseButton = DrawButtonStrip({30, 26}, {FaceStyle::TitleClose, "", Glyph::Close});
  art.StopSprite = DrawSprite({86, 86}, 86, {{0, {FaceStyle::Hero, "Stop", Glyph::Stop}}});
  art.BrowseButton = DrawButtonStrip({56, 26}, {FaceStyle::Push, "Browse", std::nullopt});
  return art;
}

}  // namespace stampora::skin
