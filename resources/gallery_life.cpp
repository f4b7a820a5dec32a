// The "Life" category: everyday things a photographer meets, the sun, a
// leaf, a camera, coffee, a tree, mountains, a flower, a bicycle, a paw
// print and an umbrella.
#include <QLinearGradient>
#include <QRadialGradient>

#include "resources/gallery.h"
#include "resources/stamp_art.h"
#include "resources/symbol_paths.h"

namespace stampora::art {

namespace {

QImage Sun() {
  QImage art = NewArt(600, 600);
  ArtPainter painter(&art);
  const QPointF c(300, 300);
  painter.setPen(QPen(QColor(200, 110, 10), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(QColor(255, 170, 30));
  for (int i = 0; i < 12; ++i) {
    QPainterPath ray;
    // Each ray is a triangle with its base corners at radius 160, 11 degrees either side of its
    // tip at radius 270; steps of 30 give twelve rays in all.
    ray.moveTo(Polar(c, 160, i * 30 - 11));
    ray.lineTo(Polar(c, 270, i * 30));
    ray.lineTo(Polar(c, 160, i * 30 + 11));
    ray.closeSubpath();
    painter.drawPath(ray);
  }
  // The highlight centre sits 50 left and 60 above the middle, so the disc's bright spot is at its
  // top left.
  QRadialGradient glow(c - QPointF(50, 60), 220);
  glow.setColorAt(0, QColor(255, 248, 160));
  glow.setColorAt(1, QColor(255, 190, 30));
  painter.setBrush(glow);
  // The disc is painted after the rays, so it lies on top of them, and the current pen is still
  // the rays' outline.
  painter.drawEllipse(c, 150, 150);
  // end() finishes painting before art is passed on; every drawing in this file does this before
  // calling Lifted.
  painter.end();
  return Lifted(art);
}

QImage Leaf() {
  QImage art = NewArt(620, 620);
  ArtPainter painter(&art);
  const QRectF box(60, 60, 500, 500);
  QLinearGradient green(box.bottomLeft(), box.topRight());
  green.setColorAt(0, QColor(40, 130, 50));
  green.setColorAt(1, QColor(140, 200, 70));
  painter.setPen(QPen(QColor(24, 80, 30), 6));
  painter.setBrush(green);
  painter.drawPath(LeafPath(box));
  painter.setPen(QPen(QColor(220, 250, 190, 200), 7, Qt::SolidLine, Qt::RoundCap));
  // The midrib runs along the box diagonal, inset 20 at the stem end and 40 at the tip.
  painter.drawLine(box.bottomLeft() + QPointF(20, -20), box.topRight() + QPointF(-40, 40));
  for (int i = 1; i <= 4; ++i) {
    // The veins start at 18, 36, 54 and 72 percent of the diagonal; for i = 1 that is (150, 470),
    // with branches to (130, 385) and (235, 490).
    const QPointF on = box.bottomLeft() + (box.topRight() - box.bottomLeft()) * (i * 0.18);
    painter.drawLine(on, on + QPointF(-20, -90 + i * 5));
    painter.drawLine(on, on + QPointF(90 - i * 5, 20));
  }
  painter.setPen(QPen(QColor(24, 80, 30), 12, Qt::SolidLine, Qt::RoundCap));
  // The stalk sticks out 40 beyond the box's bottom-left corner in a thicker pen, so it reads as
  // separate from the veins.
  painter.drawLine(box.bottomLeft(), box.bottomLeft() + QPointF(-40, 40));
  painter.end();
  return Lifted(art);
}

QImage VintageCamera() {
  QImage art = NewArt(680, 560);
  ArtPainter painter(&art);
  painter.setPen(QPen(QColor(30, 30, 34), 6));
  painter.setBrush(QColor(56, 58, 64));
  painter.drawRoundedRect(QRectF(230, 70, 180, 90), 16, 16);
  painter.setBrush(QColor(210, 210, 214));
  painter.drawRoundedRect(QRectF(90, 100, 90, 50), 10, 10);
  // The leather gradient is made here but only used for the band, after the plain metal body is
  // drawn.
  QLinearGradient leather(QPointF(0, 140), QPointF(0, 480));
  leather.setColorAt(0, QColor(90, 62, 44));
  leather.setColorAt(1, QColor(54, 36, 26));
  painter.setBrush(QColor(196, 198, 204));
  painter.drawRoundedRect(QRectF(60, 140, 560, 340), 36, 36);
  painter.setBrush(leather);
  // The band covers the middle 200 pixels of the body, leaving metal strips above and below it.
  painter.drawRect(QRectF(60, 210, 560, 200));
  QRadialGradient glass(QPointF(320, 300), 150);
  glass.setColorAt(0, QColor(120, 160, 210));
  glass.setColorAt(0.5, QColor(30, 50, 90));
  glass.setColorAt(1, QColor(10, 14, 24));
  painter.setBrush(QColor(40, 40, 44));
  // The three lens discs share the centre (340, 310) and shrink from 150 to 118 to 92; the glass
  // gradient is centred at (320, 300), so its light part sits up and to the left.
  painter.drawEllipse(QPointF(340, 310), 150, 150);
  painter.setBrush(QColor(210, 212, 218));
  painter.drawEllipse(QPointF(340, 310), 118, 118);
  painter.setBrush(glass);
  painter.drawEllipse(QPointF(340, 310), 92, 92);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 150));
  painter.drawEllipse(QPointF(310, 280), 26, 18);
  painter.setBrush(QColor(230, 80, 60));
  painter.drawEllipse(QPointF(560, 180), 16, 16);
  painter.end();
  return Lifted(art);
}

QImage Coffee() {
  QImage art = NewArt(640, 640);
  ArtPainter painter(&art);
  painter.setPen(QPen(QColor(160, 150, 140, 200), 10, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  // The three steam curves rise from y 220 to 80, above the rim at 250, and are painted first.
  for (const double x : {240.0, 320.0, 400.0}) {
    QPainterPath steam;
    steam.moveTo(x, 220);
    steam.cubicTo(x - 30, 180, x + 30, 140, x, 80);
    painter.drawPath(steam);
  }
  painter.setPen(QPen(QColor(120, 40, 30), 6));
  painter.setBrush(QColor(250, 248, 244));
  // The saucer is drawn before the cup so the cup's lowest point, at y 545, rests on top of it.
  painter.drawEllipse(QPointF(320, 560), 250, 40);
  painter.setPen(QPen(QColor(150, 50, 36), 32, Qt::SolidLine, Qt::RoundCap));
  // Qt arc angles are in sixteenths of a degree; starting at -90 and sweeping 180 draws the right
  // half of the box, and the cup drawn next hides where the handle meets it.
  painter.drawArc(QRectF(420, 300, 140, 150), -90 * 16, 180 * 16);
  QPainterPath cup;
  cup.moveTo(130, 250);
  cup.lineTo(510, 250);
  cup.cubicTo(510, 420, 460, 540, 320, 545);
  cup.cubicTo(180, 540, 130, 420, 130, 250);
  QLinearGradient red(QPointF(130, 0), QPointF(510, 0));
  red.setColorAt(0, QColor(230, 80, 60));
  red.setColorAt(1, QColor(170, 40, 30));
  painter.setPen(QPen(QColor(120, 30, 20), 6));
  painter.setBrush(red);
  painter.drawPath(cup);
  painter.setBrush(QColor(110, 62, 36));
  // The coffee surface straddles the rim at y 250, so it covers the straight top edge of the cup
  // path.
  painter.drawEllipse(QPointF(320, 252), 190, 28);
  painter.end();
  return Lifted(art);
}

QImage Tree() {
  QImage art = NewArt(600, 700);
  ArtPainter painter(&art);
  painter.setPen(QPen(QColor(70, 44, 24), 6));
  painter.setBrush(QColor(120, 80, 46));
  QPainterPath trunk;
  trunk.moveTo(270, 640);
  trunk.lineTo(285, 380);
  trunk.lineTo(315, 380);
  trunk.lineTo(330, 640);
  trunk.closeSubpath();
  painter.drawPath(trunk);
  const struct {
    QPointF At;
    double Radius;
  } crowns[] = {{{300, 230}, 170}, {{180, 330}, 120}, {{420, 330}, 120}, {{300, 360}, 130}};
  QPainterPath crown;
  // With winding fill the overlapping circles fill solid, and simplified() merges them into one
  // outline, so the pen traces only the outer edge of the crown.
  crown.setFillRule(Qt::WindingFill);
  for (const auto& c : crowns) crown.addEllipse(c.At, c.Radius, c.Radius);
  QRadialGradient green(QPointF(240, 180), 360);
  green.setColorAt(0, QColor(140, 210, 90));
  green.setColorAt(1, QColor(30, 110, 50));
  painter.setPen(QPen(QColor(24, 80, 34), 6));
  painter.setBrush(green);
  painter.drawPath(crown.simplified());
  painter.end();
  return Lifted(art);
}

QImage Mountains() {
  QImage art = NewArt(640, 640);
  ArtPainter painter(&art);
  const QPointF c(320, 320);
  QPainterPath disc;
  disc.addEllipse(c, 270, 270);
  painter.setPen(QPen(QColor(30, 60, 90), 8));
  // The gradient's span, y 50 to 590, matches the disc's top and bottom (320 ± 270).
  painter.setBrush(VerticalGradient(QRectF(0, 50, 1, 540), QColor(120, 190, 240), QColor(250, 220, 170)));
  painter.drawPath(disc);
  painter.save();
  // Clipping to the disc trims the sun and both ranges to the circle; save and restore keep the
  // clip from reaching the final outline.
  painter.setClipPath(disc);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 240, 170));
  painter.drawEllipse(QPointF(430, 210), 50, 50);
  QPainterPath back;
  back.moveTo(40, 480);
  back.lineTo(220, 220);
  back.lineTo(330, 380);
  back.lineTo(420, 270);
  back.lineTo(600, 480);
  back.lineTo(600, 600);
  back.lineTo(40, 600);
  painter.setBrush(QColor(70, 100, 140));
  painter.drawPath(back);
  QPainterPath snow;
  snow.moveTo(220, 220);
  // The cap's lower corners sit on the ridge lines: (262, 281) is 42 along the right slope from
  // the peak at (220, 220), and (178, 281) is 42 along the left slope.
  snow.lineTo(262, 281);
  snow.lineTo(240, 270);
  snow.lineTo(220, 290);
  snow.lineTo(198, 268);
  snow.lineTo(178, 281);
  snow.closeSubpath();
  painter.setBrush(Qt::white);
  painter.drawPath(snow);
  QPainterPath front;
  front.moveTo(40, 520);
  front.quadTo(250, 420, 600, 500);
  front.lineTo(600, 600);
  front.lineTo(40, 600);
  painter.setBrush(QColor(40, 110, 70));
  painter.drawPath(front);
  painter.restore();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(30, 60, 90), 8));
  // The rim is stroked again after the clip is lifted, so it lies over the mountains' cut edges.
  painter.drawPath(disc);
  painter.end();
  return Lifted(art);
}

