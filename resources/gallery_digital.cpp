// The "Digital" category: circuit and pixel motifs and the symbols of
// computers.
#include <QLinearGradient>
#include <QRadialGradient>

#include <cstring>
#include <map>
#include <vector>

#include "resources/gallery.h"
#include "resources/stamp_art.h"

namespace stampora::art {

namespace {

// Draws the pictures of the digital category and lists them for the gallery, each under its file
// name. Every picture function paints on a fresh NewArt canvas and ends its painter before handing
// the image on: most go through Lifted, while Binary goes through WithHalo and then ForGallery.
// PixelArt turns rows of text into a grid of filled squares, and the heart, cat and cursor are
// built with it; the other pictures build their own paths and gradients. Cyan and Navy are used
// only by Circuit, and no drawing keeps state between calls.
const QColor Cyan(20, 200, 230);
const QColor Navy(14, 30, 60);

// Pixels from rows of text: any character but a space or '.' is a pixel of
// that row's colour key.
QImage PixelArt(const std::vector<const char*>& rows, const std::map<char, QColor>& colours, int pixel) {
  // rows must not be empty, and the width is taken from the first row, so every row needs at least
  // that many characters. A 20-pixel margin on each side gives the +40: the heart's 9 by 8 grid at
  // 56 makes a 544 by 488 canvas.
  const int height = static_cast<int>(rows.size());
  const int width = static_cast<int>(std::strlen(rows[0]));
  QImage art = NewArt(width * pixel + 40, height * pixel + 40);
  QPainter painter(&art);  // no antialiasing: hard pixel edges
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Any character with no entry in colours, such as '.', is skipped and its square stays
      // unpainted; the square for column x starts at 20 + x * pixel.
      const auto found = colours.find(rows[y][x]);
      if (found == colours.end()) continue;
      painter.fillRect(20 + x * pixel, 20 + y * pixel, pixel, pixel, found->second);
    }
  }
  // Painting ends before the image is handed on, so no painter is still active on it.
  painter.end();
  return Lifted(art);
}

// A chip with sixteen traces, four per side. Each trace runs straight out, slants away from the
// middle of its side and ends in a ringed pad.
QImage Circuit() {
  QImage art = NewArt(640, 640);
  ArtPainter painter(&art);
  const QPointF c(320, 320);
  // Four traces leave each side of the chip, bend away from the middle and
  // end in a pad.
  QPainterPath traces, pads;
  std::vector<QPointF> ends;
  for (const QPointF d : {QPointF(0, -1), QPointF(1, 0), QPointF(0, 1), QPointF(-1, 0)}) {
    // across is d turned a quarter turn, so offset moves a trace along the chip edge. k from 0 to
    // 3 gives offsets -75, -25, 25 and 75, and away is the sign of the offset, so each slant leads
    // outward from the side's middle.
    const QPointF across(-d.y(), d.x());
    for (int k = 0; k < 4; ++k) {
      const double offset = -75 + 50 * k;
      const double away = offset > 0 ? 1 : -1;
      // Traces start 105 from the centre, on the chip's edge. For the top side with k 0: start
      // (245, 215), bend (245, 175), slant (205, 135), end (205, 55). The first leg alternates
      // 40/70 and the last 80/50 with k, so neighbouring pads are staggered.
      const QPointF start = c + d * 105 + across * offset;
      const QPointF bend = start + d * (40 + 30 * (k % 2));
      const QPointF slant = bend + (d + across * away) * 40;
      const QPointF end = slant + d * (50 + 30 * ((k + 1) % 2));
      traces.moveTo(start);
      traces.lineTo(bend);
      traces.lineTo(slant);
      traces.lineTo(end);
      pads.addEllipse(end, 19, 19);
      ends.push_back(end);
    }
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(Navy);
  // The navy outline, 26 wide, is painted under the cyan one, 12 wide, which leaves a navy border
  // round every trace and pad. The small navy discs then sit in the middle of each pad.
  painter.drawPath(StrokeOutline(traces, 26).united(StrokeOutline(pads, 12)));
  painter.setBrush(Cyan);
  painter.drawPath(StrokeOutline(traces, 12).united(pads));
  painter.setBrush(Navy);
  for (const QPointF end : ends) painter.drawEllipse(end, 8, 8);
  // The chip body is drawn after the traces so it covers where they begin; its gradient spans the
  // same 210-square body.
  QLinearGradient chip(c - QPointF(110, 110), c + QPointF(110, 110));
  chip.setColorAt(0, QColor(60, 70, 90));
  chip.setColorAt(1, QColor(16, 20, 30));
  painter.setPen(QPen(Cyan, 8));
  painter.setBrush(chip);
  painter.drawRoundedRect(QRectF(c - QPointF(105, 105), QSizeF(210, 210)), 20, 20);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Cyan);
  painter.drawPath(FittedTextPath("CPU", Font(Mono, 80, true), QRectF(c - QPointF(70, 40), QSizeF(140, 80))));
  painter.end();
  return Lifted(art);
}

