/*
 * Paints every picture the editor window uses and gathers them into one EditorArt through
 * DrawEditorArt. These are the background with its framed panels, the button sprite sheets, the
 * title and back strips, the layer icons, the two chain images and the default watermark. Each
 * sheet keeps each button in its own row at a fixed y offset, with the sheet's height set to the
 * row size times the number of rows, so adding a button means changing both.
 */
#include "shell/skin/editor_art.h"

#include <QPainter>

#include "shell/skin/skin_style.h"
#include "shell/skin/sprite_sheet.h"
#include "shell/skin/window_base.h"

namespace stampora::skin {
namespace {

QImage ToolButtons() {
  const auto rows = SpriteRows(31, FaceStyle::Tool,
                           {{"Text", Glyph::Text},
                            {"Image", Glyph::Picture},
                            {"Frame", Glyph::Frame},
                            {"Crop", Glyph::Crop},
                            {"Resize", Glyph::Resize},
                            {"Rename", Glyph::Rename}});
  // Six rows of 31 make the 186-pixel height, so a seventh tool needs a new row and 7 * 31. The
  // state list includes Selected for the tool in use.
  return DrawSprite({91, 31}, 6 * 31, rows,
                    {FaceState::Normal, FaceState::Hover, FaceState::Pressed, FaceState::Selected});
}

// pre, next, full; then "Canvas size" (fit), "True size", "Zoom in", "Zoom
// out" and "Move".
QImage ViewButtons() {
  const auto rows = SpriteRows(23, FaceStyle::IconButton,
                           {{"", Glyph::Previous},
                            {"", Glyph::Next},
                            {"", Glyph::FullScreen},
                            {"", Glyph::FitCanvas},
                            {"", Glyph::ActualSize},
                            {"", Glyph::ZoomIn},
                            {"", Glyph::ZoomOut},
                            {"", Glyph::Move}});
  // Eight rows of 23 pixels, in the order given in the comment above.
  return DrawSprite({26, 23}, 8 * 23, rows);
}

QImage DialogButtons() {
  // OK sits at 58 and 145, Cancel at 87, Yes to all at 174 and No at 203, in a 232-pixel sheet
  // whose rows at 0, 29 and 116 stay empty. Moving a row changes the offset that selects it.
  return DrawSprite({75, 29}, 8 * 29,
                    {{58, {FaceStyle::PushPrimary, "OK", std::nullopt}},
                     {87, {FaceStyle::Push, "Cancel", std::nullopt}},
                     {145, {FaceStyle::PushPrimary, "OK", std::nullopt}},
                     {174, {FaceStyle::Push, "Yes to all", std::nullopt}},
                     {203, {FaceStyle::Push, "No", std::nullopt}}});
}

QImage PanelButtons() {
  // Reset is at 0 and OK at 58; the row at 29 stays empty.
  return DrawSprite({75, 29}, 3 * 29,
                    {{0, {FaceStyle::Push, "Reset", std::nullopt}}, {58, {FaceStyle::PushPrimary, "OK", std::nullopt}}});
}

// The layer list's buttons, rows from y 0: down, up, add text, add image,
// delete, open, save.
QImage LayerButtons() {
  const auto rows = SpriteRows(22, FaceStyle::IconButton,
                           {{"", Glyph::MoveDown},
                            {"", Glyph::MoveUp},
                            {"", Glyph::Text},
                            {"", Glyph::Picture},
                            {"", Glyph::Clear},
                            {"", Glyph::Open},
                            {"", Glyph::Save}});
  return DrawSprite({22, 22}, 7 * 22, rows);
}

std::vector<QImage> LayerIcons() {
  std::vector<QImage> icons;
  // The order sets the list's indexes: 0 to 5 are the six tool kinds in the accent colour, 6 is
  // the open eye and 7 is the closed eye.
  for (Glyph kind : {Glyph::Text, Glyph::Picture, Glyph::Frame, Glyph::Crop, Glyph::Resize, Glyph::Rename})
    icons.push_back(DrawIcon({25, 25}, kind, Accent, Panel));
  icons.push_back(DrawIcon({25, 25}, Glyph::EyeOpen, Ink, Panel));
  icons.push_back(DrawIcon({25, 25}, Glyph::EyeClosed, FaintInk, Panel));
  return icons;
}

// The preview with its scroll bars (25,89 447 × 344), the photo strip
// (24,490 689 × 87), the layer list (725,86 169 × 392) and the line above the
// tip at the bottom.
QImage Background() {
  QImage background = DrawWindowBase({921, 627}, 44, "Stampora");
  QPainter painter(&background);
  DrawPanel(painter, QRectF(23, 87, 451, 348));
  // The black area is 14 pixels narrower and shorter than the 447 × 344 named above, which leaves
  // room for the scroll bars. Each panel is drawn 2 pixels outside the area it frames on every
  // side.
  painter.fillRect(QRect(25, 89, 433, 330), Qt::black);
  DrawPanel(painter, QRectF(22, 488, 693, 91));
  DrawPanel(painter, QRectF(723, 84, 173, 396));
  painter.setPen(Line);
  // The line above the tip runs from x 22 to x 898.
  painter.drawLine(22, 588, 898, 588);
  painter.setPen(QColor(255, 255, 255, 170));
  painter.setFont(SkinFont(12));
  // The subtitle sits in the 44-pixel title band, centred vertically and starting at x 180.
  painter.drawText(QRectF(180, 0, 400, 44), Qt::AlignLeft | Qt::AlignVCenter, "Design the watermark");
  return background;
}

QImage PanelBackground() {
  QImage panel(242, 400, QImage::Format_RGB32);
  // Filled before the panel is drawn over the whole image, so any corners the panel leaves
  // uncovered show the surface colour.
  panel.fill(Surface);
  QPainter painter(&panel);
  DrawPanel(painter, QRectF(0, 0, 242, 400));
  return panel;
}

// The chain beside the resize panel's two percentages: a bracket from each
// field and two links, joined while they are locked together.
QImage Chain(bool linked) {
  QImage chain(20, 52, QImage::Format_RGB32);
  // Opaque and filled with the panel colour, so the chain's background matches a panel.
  chain.fill(Panel);
  QPainter painter(&chain);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(linked ? Accent : FaintInk, 2));
  // The brackets reach in from the left at y 11 and y 41 and turn toward the links.
  painter.drawPolyline(QPolygonF({QPointF(1, 11), QPointF(9, 11), QPointF(9, 15)}));
  painter.drawPolyline(QPolygonF({QPointF(1, 41), QPointF(9, 41), QPointF(9, 37)}));
  // When linked, the links span y 14 to 27 and 25 to 38, overlapping by 2 pixels. When open, each
  // moves 4 pixels outward, to 10 to 23 and 29 to 42, leaving a 6-pixel gap.
  const double apart = linked ? 0 : 4;
  painter.drawRoundedRect(QRectF(5, 14 - apart, 8, 13), 4, 4);
  painter.drawRoundedRect(QRectF(5, 25 + apart, 8, 13), 4, 4);
  return chain;
}

// The product's mark, large: a stamp that reads as a watermark on any photo.
QImage DefaultWatermark() {
  QImage mark(160, 160, QImage::Format_ARGB32_Premultiplied);
  // Transparent and premultiplied, so only the logo's own pixels are opaque.
  mark.fill(Qt::transparent);
  QPainter painter(&mark);
  DrawLogo(painter, QRectF(0, 0, 160, 160));
  return mark;
}

}  // namespace

