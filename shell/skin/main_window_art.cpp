/*
 * Draws the main window's art: a background made from the titled window base with its two panels,
 * three sprite sheets built from one row per button, four-cell strips for the title buttons, the
 * update link and Next, and the two sort-header marks.
 */
#include "shell/skin/main_window_art.h"

#include <QPainter>

#include "shell/skin/skin_style.h"
#include "shell/skin/sprite_sheet.h"
#include "shell/skin/window_base.h"

namespace stampora::skin {
namespace {

QImage Sprite(QSize cell, FaceStyle style, const std::vector<std::pair<QString, Glyph>>& buttons) {
  // The sheet is one cell high per button and three cells wide (normal, hover, pressed). Add Files
  // through Settings give five 75 × 48 rows, a 225 × 240 image.
  return DrawSprite(cell, cell.height() * static_cast<int>(buttons.size()), SpriteRows(cell.height(), style, buttons));
}

// Panels under the preview (29,59 297 × 234) and the photo list with its
// header row, scroll bars and sort headers (356,57 to 807,333).
QImage Background() {
  QImage background = DrawWindowBase({832, 505}, 44, "Stampora");
  QPainter painter(&background);
  // Each panel is drawn two pixels outside the area it frames, so the preview's 29,59 297 × 234
  // becomes 27,57 301 × 238.
  DrawPanel(painter, QRectF(27, 57, 301, 238));
  DrawPanel(painter, QRectF(354, 55, 455, 280));
  // The header row is filled one pixel inside the list panel's edge and closed by the hairline at
  // y 79.
  painter.fillRect(QRect(355, 56, 453, 23), PanelHeader);
  painter.setPen(Line);
  painter.drawLine(355, 79, 807, 79);
  painter.drawLine(16, 446, 676, 446);
  painter.setPen(QColor(255, 255, 255, 170));
  painter.setFont(SkinFont(12));
  // The subtitle sits in the 44-high title band, to the right of the title, in white at alpha 170.
  painter.drawText(QRectF(180, 0, 400, 44), Qt::AlignLeft | Qt::AlignVCenter, "Watermarks for whole lists of photos");
  return background;
}

}  // namespace

MainWindowArt DrawMainWindowArt() {
  MainWindowArt art;
  art.Background = Background();
  art.MainButton1 = Sprite({75, 48}, FaceStyle::Tile,
                           {{"Add Files", Glyph::AddFile},
                            {"Add Folder", Glyph::AddFolder},
                            {"Remove", Glyph::Remove},
                            {"Clear", Glyph::Clear},
                            {"Settings", Glyph::Settings}});
  art.MainButton4 = Sprite({37, 28}, FaceStyle::IconButton,
                           {{"", Glyph::Previous},
                            {"", Glyph::Next},
                            {"", Glyph::RotateCw},
                            {"", Glyph::RotateCcw},
                            {"", Glyph::FlipHorizontal},
                            {"", Glyph::FlipVertical},
                            {"", Glyph::FullScreen}});
  art.MainButton5 = Sprite({67, 21}, FaceStyle::Flat,
                           {{"Help", Glyph::Help}, {"About", Glyph::About}, {"Home", Glyph::Home}, {"Email", Glyph::Email}});
  art.SysMin = DrawButtonStrip({39, 27}, {FaceStyle::TitleButton, "", Glyph::Minimise});
  art.SysMax = DrawButtonStrip({49, 27}, {FaceStyle::TitleClose, "", Glyph::Close});
  art.Update = DrawButtonStrip({112, 16}, {FaceStyle::Link, "Check for updates", std::nullopt});
  art.NextImage = DrawButtonStrip({96, 61}, {FaceStyle::Hero, "Next", Glyph::ArrowRight});
  art.SortTrue = DrawIcon({14, 14}, Glyph::Sorted, Accent);
  art.SortFalse = DrawIcon({14, 14}, Glyph::Unsorted, FaintInk);
  return art;
}

}  // namespace stampora::skin