QImage PixelHeart() {
  return PixelArt({".##...##.", "#oo#.#oo#", "#o#######", "#########", ".#######.", "..#####..", "...###...",
                   "....#...."},
                  {{'#', QColor(226, 34, 60)}, {'o', QColor(255, 160, 170)}}, 56);
}

QImage PixelCat() {
  return PixelArt({"#.........#", "##.......##", "#o#######o#", "###########", "##w#####w##", "##b#####b##",
                   "#####p#####", "###########", ".#########.", "..#######.."},
                  {{'#', QColor(250, 150, 40)},
                   {'o', QColor(255, 200, 200)},
                   {'w', QColor(255, 255, 255)},
                   {'b', QColor(30, 30, 40)},
                   {'p', QColor(240, 100, 130)}},
                  44);
}

QImage Binary() {
  QImage art = NewArt(760, 520);
  ArtPainter painter(&art);
  const char* rows[] = {"01001101", "10110010", "01100111", "11010100", "00111010"};
  painter.setPen(Qt::NoPen);
  // Each of the five rows of digits is fitted into a 720 by 86 box, with the boxes stepping 96
  // down. The hue goes from 150 to 182 down the rows and the value from 230 to 158.
  for (int row = 0; row < 5; ++row) {
    const QColor colour = QColor::fromHsv(150 + row * 8, 200, 230 - row * 18);
    painter.setBrush(colour);
    painter.drawPath(FittedTextPath(rows[row], Font(Mono, 100, true), QRectF(20, 20 + row * 96, 720, 86)));
  }
  painter.end();
  // Finishes through WithHalo and ForGallery, unlike most pictures here, which end with Lifted.
  return ForGallery(WithHalo(art, QColor(10, 30, 30, 220), 6));
}

QImage Microchip() {
  QImage art = NewArt(600, 600);
  ArtPainter painter(&art);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(200, 204, 210));
  // Six pins per side, at 150 to 450 in steps of 60. Each pin overlaps the body's edge (110 to
  // 490) by 20, and the body drawn next hides that overlap.
  for (int i = 0; i < 6; ++i) {
    const double at = 150 + i * 60;
    painter.drawRoundedRect(QRectF(at - 14, 40, 28, 90), 6, 6);
    painter.drawRoundedRect(QRectF(at - 14, 470, 28, 90), 6, 6);
    painter.drawRoundedRect(QRectF(40, at - 14, 90, 28), 6, 6);
    painter.drawRoundedRect(QRectF(470, at - 14, 90, 28), 6, 6);
  }
  QLinearGradient body(QPointF(110, 110), QPointF(490, 490));
  body.setColorAt(0, QColor(70, 76, 90));
  body.setColorAt(1, QColor(20, 22, 30));
  painter.setPen(QPen(QColor(10, 10, 14), 6));
  painter.setBrush(body);
  painter.drawRoundedRect(QRectF(110, 110, 380, 380), 30, 30);
  // A faint rim inset 40 inside the body, and a dot near its top-left corner.
  painter.setPen(QPen(QColor(255, 255, 255, 60), 4));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(150, 150, 300, 300), 16, 16);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 150));
  painter.drawEllipse(QPointF(180, 180), 14, 14);
  painter.end();
  return Lifted(art);
}

QImage Wifi() {
  QImage art = NewArt(640, 520);
  ArtPainter painter(&art);
  const QPointF base(320, 440);
  QPainterPath arcs;
  // Arcs of radius 110, 220 and 330 round the base, each from 45 to 135 degrees. Qt measures these
  // counter-clockwise from three o'clock, so the arcs open upward. arcMoveTo starts each arc as
  // its own subpath, so no line joins one arc to the next.
  for (int i = 1; i <= 3; ++i) {
    const double r = 110.0 * i;
    arcs.arcMoveTo(QRectF(base.x() - r, base.y() - r, 2 * r, 2 * r), 45);
    arcs.arcTo(QRectF(base.x() - r, base.y() - r, 2 * r, 2 * r), 45, 90);
  }
  // Uniting the stroked arcs with the dot gives one outline, so the single pen draws once round
  // the whole symbol.
  QPainterPath shape = StrokeOutline(arcs, 56);
  QPainterPath dot;
  dot.addEllipse(base, 42, 42);
  shape = shape.united(dot);
  QLinearGradient blue(QPointF(0, 100), QPointF(0, 480));
  blue.setColorAt(0, QColor(60, 170, 250));
  blue.setColorAt(1, QColor(20, 90, 200));
  painter.setPen(QPen(QColor(10, 50, 120), 6));
  painter.setBrush(blue);
  painter.drawPath(shape);
  painter.end();
  return Lifted(art);
}

