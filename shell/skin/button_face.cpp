/*
 * Paints one button face into a cell. The face's style and state select a fill, border and content
 * colour; a rounded body is drawn inset from the cell, and a per-style routine lays out the icon
 * and label inside it. An invalid QColor means that part is not drawn, which is how flat, title
 * and link faces show no frame. PaintFace saves and restores the painter, so a caller can paint
 * many cells with one painter.
 */
#include "shell/skin/button_face.h"

#include <QPainter>

#include "shell/skin/skin_style.h"

namespace stampora::skin {
namespace {

struct Colours {
  QColor Fill;  // invalid: nothing drawn
  QColor Border;
  QColor Content;
};

Colours FramedColours(FaceState state) {
  switch (state) {
    case FaceState::Normal: return {Panel, Line, Ink};
    case FaceState::Hover: return {HoverFill, Accent, AccentPressed};
    case FaceState::Pressed: return {PressedFill, AccentPressed, AccentPressed};
    case FaceState::Disabled: return {DisabledFill, Line, FaintInk};
    case FaceState::Selected: return {Accent, Accent, TitleInk};
  }
  // Reached only by a value outside the enum; all three colours are then invalid.
  return {};
}

Colours PrimaryColours(FaceState state) {
  switch (state) {
    case FaceState::Normal: return {Accent, Accent, TitleInk};
    case FaceState::Hover: return {AccentHover, AccentHover, TitleInk};
    case FaceState::Pressed: return {AccentPressed, AccentPressed, TitleInk};
    case FaceState::Disabled: return {DisabledFill, Line, FaintInk};
    case FaceState::Selected: return {AccentPressed, AccentPressed, TitleInk};
  }
  return {};
}

Colours FlatColours(FaceState state) {
  switch (state) {
    case FaceState::Normal: return {{}, {}, MutedInk};
    case FaceState::Hover: return {HoverFill, {}, AccentPressed};
    case FaceState::Pressed: return {PressedFill, {}, AccentPressed};
    case FaceState::Disabled: return {{}, {}, FaintInk};
    case FaceState::Selected: return {PressedFill, {}, AccentPressed};
  }
  return {};
}

// When close is true, the close box's own hover and pressed fills are used. Other title buttons
// lighten with translucent white whose alpha rises from 46 on hover to 80 when pressed.
Colours TitleColours(FaceState state, bool close) {
  const QColor white(255, 255, 255, 220);
  switch (state) {
    case FaceState::Normal: return {{}, {}, white};
    case FaceState::Hover: return {close ? CloseHover : QColor(255, 255, 255, 46), {}, TitleInk};
    case FaceState::Pressed: return {close ? ClosePressed : QColor(255, 255, 255, 80), {}, TitleInk};
    case FaceState::Disabled: return {{}, {}, QColor(255, 255, 255, 90)};
    case FaceState::Selected: return {QColor(255, 255, 255, 80), {}, TitleInk};
  }
  return {};
}

Colours LinkColours(FaceState state) {
  switch (state) {
    case FaceState::Normal: return {{}, {}, Accent};
    case FaceState::Hover: return {{}, {}, AccentPressed};
    case FaceState::Pressed: return {{}, {}, Ink};
    case FaceState::Disabled: return {{}, {}, FaintInk};
    case FaceState::Selected: return {{}, {}, Ink};
  }
  return {};
}

// Hero shares the primary colours. Tile, IconButton, Push and Tool fall through default to the
// framed set.
Colours ColoursOf(FaceStyle style, FaceState state) {
  switch (style) {
    case FaceStyle::PushPrimary:
    case FaceStyle::Hero: return PrimaryColours(state);
    case FaceStyle::Flat: return FlatColours(state);
    case FaceStyle::TitleClose: return TitleColours(state, true);
    case FaceStyle::TitleButton: return TitleColours(state, false);
    case FaceStyle::Link: return LinkColours(state);
    default: return FramedColours(state);
  }
}

void PaintBody(QPainter& painter, const QRectF& body, const Colours& colours, double radius) {
  // The border is a 1-pixel pen; with no border colour the body is fill only.
  painter.setPen(colours.Border.isValid() ? QPen(colours.Border, 1) : QPen(Qt::NoPen));
  painter.setBrush(colours.Fill.isValid() ? QBrush(colours.Fill) : QBrush(Qt::NoBrush));
  // Skipped when both colours are invalid, so a normal flat or link face paints no body at all.
  if (colours.Fill.isValid() || colours.Border.isValid()) painter.drawRoundedRect(body, radius, radius);
}

void PaintLabel(QPainter& painter, const QRectF& box, const QString& label, int pixelSize, QFont::Weight weight,
                const QColor& colour, int alignment) {
  painter.setFont(SkinFont(pixelSize, weight));
  painter.setPen(colour);
  // TextSingleLine treats line breaks as spaces, so a label never wraps onto a second line.
  painter.drawText(box, alignment | Qt::TextSingleLine, label);
}

// Icon over label, both centred.
void PaintStacked(QPainter& painter, const QRectF& box, const Face& face, const QColor& colour, double iconSize,
                  int labelSize, QFont::Weight weight) {
  // The label's height is its pixel size plus 3. An empty label takes no room, so the icon alone
  // is centred.
  const double labelHeight = face.Label.isEmpty() ? 0 : labelSize + 3;
  // Centres icon and label together. In a 60-pixel box, a 20-pixel icon and an 11-pixel label
  // (height 14) put the icon 13 pixels down and the label at 34.
  const double top = box.top() + (box.height() - iconSize - labelHeight) / 2;
  if (face.Icon)
    DrawGlyph(painter, *face.Icon, QRectF(box.center().x() - iconSize / 2, top, iconSize, iconSize), colour);
  if (!face.Label.isEmpty())
    PaintLabel(painter, QRectF(box.left(), top + iconSize + 1, box.width(), labelHeight), face.Label, labelSize, weight,
               colour, Qt::AlignHCenter | Qt::AlignTop);
}

// Icon left of label, the pair centred.
void PaintInline(QPainter& painter, const QRectF& box, const Face& face, const QColor& colour, int labelSize) {
  // The icon is one pixel larger than the label's size, so an 11-pixel label gets a 12-pixel icon.
  const double iconSize = face.Icon ? labelSize + 1 : 0;
  const double gap = face.Icon && !face.Label.isEmpty() ? 4 : 0;
  // Measured with the same normal-weight skin font that PaintLabel is given below, so the centring
  // matches the drawn text.
  const double labelWidth = QFontMetricsF(SkinFont(labelSize)).horizontalAdvance(face.Label);
  // Example: a 12-pixel icon, a 4-pixel gap and a 50-pixel label make 66, so in a 100-pixel box
  // the pair starts 17 pixels in.
  const double left = box.left() + (box.width() - iconSize - gap - labelWidth) / 2;
  if (face.Icon)
    DrawGlyph(painter, *face.Icon, QRectF(left, box.center().y() - iconSize / 2, iconSize, iconSize), colour);
  PaintLabel(painter, QRectF(left + iconSize + gap, box.top(), labelWidth + 2, box.height()), face.Label, labelSize,
             QFont::Normal, colour, Qt::AlignLeft | Qt::AlignVCenter);
}

void PaintContent(QPainter& painter, const QRectF& box, const Face& face, const QColor& colour) {
  const double shortSide = std::min(box.width(), box.height());
  switch (face.Style) {
    case FaceStyle::Tile: PaintStacked(painter, box, face, colour, 20, 11, QFont::Normal); return;
    case FaceStyle::Hero: PaintStacked(painter, box, face, colour, 22, 14, QFont::Bold); return;
    // The icon is capped at 18 and kept 5 pixels inside the short side. A 26 × 23 cell has a 23 ×
    // 20 body, which gives a 15-pixel icon.
    case FaceStyle::IconButton: PaintStacked(painter, box, face, colour, std::min(18.0, shortSide - 5), 11, QFont::Normal); return;
    case FaceStyle::TitleClose:
    // A 49 × 27 title cell has a 46 × 24 body, so the 14-pixel cap applies.
    case FaceStyle::TitleButton: PaintStacked(painter, box, face, colour, std::min(14.0, shortSide - 8), 11, QFont::Normal); return;
    case FaceStyle::Flat: PaintInline(painter, box, face, colour, 11); return;
    case FaceStyle::Tool: PaintInline(painter, box, face, colour, 12); return;
    case FaceStyle::Link: PaintInline(painter, box, face, colour, 11); return;
    // Push faces draw only the label; an icon set on them is ignored.
    case FaceStyle::Push:
    case FaceStyle::PushPrimary:
      PaintLabel(painter, box, face.Label, 12, QFont::DemiBold, colour, Qt::AlignCenter);
      return;
  }
}

// Hero faces get twice the skin's corner radius.
double RadiusOf(FaceStyle style) { return style == FaceStyle::Hero ? 2 * Radius : Radius; }

}  // namespace

void PaintFace(QPainter& painter, const QRect& cell, const Face& face, FaceState state) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const Colours colours = ColoursOf(face.Style, state);
  // The 1.5 inset centres the 1-pixel antialiased border on the second pixel from the edge, so the
  // border fills that pixel exactly instead of spreading over two.
  const QRectF body = QRectF(cell).adjusted(1.5, 1.5, -1.5, -1.5);
  PaintBody(painter, body, colours, RadiusOf(face.Style));
  // A pressed face's content sinks by a pixel.
  const QRectF content = state == FaceState::Pressed ? body.translated(0, 1) : body;
  PaintContent(painter, content, face, colours.Content);
  // Links have no body, so under the pointer an underline in the content colour marks them. It
  // stops 4 pixels short of each side and sits half a pixel above the body's bottom.
  if (face.Style == FaceStyle::Link && state == FaceState::Hover) {
    painter.setPen(QPen(colours.Content, 1));
    painter.drawLine(QPointF(body.left() + 4, body.bottom() - 0.5), QPointF(body.right() - 4, body.bottom() - 0.5));
  }
  // Undoes the render hints, pen, brush and font set above.
  painter.restore();
}

}  // namespace stampora::skin
