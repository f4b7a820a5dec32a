// The "Cute" category: round faces and animals in one sticker style, a dark
// outline and a white rim.
#include <QRadialGradient>

#include "resources/gallery.h"
#include "resources/stamp_art.h"

namespace stampora::art {

namespace {

// The outline colour and width shared by every sticker; Smile uses 0.8 of this width.
const QColor Line(58, 40, 32);
constexpr double LineWidth = 9;

// The white halo goes on first, so Lifted works on the picture together with its rim.
QImage Sticker(const QImage& art) {
  return Lifted(WithHalo(art, Qt::white, 12));
}

QBrush Shaded(QPointF centre, double radius, const QColor& colour) {
  // The light spot sits up and to the left of the shape's centre, by 0.35 and 0.4 of the radius,
  // with a gradient radius of 1.4 radii. For radius 240 that is 84 and 96 pixels off, with a
  // gradient radius of 336.
  QRadialGradient shade(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.4);
  shade.setColorAt(0, colour.lighter(118));
  shade.setColorAt(1, colour.darker(118));
  return shade;
}

// Sets both pen and brush for whatever is drawn next; fills meant to have no outline must clear
// the pen afterwards, as the functions below do.
void Outlined(QPainter& painter, const QBrush& fill) {
  painter.setPen(QPen(Line, LineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(fill);
}

void Circle(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
  Outlined(painter, Shaded(centre, radius, colour));
  painter.drawEllipse(centre, radius, radius);
}

// A shiny black eye.
void Eye(QPainter& painter, QPointF at, double radius) {
  // The pupil is 12% taller than it is wide, and the highlight, about a third its size, sits up
  // and to the left. Eye leaves the pen cleared and the brush white, so callers must set both
  // again, as Owl and Frog do on each pass of their loops.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(30, 24, 22));
  painter.drawEllipse(at, radius, radius * 1.12);
  painter.setBrush(Qt::white);
  painter.drawEllipse(at + QPointF(-radius * 0.35, -radius * 0.4), radius * 0.34, radius * 0.34);
}

void Cheeks(QPainter& painter, QPointF centre, double apart, double below, double radius) {
  // Translucent pink ovals, 0.7 as tall as they are wide, mirrored about centre.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 120, 130, 120));
  painter.drawEllipse(centre + QPointF(-apart, below), radius, radius * 0.7);
  painter.drawEllipse(centre + QPointF(apart, below), radius, radius * 0.7);
}

void Smile(QPainter& painter, QPointF centre, double width) {
  QPainterPath smile;
  smile.moveTo(centre + QPointF(-width / 2, 0));
  // A quadratic curve dips half as far as its control point, 0.275 of the width below the ends, so
  // a 170-wide smile dips about 47 pixels. It leaves the outline pen set and no brush.
  smile.quadTo(centre + QPointF(0, width * 0.55), centre + QPointF(width / 2, 0));
  painter.setPen(QPen(Line, LineWidth * 0.8, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(smile);
}

// Two eyes, cheeks and a smile about the face's middle.
void Features(QPainter& painter, QPointF centre, double size) {
  // Only eyes and cheeks are drawn here; each face adds its own mouth. Everything scales with
  // size: at 260, eyes of radius 26 sit 93.6 either side of the point and 13 above it, and cheeks
  // sit 143 either side and 52 below.
  Eye(painter, centre + QPointF(-size * 0.36, -size * 0.05), size * 0.1);
  Eye(painter, centre + QPointF(size * 0.36, -size * 0.05), size * 0.1);
  Cheeks(painter, centre, size * 0.55, size * 0.2, size * 0.11);
}

QImage Smiley() {
  // The painter is unscoped, so end() runs before the image goes to Sticker. The features sit 30
  // above the face's centre and the smile 70 below it.
  QImage art = NewArt(600, 600);
  ArtPainter painter(&art);
  const QPointF c(300, 300);
  Circle(painter, c, 240, QColor(255, 206, 40));
  Features(painter, c - QPointF(0, 30), 260);
  Smile(painter, c + QPointF(0, 70), 170);
  painter.end();
  return Sticker(art);
}

QImage Cat() {
  QImage art = NewArt(640, 620);
  ArtPainter painter(&art);
  const QPointF c(320, 340);
  const QColor fur(250, 160, 70);
  // The ears come first so the head, drawn after them, covers their bases; the inner ears get no
  // outline.
  for (const int side : {-1, 1}) {
    QPainterPath ear;
    ear.moveTo(c + QPointF(side * 200, -90));
    ear.lineTo(c + QPointF(side * 210, -270));
    ear.lineTo(c + QPointF(side * 60, -190));
    ear.closeSubpath();
    Outlined(painter, fur);
    painter.drawPath(ear);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 190, 190));
    QPainterPath inner;
    inner.moveTo(c + QPointF(side * 180, -130));
    inner.lineTo(c + QPointF(side * 190, -235));
    inner.lineTo(c + QPointF(side * 100, -180));
    inner.closeSubpath();
    painter.drawPath(inner);
  }
  Outlined(painter, Shaded(c, 230, fur));
  painter.drawEllipse(c, 240, 210);
  Features(painter, c - QPointF(0, 20), 260);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(240, 110, 120));
  QPainterPath nose;
  nose.moveTo(c + QPointF(-22, 35));
  nose.lineTo(c + QPointF(22, 35));
  nose.lineTo(c + QPointF(0, 58));
  nose.closeSubpath();
  painter.drawPath(nose);
  // The whiskers and the mouth share this 6-pixel pen.
  painter.setPen(QPen(Line, 6, Qt::SolidLine, Qt::RoundCap));
  for (const int side : {-1, 1}) {
    painter.drawLine(c + QPointF(side * 120, 70), c + QPointF(side * 250, 50));
    painter.drawLine(c + QPointF(side * 120, 95), c + QPointF(side * 250, 110));
  }
  painter.setBrush(Qt::NoBrush);
  // Qt measures arc angles in sixteenths of a degree, counterclockwise from three o'clock. A start
  // of 180 and a span of 180 trace each circle's lower half, and the two halves side by side form
  // the mouth below the nose.
  painter.drawArc(QRectF(c.x() - 40, c.y() + 40, 40, 40), 180 * 16, 180 * 16);
  painter.drawArc(QRectF(c.x(), c.y() + 40, 40, 40), 180 * 16, 180 * 16);
  painter.end();
  return Sticker(art);
}

// A round face with round ears and a muzzle, as bears and pandas have.
void BearHead(QPainter& painter, QPointF c, const QColor& face, const QColor& ears, const QColor& muzzle) {
  // Ears, face, muzzle and nose are drawn in that order, so each covers the one before; eyes are
  // left to the caller.
  Circle(painter, c + QPointF(-185, -170), 80, ears);
  Circle(painter, c + QPointF(185, -170), 80, ears);
  Circle(painter, c, 240, face);
  Outlined(painter, muzzle);
  painter.drawEllipse(c + QPointF(0, 80), 105, 80);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(40, 28, 24));
  painter.drawEllipse(c + QPointF(0, 50), 38, 26);
  Smile(painter, c + QPointF(0, 95), 70);
}

QImage Bear() {
  QImage art = NewArt(640, 620);
  ArtPainter painter(&art);
  const QPointF c(320, 350);
  BearHead(painter, c, QColor(176, 112, 64), QColor(150, 92, 50), QColor(236, 200, 160));
  Features(painter, c - QPointF(0, 60), 240);
  painter.end();
  return Sticker(art);
}

QImage Panda() {
  QImage art = NewArt(640, 620);
  ArtPainter painter(&art);
  const QPointF c(320, 350);
  BearHead(painter, c, QColor(250, 250, 250), QColor(40, 40, 44), QColor(255, 255, 255));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(40, 40, 44));
  // Each patch is rotated about its own centre inside save and restore. The brush is reset to the
  // patch colour at the end of each pass because the eyes change it.
  for (const int side : {-1, 1}) {
    painter.save();
    painter.translate(c + QPointF(side * 90, -50));
    painter.rotate(side * -30);
    painter.drawEllipse(QPointF(0, 0), 52, 70);
    painter.restore();
    painter.setBrush(Qt::white);
    painter.drawEllipse(c + QPointF(side * 86, -56), 18, 20);
    painter.setBrush(QColor(20, 20, 22));
    painter.drawEllipse(c + QPointF(side * 86, -52), 11, 12);
    painter.setBrush(QColor(40, 40, 44));
  }
  Cheeks(painter, c, 150, 50, 28);
  painter.end();
  return Sticker(art);
}

QImage Chick() {
  QImage art = NewArt(600, 640);
  ArtPainter painter(&art);
  const QPointF c(300, 340);
  const QColor yellow(255, 214, 60);
  // The order matters. The body comes first, then wings reaching past it, then a smaller circle
  // that hides the wings' inner parts and outlines the head, then the tuft, the face and the beak.
  Circle(painter, c, 240, yellow);
  Outlined(painter, yellow.darker(110));
  for (const int side : {-1, 1}) painter.drawEllipse(c + QPointF(side * 215, 60), 55, 90);
  Outlined(painter, yellow);
  painter.drawEllipse(c, 200, 200);
  painter.setPen(QPen(Line, LineWidth, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(c + QPointF(0, -240), c + QPointF(-20, -290));
  painter.drawLine(c + QPointF(0, -240), c + QPointF(25, -285));
  Features(painter, c - QPointF(0, 40), 240);
  QPainterPath beak;
  beak.moveTo(c + QPointF(-45, 10));
  beak.lineTo(c + QPointF(45, 10));
  beak.lineTo(c + QPointF(0, 65));
  beak.closeSubpath();
  Outlined(painter, QColor(250, 140, 30));
  painter.drawPath(beak);
  painter.end();
  return Sticker(art);
}

QImage Pig() {
  QImage art = NewArt(640, 600);
  ArtPainter painter(&art);
  const QPointF c(320, 330);
  const QColor pink(250, 170, 180);
  // The ears are closed quadratic curves drawn before the face; the snout and nostrils come after
  // the features.
  for (const int side : {-1, 1}) {
    QPainterPath ear;
    ear.moveTo(c + QPointF(side * 120, -180));
    ear.quadTo(c + QPointF(side * 250, -290), c + QPointF(side * 240, -120));
    ear.closeSubpath();
    Outlined(painter, pink.darker(110));
    painter.drawPath(ear);
  }
  Circle(painter, c, 240, pink);
  Features(painter, c - QPointF(0, 60), 240);
  Outlined(painter, QColor(244, 130, 150));
  painter.drawEllipse(c + QPointF(0, 60), 90, 62);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(150, 60, 80));
  painter.drawEllipse(c + QPointF(-30, 60), 14, 22);
  painter.drawEllipse(c + QPointF(30, 60), 14, 22);
  painter.end();
  return Sticker(art);
}

QImage Owl() {
  QImage art = NewArt(600, 680);
  ArtPainter painter(&art);
  const QPointF c(300, 370);
  const QColor feathers(130, 90, 160);
  // The path runs from the left ear tuft across a dipped brow to the right tuft, then round the
  // belly and back to its start.
  QPainterPath body;
  body.moveTo(c + QPointF(-200, -230));
  body.lineTo(c + QPointF(-110, -170));
  body.quadTo(c + QPointF(0, -200), c + QPointF(110, -170));
  body.lineTo(c + QPointF(200, -230));
  body.quadTo(c + QPointF(260, 40), c + QPointF(190, 180));
  body.quadTo(c + QPointF(0, 290), c + QPointF(-190, 180));
  body.quadTo(c + QPointF(-260, 40), c + QPointF(-200, -230));
  Outlined(painter, Shaded(c, 250, feathers));
  painter.drawPath(body);
  Outlined(painter, QColor(230, 210, 240));
  painter.drawEllipse(c + QPointF(0, 130), 120, 110);
  for (const int side : {-1, 1}) {
    Outlined(painter, Qt::white);
    painter.drawEllipse(c + QPointF(side * 95, -60), 82, 82);
    Eye(painter, c + QPointF(side * 95, -55), 40);
  }
  QPainterPath beak;
  beak.moveTo(c + QPointF(-26, -10));
  beak.lineTo(c + QPointF(26, -10));
  beak.lineTo(c + QPointF(0, 40));
  beak.closeSubpath();
  Outlined(painter, QColor(250, 170, 40));
  painter.drawPath(beak);
  painter.end();
  return Sticker(art);
}

QImage Bunny() {
  QImage art = NewArt(600, 760);
  ArtPainter painter(&art);
  const QPointF c(300, 500);
  const QColor fur(245, 245, 248);
  // The ears hang from points 250 above the face, tilted 10 degrees outward, and are drawn first;
  // the tall canvas leaves room for them.
  for (const int side : {-1, 1}) {
    painter.save();
    painter.translate(c + QPointF(side * 95, -250));
    painter.rotate(side * 10);
    Outlined(painter, fur);
    painter.drawEllipse(QPointF(0, -40), 62, 175);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 180, 190));
    painter.drawEllipse(QPointF(0, -30), 30, 130);
    painter.restore();
  }
  Circle(painter, c, 220, fur);
  Features(painter, c - QPointF(0, 30), 230);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(240, 120, 140));
  painter.drawEllipse(c + QPointF(0, 35), 22, 16);
  Smile(painter, c + QPointF(0, 60), 60);
  painter.end();
  return Sticker(art);
}