QImage Power() {
  QImage art = NewArt(560, 580);
  ArtPainter painter(&art);
  const QPointF c(280, 310);
  QPainterPath ring;
  // Open at the top, where the bar stands: from 120 degrees round to 60.
  ring.arcMoveTo(QRectF(c.x() - 200, c.y() - 200, 400, 400), 120);
  // A 300-degree sweep starting at 120 ends at 420, that is 60, which leaves a 60-degree gap
  // centred on the top.
  ring.arcTo(QRectF(c.x() - 200, c.y() - 200, 400, 400), 120, 300);
  QPainterPath bar;
  // The bar runs from y 60 to 270. It rises 50 above the ring's top at 110 and stops 40 above the
  // centre.
  bar.moveTo(c.x(), c.y() - 250);
  bar.lineTo(c.x(), c.y() - 40);
  // Uniting the two strokes lets the outline pen trace the ring and the bar as one shape.
  const QPainterPath symbol = StrokeOutline(ring, 60).united(StrokeOutline(bar, 60));
  QRadialGradient glow(c - QPointF(60, 80), 320);
  glow.setColorAt(0, QColor(120, 255, 160));
  glow.setColorAt(1, QColor(20, 160, 80));
  painter.setPen(QPen(QColor(10, 80, 40), 6));
  painter.setBrush(glow);
  painter.drawPath(symbol);
  painter.end();
  return Lifted(art);
}

QImage Cursor() {
  // A 10 by 16 grid at 34 per square makes a 380 by 584 canvas.
  return PixelArt({"#.........", "##........", "#w#.......", "#ww#......", "#www#.....", "#wwww#....", "#wwwww#...",
                   "#wwwwww#..", "#wwwwwww#.", "#wwww#####", "#w#ww#....", "##.#ww#...", "#..#ww#...",
                   "....#ww#..", "....#ww#..", ".....##..."},
                  {{'#', QColor(20, 20, 24)}, {'w', QColor(255, 255, 255)}}, 34);
}

QImage CodeBrackets() {
  QImage art = NewArt(640, 520);
  ArtPainter painter(&art);
  QLinearGradient tile(QPointF(40, 40), QPointF(600, 480));
  tile.setColorAt(0, QColor(60, 64, 80));
  tile.setColorAt(1, QColor(24, 26, 36));
  painter.setPen(QPen(QColor(10, 10, 16), 6));
  painter.setBrush(tile);
  painter.drawRoundedRect(QRectF(40, 40, 560, 440), 50, 50);
  // Three open strokes: each moveTo starts a new subpath, so the two chevrons and the slash stay
  // separate until StrokeOutline widens them to 34.
  QPainterPath code;
  code.moveTo(230, 160);
  code.lineTo(140, 260);
  code.lineTo(230, 360);
  code.moveTo(410, 160);
  code.lineTo(500, 260);
  code.lineTo(410, 360);
  code.moveTo(350, 140);
  code.lineTo(290, 380);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(90, 220, 140));
  painter.drawPath(StrokeOutline(code, 34));
  painter.end();
  return Lifted(art);
}

QImage Gear() {
  QImage art = NewArt(600, 600);
  ArtPainter painter(&art);
  const QPointF c(300, 300);
  QPainterPath gear;
  // Winding fill makes the disc and the overlapping teeth fill as one solid area.
  gear.setFillRule(Qt::WindingFill);
  gear.addEllipse(c, 200, 200);
  for (int i = 0; i < 10; ++i) {
    QPainterPath tooth;
    // Each tooth is built above the origin, from 265 to 155 out. It reaches 65 past the 200 rim
    // and sinks 45 into the disc.
    tooth.addRoundedRect(QRectF(-38, -265, 76, 110), 14, 14);
    QTransform turn;
    // Translate then rotate maps a point by rotating it about the origin first and then moving it
    // to the centre. Ten turns of 36 degrees go once round the gear.
    turn.translate(c.x(), c.y());
    turn.rotate(36.0 * i);
    gear.addPath(turn.map(tooth));
  }
  QPainterPath hole;
  hole.addEllipse(c, 80, 80);
  QLinearGradient steel(c - QPointF(250, 250), c + QPointF(250, 250));
  steel.setColorAt(0, QColor(180, 190, 206));
  steel.setColorAt(1, QColor(70, 82, 104));
  painter.setPen(QPen(QColor(40, 46, 60), 6));
  painter.setBrush(steel);
  // simplified merges the overlaps into a single outline, so the pen draws no seams between the
  // teeth and the disc; the 80-radius hole is then cut out.
  painter.drawPath(gear.simplified().subtracted(hole));
  painter.end();
  return Lifted(art);
}

}  // namespace

// Pairs each file name with the function that draws that picture.
std::vector<Drawing> DigitalPictures() {
  return {{"circuit.png", Circuit},   {"pixel_heart.png", PixelHeart}, {"pixel_cat.png", PixelCat},
          {"binary.png", Binary},     {"microchip.png", Microchip},    {"wifi.png", Wifi},
          {"power.png", Power},       {"cursor.png", Cursor},          {"code.png", CodeBrackets},
          {"gear.png", Gear}};
}

}  // namespace stampora::art
