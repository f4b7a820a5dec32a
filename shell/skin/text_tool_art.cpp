/*
 * Draws the text tool's art: the nine-anchor picker sprite, the Style button sheet, the settings
 * window's background and close strip, and 20 × 20 icons for the three alignments and for
 * inserting a symbol.
 */
#include "shell/skin/text_tool_art.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

#include "shell/skin/skin_style.h"
#include "shell/skin/sprite_sheet.h"
#include "shell/skin/window_base.h"

namespace stampora::skin {
namespace {

constexpr int AnchorCell = 14;

// Where each anchor's arrow points, in the order of the anchor codes; the
// centre has none.
constexpr QPoint AnchorDirections[] = {{0, 0}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

void DrawAnchorCell(QPainter& painter, QRect cell, QPoint direction, FaceState state) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Normal cells use panel white with a grey outline; hover and pressed switch the outline and
  // arrow to the accent blues.
  const QColor fill = state == FaceState::Pressed ? PressedFill : state == FaceState::Hover ? HoverFill : Panel;
  painter.setPen(QPen(state == FaceState::Normal ? Line : Accent, 1));
  painter.setBrush(fill);
  // The half-pixel inset puts the 1-wide outline on pixel centres so it stays sharp.
  painter.drawRoundedRect(QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  const QPointF centre = QRectF(cell).center();
  painter.setPen(Qt::NoPen);
  painter.setBrush(state == FaceState::Normal ? Ink : AccentPressed);
  if (direction.isNull()) {
    painter.drawEllipse(centre, 2.5, 2.5);
  } else {
    // A small arrow head turned towards its edge or corner.
    painter.translate(centre);
    // The path below points along +x, so turning it by the direction's angle aims it. Code 2, (1,
    // -1), gives -45°, towards the upper right since y grows downwards.
    painter.rotate(std::atan2(direction.y(), direction.x()) * 180 / M_PI);
    QPainterPath arrow;
    arrow.moveTo(4.5, 0);
    arrow.lineTo(-2.5, -3.5);
    arrow.lineTo(-1, 0);
    arrow.lineTo(-2.5, 3.5);
    arrow.closeSubpath();
    painter.drawPath(arrow);
  }
  painter.restore();
}

QImage AnchorSprite() {
  const FaceState states[] = {FaceState::Normal, FaceState::Hover, FaceState::Pressed};
  // Three 14-pixel columns (normal, hover, pressed) by nine rows, one per anchor code, making an
  // opaque 42 × 126 image on the body colour.
  QImage sprite(3 * AnchorCell, 9 * AnchorCell, QImage::Format_RGB32);
  sprite.fill(Surface);
  QPainter painter(&sprite);
  for (int code = 0; code < 9; ++code)
    for (int column = 0; column < 3; ++column)
      DrawAnchorCell(painter, QRect(column * AnchorCell, code * AnchorCell, AnchorCell, AnchorCell),
                     AnchorDirections[code], states[column]);
  return sprite;
}

QImage Icon(const std::function<void(QPainter&)>& draw) {
  // The icon starts transparent so that only the strokes show, drawn in Ink with a 2-wide
  // round-capped pen.
  QImage icon(20, 20, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Ink, 2, Qt::SolidLine, Qt::RoundCap));
  draw(painter);
  return icon;
}

// Four lines of two lengths, laid against the side they are aligned to.
QImage AlignIcon(Qt::Alignment alignment) {
  return Icon([alignment](QPainter& painter) {
    for (int row = 0; row < 4; ++row) {
      const double length = row % 2 ? 9 : 14;
      // Left-aligned lines start at 3, right-aligned lines end at 17, and any other alignment
      // centres on 10. The 9-long second row, right-aligned, runs from 8 to 17.
      const double left = alignment == Qt::AlignLeft ? 3 : alignment == Qt::AlignRight ? 17 - length : 10 - length / 2;
      painter.drawLine(QPointF(left, 4 + row * 4), QPointF(left + length, 4 + row * 4));
    }
  });
}

// The insertion menu's button: a tag with a plus.
QImage AddSymbolIcon() {
  return Icon([](QPainter& painter) {
    // A chevron opening to the right, then a plus centred at 16,10.
    painter.drawLine(QPointF(7, 4), QPointF(2, 10));
    painter.drawLine(QPointF(2, 10), QPointF(7, 16));
    painter.drawLine(QPointF(13, 10), QPointF(19, 10));
    painter.drawLine(QPointF(16, 7), QPointF(16, 13));
  });
}

// The memo's panel and the lines between the groups of fields.
QImage SetupBackground() {
  QImage background = DrawWindowBase({368, 488}, 34, "Text settings");
  QPainter painter(&background);
  DrawPanel(painter, QRectF(25, 42, 317, 84));
  painter.setPen(Line);
  // Hairlines between the field groups, each spanning x 20 to 348.
  for (int y : {162, 302, 344, 436}) painter.drawLine(20, y, 348, y);
  return background;
}

}  // namespace

TextToolArt DrawTextToolArt() {
  TextToolArt art;
  art.AnchorSprite = AnchorSprite();
  // A single 80 × 29 row with three state columns.
  art.SetupButton = DrawSprite({80, 29}, 29, {{0, {FaceStyle::Tool, "Style", Glyph::Text}}});
  art.Setup = {SetupBackground(), DrawButtonStrip({30, 26}, {FaceStyle::TitleClose, "", Glyph::Close})};
  art.AlignLeft = AlignIcon(Qt::AlignLeft);
  art.AlignCenter = AlignIcon(Qt::AlignHCenter);
  art.AlignRight = AlignIcon(Qt::AlignRight);
  art.AddSymbol = AddSymbolIcon();
  return art;
}

}  // namespace stampora::skin
