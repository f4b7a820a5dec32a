#include "shell/skin/editor_art.h"

#include "shell/skin/skin_style.h"
#include "shell/skin/sprite_sheet.h"

namespace stampora::skin {
namespace {

QImage ViewButtons() {
  std::vector<SpriteRow> rows;
  int y = 0;
  for (Glyph glyph : {Glyph::Previous, Glyph::Next, Glyph::FullScreen, Glyph::ActualSize, Glyph::FitCanvas,
                      Glyph::ZoomOut, Glyph::ZoomIn, Glyph::Move}) {
    rows.push_back({y, {FaceStyle::IconButton, "", glyph}});
    y += 23;
  }
  return DrawSprite({26, 23}, y, rows);
}

QImage DialogButtons() {
  return DrawSprite({75, 29}, 8 * 29,
                    {{58, {FaceStyle::PushPrimary, "OK", std::nullopt}},
                     {87, {FaceStyle::Push, "Cancel", std::nullopt}},
                     {145, {FaceStyle::PushPrimary, "OK", std::nullopt}},
                     {174, {FaceStyle::Push, "Yes to all", std::nullopt}},
                     {203, {FaceStyle::Push, "No", std::nullopt}}});
}

std::vector<QImage> LayerIcons() {
  std::vector<QImage> icons;
  for (Glyph kind : {Glyph::Text, Glyph::Picture, Glyph::Frame, Glyph::Crop, Glyph::Resize, Glyph::Rename})
    icons.push_back(DrawIcon({25, 25}, kind, Accent, Panel));
  icons.push_back(DrawIcon({25, 25}, Glyph::EyeOpen, Ink, Panel));
  icons.push_back(DrawIcon({25, 25}, Glyph::EyeClosed, FaintInk, Panel));
  return icons;
}

}  // namespace

EditorArt DrawEditorArt() { return {ViewButtons(), DialogButtons(), LayerIcons()}; }

}  // namespace stampora::skin