QImage Frog() {
  QImage art = NewArt(660, 600);
  ArtPainter painter(&art);
  const QPointF c(330, 360);
  const QColor green(110, 200, 80);
  // The eye bumps are drawn before the head so it covers their lower parts; the whites and eyes
  // are then drawn on top.
  for (const int side : {-1, 1}) Circle(painter, c + QPointF(side * 135, -170), 95, green);
  Outlined(painter, Shaded(c, 260, green));
  painter.drawEllipse(c, 270, 190);
  for (const int side : {-1, 1}) {
    Outlined(painter, Qt::white);
    painter.drawEllipse(c + QPointF(side * 135, -175), 62, 62);
    Eye(painter, c + QPointF(side * 135, -170), 32);
  }
  Cheeks(painter, c, 170, 30, 36);
  QPainterPath mouth;
  mouth.moveTo(c + QPointF(-150, 20));
  mouth.quadTo(c + QPointF(0, 140), c + QPointF(150, 20));
  painter.setPen(QPen(Line, LineWidth, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(mouth);
  painter.end();
  return Sticker(art);
}

QImage Puppy() {
  QImage art = NewArt(700, 620);
  ArtPainter painter(&art);
  const QPointF c(350, 330);
  const QColor fur(236, 210, 170), ears(140, 90, 60);
  // The floppy ears are drawn first, tilted 18 degrees, and the muzzle patch has no outline. Smile
  // leaves the pen set, so it is cleared again before the tongue.
  for (const int side : {-1, 1}) {
    painter.save();
    painter.translate(c + QPointF(side * 215, -40));
    painter.rotate(side * -18);
    Outlined(painter, ears);
    painter.drawEllipse(QPointF(0, 40), 70, 150);
    painter.restore();
  }
  Circle(painter, c, 225, fur);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 200));
  painter.drawEllipse(c + QPointF(0, 80), 110, 90);
  Features(painter, c - QPointF(0, 40), 230);
  painter.setBrush(QColor(40, 28, 24));
  painter.drawEllipse(c + QPointF(0, 45), 36, 26);
  Smile(painter, c + QPointF(0, 85), 80);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(240, 100, 110));
  painter.drawEllipse(c + QPointF(0, 120), 20, 24);
  painter.end();
  return Sticker(art);
}

}  // namespace

// Pairs each file name with the function that draws it.
std::vector<Drawing> CutePictures() {
  return {{"smiley.png", Smiley}, {"cat.png", Cat},     {"bear.png", Bear},   {"panda.png", Panda},
          {"chick.png", Chick},   {"pig.png", Pig},     {"owl.png", Owl},     {"bunny.png", Bunny},
          {"frog.png", Frog},     {"puppy.png", Puppy}};
}

}  // namespace stampora::art
