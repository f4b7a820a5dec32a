/*
 * Draws the gallery window's art. DrawGalleryArt takes the titled window base and lays a panel on
 * it. It then fills GalleryArt with a button strip for the close box and each action, one sprite
 * per category, and the selection overlay.
 */
#include "shell/skin/gallery_art.h"

#include <QFontMetrics>
#include <QPainter>

#include "dialogs/gallery_files.h"
#include "shell/skin/glyph.h"
#include "shell/skin/skin_style.h"
#include "shell/skin/sprite_sheet.h"
#include "shell/skin/window_base.h"

namespace stampora::skin {
namespace {

constexpr int CategoryHeight = 24, CategoryPadding = 16;
constexpr QSize ActionCell(92, 28);

// As wide as its label, so that the ten fit in one row.
QImage CategoryButton(const char* name) {
  // The width is the label's advance in the 12-pixel demi-bold font plus 16. A label 60 pixels
  // wide gives a 76 × 24 cell and, with four columns, a 304 × 24 sprite.
  const int width = QFontMetrics(SkinFont(12, QFont::DemiBold)).horizontalAdvance(name) + CategoryPadding;
  return DrawSprite({width, CategoryHeight}, CategoryHeight, {{0, {FaceStyle::Push, name, std::nullopt}}},
                    {FaceState::Normal, FaceState::Hover, FaceState::Pressed, FaceState::Selected});
}

// A ring in the accent colour with a tick in its corner; the thumbnail shows
// through the middle.
QImage SelectionOverlay() {
  QImage overlay(GalleryThumbnailSide, GalleryThumbnailSide, QImage::Format_ARGB32_Premultiplied);
  overlay.fill(Qt::transparent);
  QPainter painter(&overlay);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Accent, 3));
  painter.setBrush(Qt::NoBrush);
  // The 3-wide pen is centred on a rectangle inset by 1.5, which keeps the ring's outer edge at 0
  // and 66.
  painter.drawRoundedRect(QRectF(1.5, 1.5, 63, 63), 6, 6);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Accent);
  painter.drawEllipse(QRectF(46, 46, 17, 17));
  painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(QPolygonF({QPointF(50, 54.5), QPointF(53.5, 58), QPointF(59, 50.5)}));
  return overlay;
}

}  // namespace

GalleryArt DrawGalleryArt() {
  GalleryArt art;
  art.Background = DrawWindowBase({598, 222}, 30, "Watermark Gallery");
  {
    // The braces end the painter as soon as the panel is drawn, before the image is returned.
    QPainter painter(&art.Background);
    DrawPanel(painter, QRectF(4, 69, 591, 90));
  }
  art.CloseButton = DrawButtonStrip({44, 26}, {FaceStyle::TitleClose, "", Glyph::Close});
  // One sprite per category, in GalleryCategories' order, labelled with its Folder name.
  for (std::size_t i = 0; i < GalleryCategories.size(); ++i)
    art.CategoryButtons[i] = CategoryButton(GalleryCategories[i].Folder);
  art.AddButton = DrawButtonStrip(ActionCell, {FaceStyle::Flat, "Add", Glyph::AddFile});
  art.DeleteButton = DrawButtonStrip(ActionCell, {FaceStyle::Flat, "Delete", Glyph::Remove});
  art.SelectionOverlay = SelectionOverlay();
  return art;
}

}  // namespace stampora::skin