QImage Daisy() {
  QImage art = NewArt(640, 640);
  ArtPainter painter(&art);
  const QPointF c(320, 320);
  painter.setPen(QPen(QColor(170, 170, 180), 4));
  for (int i = 0; i < 16; ++i) {
    painter.save();
    painter.translate(c);
    // Sixteen turns of 22.5 degrees make a full circle; save and restore around each petal keep
    // the rotations from adding up.
    painter.rotate(i * 22.5);
    QLinearGradient petal(QPointF(0, -40), QPointF(0, -270));
    petal.setColorAt(0, QColor(235, 235, 240));
    petal.setColorAt(1, Qt::white);
    painter.setBrush(petal);
    // In the turned frame the petal runs from 50 to 280 above the centre, and the radius-85 disc
    // drawn afterwards covers its inner end.
    painter.drawEllipse(QRectF(-38, -280, 76, 230));
    painter.restore();
  }
  QRadialGradient heart(c - QPointF(25, 30), 110);
  heart.setColorAt(0, QColor(255, 220, 80));
  heart.setColorAt(1, QColor(230, 150, 20));
  painter.setPen(QPen(QColor(170, 100, 10), 5));
  painter.setBrush(heart);
  painter.drawEllipse(c, 85, 85);
  painter.end();
  return Lifted(art);
}

