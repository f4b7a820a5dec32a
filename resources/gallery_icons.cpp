// The "Icon" category: simple white symbols on round coloured badges, one
// look for all of them.
#include <QRadialGradient>

#include "resources/gallery.h"
#include "resources/stamp_art.h"
#include "resources/symbol_paths.h"

namespace stampora::art {

namespace {

// Size stays a double so the centre and radii below divide exactly; the badge is 560 pixels square
// with its centre at (280, 280).
constexpr double Size = 560;
// The rectangle spans 150 to 410 on both axes, so its centre is also (280, 280) and every symbol
// placed relative to it lands in the middle of the disc.
const QRectF Glyph(150, 150, 260, 260);  // where each symbol sits on the badge

// A round badge in the colour with the white symbol on it.
QImage Badge(const QColor& colour, const QPainterPath& symbol) {
  // The image size needs integers, while Size itself stays fractional for the geometry.
  QImage art = NewArt(static_cast<int>(Size), static_cast<int>(Size));
  {
    // The painter lives in its own block, so its lifetime ends before art is handed to Lifted.
    ArtPainter painter(&art);
    const QPointF centre(Size / 2, Size / 2);
    // The gradient centre is shifted to (200, 170), up and left of the disc, so the lighter(135)
    // tone sits at the top left and darker(125) gathers toward the lower right.
    QRadialGradient fill(centre - QPointF(80, 110), 330);
    fill.setColorAt(0, colour.lighter(135));
    fill.setColorAt(1, colour.darker(125));
    painter.setPen(QPen(colour.darker(160), 6));
    painter.setBrush(fill);
    painter.drawEllipse(centre, 250, 250);
    // This ring sits 18 pixels inside the radius-250 rim and is drawn without a brush, so only a
    // faint white line shows.
    painter.setPen(QPen(QColor(255, 255, 255, 120), 5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 232, 232);
    painter.setPen(Qt::NoPen);
    // The shadow is the same symbol moved 4 right and 6 down in translucent black; it is drawn
    // first so the white symbol covers all of it except the offset edge.
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawPath(symbol.translated(4, 6));
    painter.setBrush(Qt::white);
    painter.drawPath(symbol);
  }
  return Lifted(art);
}

// The adjusted box runs 140 to 420 across and 170 to 390 down, a 280 by 220 frame that keeps the
// Glyph centre.
QImage Camera() { return Badge(QColor(40, 150, 160), CameraPath(Glyph.adjusted(-10, 20, 10, -20))); }

QImage LocationPin() {
  const double cx = Glyph.center().x();
  QPainterPath pin;
  pin.moveTo(cx, Glyph.bottom() + 10);
  pin.cubicTo(cx - 40, Glyph.top() + 190, cx - 115, Glyph.top() + 150, cx - 115, Glyph.top() + 95);
  // The arc's box gives a circle of radius 115 centred at (280, 245); starting at 180 degrees puts
  // the arc start at (165, 245), exactly where the first curve ended, and the -180 sweep carries
  // it over the top to (395, 245).
  pin.arcTo(QRectF(cx - 115, Glyph.top() - 20, 230, 230), 180, -180);
  pin.cubicTo(cx + 115, Glyph.top() + 150, cx + 40, Glyph.top() + 190, cx, Glyph.bottom() + 10);
  QPainterPath hole;
  // The hole shares the head circle's centre (280, 245), so subtracting it leaves an even ring in
  // the pin's head.
  hole.addEllipse(QPointF(cx, Glyph.top() + 95), 45, 45);
  return Badge(QColor(226, 70, 60), pin.subtracted(hole));
}

QImage Globe() {
  const QPointF c = Glyph.center();
  QPainterPath lines;
  lines.addEllipse(c, 125, 125);
  lines.addEllipse(c, 55, 125);
  lines.moveTo(c.x(), c.y() - 125);
  lines.lineTo(c.x(), c.y() + 125);
  lines.moveTo(c.x() - 125, c.y());
  lines.lineTo(c.x() + 125, c.y());
  lines.moveTo(c.x() - 108, c.y() - 62);
  // The ends at ±108 across and ±62 up or down lie on the radius-125 outline, since 108² + 62² ≈
  // 125², so both latitude curves meet the outer circle.
  lines.quadTo(c.x(), c.y() - 40, c.x() + 108, c.y() - 62);
  lines.moveTo(c.x() - 108, c.y() + 62);
  lines.quadTo(c.x(), c.y() + 40, c.x() + 108, c.y() + 62);
  // Badge fills with no pen, so bare lines would not show; they go through StrokeOutline at width
  // 18 first.
  return Badge(QColor(40, 110, 200), StrokeOutline(lines, 18));
}

QImage Mail() {
  QPainterPath lines;
  const QRectF body = Glyph.adjusted(-10, 40, 10, -40);
  lines.addRoundedRect(body, 16, 16);
  lines.moveTo(body.topLeft() + QPointF(14, 14));
  // The flap runs from corners inset by 14 down to (280, 290), 10 below the centre of the body.
  lines.lineTo(body.center().x(), body.center().y() + 10);
  lines.lineTo(body.topRight() + QPointF(-14, 14));
  return Badge(QColor(236, 150, 30), StrokeOutline(lines, 20));
}

QImage Phone() {
  // The body is 150 wide and 280 tall (205 to 355, 140 to 420); the screen and the button at y 392
  // are cut out as holes.
  const QRectF body = Glyph.adjusted(55, -10, -55, 10);
  QPainterPath phone;
  phone.addRoundedRect(body, 26, 26);
  QPainterPath screen;
  screen.addRoundedRect(body.adjusted(16, 40, -16, -56), 6, 6);
  QPainterPath button;
  button.addEllipse(QPointF(body.center().x(), body.bottom() - 28), 14, 14);
  return Badge(QColor(70, 170, 80), phone.subtracted(screen).subtracted(button));
}

QImage Home() {
  const double cx = Glyph.center().x();
  QPainterPath house;
  house.moveTo(cx, Glyph.top());
  // The eaves reach 20 beyond Glyph on each side at y 275, while the walls stand 25 inside it.
  house.lineTo(Glyph.right() + 20, Glyph.top() + 125);
  house.lineTo(Glyph.right() - 25, Glyph.top() + 125);
  house.lineTo(Glyph.right() - 25, Glyph.bottom());
  house.lineTo(Glyph.left() + 25, Glyph.bottom());
  house.lineTo(Glyph.left() + 25, Glyph.top() + 125);
  house.lineTo(Glyph.left() - 20, Glyph.top() + 125);
  house.closeSubpath();
  QPainterPath door;
  // The door runs from y 300 down to Glyph's bottom at 410, so subtracting it opens the base of
  // the wall instead of leaving an island.
  door.addRoundedRect(QRectF(cx - 35, Glyph.bottom() - 110, 70, 110), 10, 10);
  return Badge(QColor(130, 80, 190), house.subtracted(door));
}

QImage MusicNote() {
  // A single character at font size 300 is turned into a path fitted to Glyph.
  return Badge(QColor(220, 60, 130), FittedTextPath(QString(QChar(0x266B)), Font(Sans, 300), Glyph));
}

QImage Play() {
  QPainterPath triangle;
  triangle.moveTo(Glyph.left() + 50, Glyph.top() + 10);
  triangle.lineTo(Glyph.right() + 10, Glyph.center().y());
  triangle.lineTo(Glyph.left() + 50, Glyph.bottom() - 10);
  triangle.closeSubpath();
  // The stroked outline is united with the triangle itself, so the inside stays filled as well as
  // the band around it.
  return Badge(QColor(210, 40, 40), StrokeOutline(triangle, 30).united(triangle));
}

QImage Calendar() {
  const QRectF page = Glyph.adjusted(0, 20, 0, 0);
  QPainterPath calendar;
  calendar.addRoundedRect(page, 22, 22);
  QPainterPath cells;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 4; ++column)
      cells.addRoundedRect(QRectF(page.left() + 26 + column * 55, page.top() + 86 + row * 48, 40, 34), 5, 5);
  QPainterPath rings;
  for (const double x : {page.left() + 65, page.right() - 65})
    rings.addRoundedRect(QRectF(x - 12, page.top() - 30, 24, 60), 12, 12);
  QPainterPath band;
  band.addRect(QRectF(page.left(), page.top() + 62, page.width(), 8));
  // The rings are united after the cells and band are cut, so no cut can reach them.
  return Badge(QColor(50, 140, 110), calendar.subtracted(cells).subtracted(band).united(rings));
}

QImage Clock() {
  const QPointF c = Glyph.center();
  QPainterPath lines;
  lines.addEllipse(c, 125, 125);
  lines.moveTo(c);
  lines.lineTo(c.x(), c.y() - 80);
  lines.moveTo(c);
  // The two hands differ in length: one runs 80 straight up, the other about 67 down to the right.
  lines.lineTo(c.x() + 60, c.y() + 30);
  return Badge(QColor(60, 90, 150), StrokeOutline(lines, 22));
}

}  // namespace

std::vector<Drawing> IconPictures() {
  // Each entry pairs a file name with a drawing function, passed without being called.
  return {{"camera.png", Camera}, {"location.png", LocationPin}, {"globe.png", Globe},
          {"mail.png", Mail},     {"phone.png", Phone},          {"home.png", Home},
          {"music.png", MusicNote}, {"play.png", Play},          {"calendar.png", Calendar},
          {"clock.png", Clock}};
}

}  // namespace stampora::art
