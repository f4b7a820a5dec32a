/*
 * Draws each dialog's background on the shared window base and adds that dialog's own marks, plus
 * a close box strip painted as a title-close face. The splash is painted from scratch with the
 * title gradient. The sizes are fixed here and must agree with the dialogs that lay controls on
 * these pictures.
 */
#include "shell/skin/dialog_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "shell/skin/glyph.h"
#include "shell/skin/skin_style.h"
#include "shell/skin/sprite_sheet.h"
#include "shell/skin/window_base.h"

namespace stampora::skin {
namespace {

QImage CloseBox(QSize size) { return DrawButtonStrip(size, {FaceStyle::TitleClose, "", Glyph::Close}); }

void Separator(QPainter& painter, int y, int left, int right) {
  painter.setPen(Line);
  painter.drawLine(left, y, right, y);
}

void Text(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, const QColor& colour) {
  painter.setFont(font);
  painter.setPen(colour);
  // Word wrap lets longer text, such as the About description, run onto further lines within its
  // box. Top-left alignment keeps the first line at the top of the box.
  painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
}

}  // namespace

DialogArt DrawSureFormArt() {
  QImage background = DrawWindowBase({350, 200}, 34, "Stampora");
  QPainter painter(&background);
  DrawGlyph(painter, Glyph::About, QRectF(18, 62, 26, 26), Accent);
  Separator(painter, 136, 16, 334);
  return {background, CloseBox({30, 26})};
}

DialogArt DrawProgressFormArt() {
  QImage background = DrawWindowBase({381, 102}, 0, "");
  QPainter painter(&background);
  // A 4-pixel accent band inside a 2-pixel margin: 2 + 377 + 2 makes the window's 381-pixel width.
  painter.fillRect(QRect(2, 2, 377, 4), Accent);
  // The empty second image means this window has no close box.
  return {background, {}};
}

DialogArt DrawSetupArt() { return {DrawWindowBase({454, 313}, 34, "Settings"), CloseBox({56, 22})}; }

DialogArt DrawAboutArt() {
  QImage background = DrawWindowBase({431, 267}, 42, "About Stampora");
  QPainter painter(&background);
  painter.setRenderHint(QPainter::TextAntialiasing);
  DrawLogo(painter, QRectF(28, 64, 64, 64));
  Text(painter, QRectF(110, 60, 300, 36), "Stampora", SkinFont(28, QFont::Bold), Ink);
  Text(painter, QRectF(111, 98, 300, 20), "Watermarks for whole lists of photos", SkinFont(13), MutedInk);
  Text(painter, QRectF(28, 142, 380, 40),
       "Text, logos and frames stamped on every photo of a list in one run, "
       "with crop, resize and rename on the way.",
       SkinFont(12), Ink);
  Separator(painter, 186, 13, 418);
  return {background, CloseBox({34, 33})};
}

DialogArt DrawExifArt() {
  QImage background = DrawWindowBase({418, 478}, 32, "EXIF Information");
  QPainter painter(&background);
  DrawPanel(painter, QRectF(13, 36, 394, 377));
  return {background, CloseBox({56, 22})};
}

QImage DrawSplash() {
  // RGB32 is opaque, so every pixel is covered by the gradient fill below.
  QImage splash(420, 160, QImage::Format_RGB32);
  QPainter painter(&splash);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // The gradient runs diagonally from the top-left corner to the bottom-right corner.
  QLinearGradient sky(0, 0, 420, 160);
  sky.setColorAt(0, TitleTop);
  sky.setColorAt(1, TitleBottom);
  painter.fillRect(splash.rect(), sky);
  // A white glow centred near the top-right corner, fading to nothing over 180 pixels.
  QRadialGradient glow(QPointF(360, 20), 180);
  glow.setColorAt(0, QColor(255, 255, 255, 60));
  glow.setColorAt(1, QColor(255, 255, 255, 0));
  painter.fillRect(splash.rect(), glow);

  DrawLogo(painter, QRectF(32, 40, 80, 80));
  Text(painter, QRectF(134, 42, 280, 44), "Stampora", SkinFont(36, QFont::Bold), TitleInk);
  Text(painter, QRectF(136, 90, 280, 20), "Watermarks for whole lists of photos", SkinFont(14),
       QColor(255, 255, 255, 200));
  return splash;
}

}  // namespace stampora::skin