QImage Bicycle() {
  QImage art = NewArt(760, 500);
  ArtPainter painter(&art);
  const QPointF back(190, 320), front(570, 320), pedal(360, 320), seat(310, 170), bars(520, 150);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(40, 44, 52), 22));
  // The tyres are stroked 22 wide at radius 130, so their inner edge is at 119; the spokes reach
  // 118 and stop just inside it.
  painter.drawEllipse(back, 130, 130);
  painter.drawEllipse(front, 130, 130);
  painter.setPen(QPen(QColor(160, 166, 176), 3));
  for (const QPointF hub : {back, front})
    for (int i = 0; i < 12; ++i) painter.drawLine(hub, Polar(hub, 118, i * 30));
  QPainterPath frame;
  frame.moveTo(back);
  frame.lineTo(pedal);
  frame.lineTo(seat);
  frame.lineTo(back);
  frame.moveTo(seat);
  // The top tube runs from the seat to (505, 190) and back down to the pedal, closing a second
  // triangle.
  frame.lineTo(QPointF(505, 190));
  frame.lineTo(pedal);
  frame.moveTo(front);
  frame.lineTo(bars);
  painter.setPen(QPen(QColor(20, 150, 140), 18, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(frame);
  painter.setPen(QPen(QColor(40, 44, 52), 16, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(bars, bars + QPointF(-50, -10));
  painter.drawLine(seat + QPointF(-40, -20), seat + QPointF(30, -20));
  painter.drawLine(seat, seat + QPointF(-5, -20));
  painter.setBrush(QColor(40, 44, 52));
  painter.drawEllipse(pedal, 22, 22);
  painter.end();
  return Lifted(art);
}

QImage PawPrint() {
  QImage art = NewArt(600, 620);
  ArtPainter painter(&art);
  QPainterPath paw;
  // Winding fill makes any toe that overlaps the pad fill solid, where the default odd-even rule
  // would leave a hole.
  paw.setFillRule(Qt::WindingFill);
  paw.moveTo(300, 300);
  // The pad is four curves that close back at (300, 300), its top point.
  paw.cubicTo(390, 300, 480, 400, 460, 480);
  paw.cubicTo(440, 560, 360, 520, 300, 530);
  paw.cubicTo(240, 520, 160, 560, 140, 480);
  paw.cubicTo(120, 400, 210, 300, 300, 300);
  const struct {
    QPointF At;
    double Tilt;
  } toes[] = {{{120, 270}, -30}, {{230, 160}, -10}, {{370, 160}, 10}, {{480, 270}, 30}};
  for (const auto& toe : toes) {
    QPainterPath oval;
    oval.addEllipse(QPointF(0, 0), 58, 76);
    QTransform turn;
    turn.translate(toe.At.x(), toe.At.y());
    // Translating and then rotating makes each oval turn about its own centre before it is placed
    // at At.
    turn.rotate(toe.Tilt);
    paw.addPath(turn.map(oval));
  }
  painter.setPen(QPen(QColor(60, 34, 24), 6));
  painter.setBrush(VerticalGradient(QRectF(0, 90, 1, 450), QColor(150, 96, 70), QColor(96, 56, 36)));
  painter.drawPath(paw);
  painter.end();
  return Lifted(art);
}

QImage Umbrella() {
  QImage art = NewArt(640, 680);
  ArtPainter painter(&art);
  const QPointF top(320, 90);
  painter.setPen(QPen(QColor(60, 60, 70), 14, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  QPainterPath handle;
  handle.moveTo(320, 300);
  handle.lineTo(320, 560);
  // The arc's circle has its centre at (280, 560) and radius 40; starting at 0 degrees meets the
  // line's end at (320, 560), and the -180 sweep curls down through (280, 600) to (240, 560).
  handle.arcTo(QRectF(240, 520, 80, 80), 0, -180);
  painter.drawPath(handle);
  const QColor panels[] = {QColor(230, 60, 70), QColor(250, 200, 40), QColor(60, 160, 220), QColor(90, 190, 90)};
  for (int i = 0; i < 4; ++i) {
    // Four panels 135 wide run from x 50 to 590, and all of them start and end at the shared top
    // point.
    const double left = 50 + i * 135, right = left + 135;
    QPainterPath panel;
    panel.moveTo(top);
    // For the first two panels the side controls are pushed 40 outward, and for the last two 40
    // inward.
    panel.quadTo(QPointF(left - (i < 2 ? 40 : -40), 120), QPointF(left, 320));
    // The lower edge dips from its corners at y 320 toward a control point at 280, forming one
    // scallop per panel.
    panel.quadTo(QPointF((left + right) / 2, 280), QPointF(right, 320));
    panel.quadTo(QPointF(right + (i < 2 ? 40 : -40), 120), top);
    painter.setPen(QPen(QColor(50, 40, 40), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(VerticalGradient(QRectF(0, 90, 1, 230), panels[i].lighter(125), panels[i]));
    painter.drawPath(panel);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(60, 60, 70));
  // The cap is drawn last so it covers the point where every panel meets.
  painter.drawEllipse(top, 14, 14);
  painter.end();
  return Lifted(art);
}

}  // namespace

std::vector<Drawing> LifePictures() {
  return {{"sun.png", Sun},           {"leaf.png", Leaf},         {"camera.png", VintageCamera},
          {"coffee.png", Coffee},     {"tree.png", Tree},         {"mountains.png", Mountains},
          {"daisy.png", Daisy},       {"bicycle.png", Bicycle},   {"paw_print.png", PawPrint},
          {"umbrella.png", Umbrella}};
}

}  // namespace stampora::art