EditorArt DrawEditorArt() {
  EditorArt art;
  art.Background = Background();
  art.MainButton = ToolButtons();
  art.MainButton1 = ViewButtons();
  art.MainButton3 = DialogButtons();
  art.MainButton5 = LayerButtons();
  art.MainButton6 = PanelButtons();
  // A single 86-pixel cell: the Run face is the only row.
  art.RunButton = DrawSprite({86, 86}, 86, {{0, {FaceStyle::Hero, "Run", Glyph::ArrowRight}}});
  // The title buttons are strips rather than sprite sheets: minimise is 39 × 27 and close is 49 ×
  // 27.
  art.SysMin = DrawButtonStrip({39, 27}, {FaceStyle::TitleButton, "", Glyph::Minimise});
  art.SysClose = DrawButtonStrip({49, 27}, {FaceStyle::TitleClose, "", Glyph::Close});
  art.Back = DrawButtonStrip({132, 24}, {FaceStyle::Flat, "Back to the photos", Glyph::Previous});
  art.PanelBackground = PanelBackground();
  art.DefaultWatermark = DefaultWatermark();
  art.LayerImageList = LayerIcons();
  art.ChainLinked = Chain(true);
  art.ChainOpen = Chain(false);
  // A single 28-pixel row holding the open icon.
  art.ImageOpenButton = DrawSprite({28, 28}, 28, SpriteRows(28, FaceStyle::IconButton, {{"", Glyph::Open}}));
  return art;
}

}  // namespace stampora::skin
