// The "Love" category: hearts, rings, roses and a wedding line.
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

#include "resources/gallery.h"
#include "resources/stamp_art.h"

namespace stampora::art {

namespace {

const QColor Rose(214, 36, 72);
const QColor Pink(246, 120, 160);
// Gold is the second stop of each ring's gradient.
const QColor Gold(226, 176, 64);

// A heart with a soft light from the top left and a glint.
void GlossyHeart(QPainter& painter, const QRectF& box, const QColor& base) {
  const QPainterPath heart = HeartPath(box);
  // The light centre sits at 32 percent across and 28 percent down the box, with a radius of 0.9
  // of its width.
  QRadialGradient light(box.left() + box.width() * 0.32, box.top() + box.height() * 0.28, box.width() * 0.9);
  light.setColorAt(0, base.lighter(150));
  light.setColorAt(0.45, base);
  light.setColorAt(1, base.darker(170));
  // The outline widens with the heart but never drops below 2: a 480-wide box gives about 5.3, a
  // 70-wide box gives 2.
  painter.setPen(QPen(base.darker(190), std::max(2.0, box.width() / 90)));
  painter.setBrush(light);
  painter.drawPath(heart);
  // save and restore undo the clip and transform, but the pen and brush set above stay in force
  // for the caller.
  painter.save();
  painter.setClipPath(heart);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 110));
  painter.translate(box.left() + box.width() * 0.27, box.top() + box.height() * 0.24);
  // The glint is placed at 27 and 24 percent of the box and tilted -35 degrees; the clip keeps it
  // inside the heart.
  painter.rotate(-35);
  painter.drawEllipse(QPointF(0, 0), box.width() * 0.13, box.height() * 0.07);
  painter.restore();
}

QImage Heart() {
  QImage art = NewArt(560, 520);
  ArtPainter painter(&art);
  GlossyHeart(painter, QRectF(40, 40, 480, 440), Rose);
  painter.end();
  return Lifted(art);
}

QImage TwoHearts() {
  QImage art = NewArt(700, 560);
  ArtPainter painter(&art);
  // Each heart box is given around the origin, so translate and rotate alone decide where it sits
  // and how far it leans.
  painter.translate(250, 260);
  painter.rotate(-14);
  GlossyHeart(painter, QRectF(-200, -190, 390, 360), Pink);
  // Resetting the transform makes the second placement absolute rather than relative to the first;
  // the rose heart is drawn last and overlaps the pink one.
  painter.resetTransform();
  painter.translate(440, 300);
  painter.rotate(12);
  GlossyHeart(painter, QRectF(-190, -180, 380, 350), Rose);
  painter.end();
  return Lifted(art);
}

// One ring seen from above at an angle: a thick ellipse in gold.
void Ring(QPainter& painter, QPointF centre, double radius, double tilt) {
  QLinearGradient gold(centre - QPointF(radius, radius), centre + QPointF(radius, radius));
  gold.setColorAt(0, QColor(255, 236, 160));
  gold.setColorAt(0.35, Gold);
  gold.setColorAt(0.7, QColor(150, 104, 24));
  gold.setColorAt(1, QColor(250, 220, 130));
  painter.save();
  painter.translate(centre);
  painter.rotate(tilt);
  painter.setBrush(Qt::NoBrush);
  // The same ellipse is stroked twice: first a dark band 0.24 of the radius wide, then a gold one
  // 0.19 wide, leaving a dark edge on both sides (about 4 pixels at radius 170).
  painter.setPen(QPen(QColor(120, 80, 16), radius * 0.24));
  // The ellipse is 0.82 as tall as it is wide, which gives the angled look.
  painter.drawEllipse(QPointF(0, 0), radius, radius * 0.82);
  painter.setPen(QPen(QBrush(gold), radius * 0.19));
  painter.drawEllipse(QPointF(0, 0), radius, radius * 0.82);
  painter.setPen(QPen(QColor(255, 250, 220, 160), radius * 0.035));
  // The shine covers 100 to 170 degrees, the upper left of the ring in its own turned frame.
  painter.drawArc(QRectF(-radius * 0.96, -radius * 0.8, radius * 1.92, radius * 1.6), 100 * 16, 70 * 16);
  painter.restore();
}

QImage WeddingRings() {
  QImage art = NewArt(720, 560);
  ArtPainter painter(&art);
  Ring(painter, QPointF(270, 320), 170, -20);
  Ring(painter, QPointF(450, 270), 160, 18);
  // The diamond on the second ring.
  QPainterPath stone;
  // The stone is centred on x 450, the second ring's centre; its lower point at 150 is close to
  // that ring's top, about 270 − 0.82 × 160 ≈ 139 before the tilt.
  stone.moveTo(450, 72);
  stone.lineTo(490, 100);
  stone.lineTo(450, 150);
  stone.lineTo(410, 100);
  stone.closeSubpath();
  QLinearGradient ice(QPointF(410, 72), QPointF(490, 150));
  ice.setColorAt(0, QColor(255, 255, 255));
  ice.setColorAt(0.5, QColor(170, 220, 250));
  ice.setColorAt(1, QColor(120, 170, 220));
  painter.setPen(QPen(QColor(80, 110, 150), 3));
  painter.setBrush(ice);
  painter.drawPath(stone);
  // The line across the widest points marks the stone's facet edge.
  painter.drawLine(QPointF(410, 100), QPointF(490, 100));
  painter.end();
  return Lifted(art);
}

QImage LoveInHeart() {
  QImage art = NewArt(560, 520);
  ArtPainter painter(&art);
  const QPainterPath heart = HeartPath(QRectF(40, 40, 480, 440));
  // The heart is outlined with a 26-wide stroke and filled with translucent white, then the word
  // is filled solid in the same red.
  painter.setPen(QPen(Rose, 26, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(QColor(255, 255, 255, 150));
  painter.drawPath(heart);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Rose);
  painter.drawPath(FittedTextPath("LOVE", Font(Serif, 150, true), QRectF(130, 170, 300, 130)));
  painter.end();
  return Lifted(art);
}

QImage JustMarried() {
  QImage art = NewArt(980, 440);
  ArtPainter painter(&art);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(150, 24, 60));
  painter.drawPath(FittedTextPath("Just", Font(Serif, 170, false, true), QRectF(60, 40, 400, 170)));
  // The "Married" box starts 140 to the right of "Just", so the two lines are staggered.
  painter.drawPath(FittedTextPath("Married", Font(Serif, 170, false, true), QRectF(200, 190, 700, 190)));
  GlossyHeart(painter, QRectF(520, 70, 110, 100), Rose);
  GlossyHeart(painter, QRectF(640, 110, 70, 64), Pink);
  painter.setPen(QPen(QColor(150, 24, 60), 6, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(120, 395), QPointF(860, 395));
  painter.end();
  // The only drawing in this file that ends through WithHalo and ForGallery rather than Lifted.
  return ForGallery(WithHalo(art, QColor(255, 255, 255, 230), 7));
}

QImage HeartWithArrow() {
  QImage art = NewArt(700, 560);
  ArtPainter painter(&art);
  const QColor wood(120, 76, 36);
  painter.setPen(QPen(wood, 14, Qt::SolidLine, Qt::RoundCap));
  // The tail of the shaft is painted before the heart and the tip end after it, so the heart hides
  // the middle and the arrow seems to pass through.
  painter.drawLine(QPointF(70, 430), QPointF(230, 330));  // the shaft behind the heart
  GlossyHeart(painter, QRectF(150, 60, 400, 370), Rose);
  // The pen is set again because GlossyHeart leaves its own outline pen behind.
  painter.setPen(QPen(wood, 14, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(470, 160), QPointF(610, 74));
  QPainterPath head;
  head.moveTo(650, 50);
  head.lineTo(585, 64);
  head.lineTo(622, 112);
  head.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(160, 164, 172));
  painter.drawPath(head);
  painter.setBrush(QColor(250, 250, 250));
  for (int i = 0; i < 3; ++i) {
    QPainterPath feather;
    // Each feather root steps 22 right and 14 up along the tail.
    const QPointF root(70 + i * 22, 430 - i * 14);
    feather.moveTo(root);
    feather.lineTo(root + QPointF(-40, -20));
    feather.lineTo(root + QPointF(-26, 10));
    feather.closeSubpath();
    painter.drawPath(feather);
  }
  painter.end();
  return Lifted(art);
}

QImage RoseBloom() {
  QImage art = NewArt(520, 720);
  ArtPainter painter(&art);
  const QPointF bloom(260, 230);
  // The stem and two leaves first, under the flower.
  painter.setPen(QPen(QColor(46, 110, 52), 16, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  QPainterPath stem;
  stem.moveTo(bloom + QPointF(0, 120));
  stem.cubicTo(QPointF(240, 470), QPointF(300, 560), QPointF(250, 690));
  painter.drawPath(stem);
  painter.setPen(QPen(QColor(30, 84, 40), 3));
  for (const int side : {-1, 1}) {
    QPainterPath leaf;
    const QPointF root(262, 500 + side * 40);
    leaf.moveTo(root);
    // Side -1 roots the leaf at y 460 pointing left, and side +1 roots it at y 540 pointing right,
    // so the leaves are staggered.
    leaf.cubicTo(root + QPointF(side * 60, -70), root + QPointF(side * 140, -50), root + QPointF(side * 160, -10));
    leaf.cubicTo(root + QPointF(side * 120, 30), root + QPointF(side * 50, 30), root);
    QLinearGradient green(root, root + QPointF(side * 160, -10));
    green.setColorAt(0, QColor(40, 120, 50));
    green.setColorAt(1, QColor(110, 180, 80));
    painter.setBrush(green);
    painter.drawPath(leaf);
  }
  // Petals from the outside in, each ring smaller and turned.
  for (int ring = 0; ring < 5; ++ring) {
    // The ring radii are 175, 142, 109, 76 and 43; outer rings are drawn first so the smaller ones
    // lie on top.
    const double radius = 175 - ring * 33;
    const int petals = 5;
    for (int i = 0; i < petals; ++i) {
      // The five petals are 72 degrees apart, and each ring is turned a further 37 degrees so its
      // petals fall between the ones below.
      const double a = (360.0 * i / petals + ring * 37) * std::numbers::pi / 180;
      // Using sine for x and negative cosine for y puts angle 0 straight up; ring 0, petal 0 sits
      // about 73 above the bloom centre.
      const QPointF at = bloom + QPointF(std::sin(a), -std::cos(a)) * radius * 0.42;
      QRadialGradient petal(at, radius * 0.75);
      // Inner rings get a larger lighter() and a smaller darker() factor, so the centre reads
      // brightest.
      petal.setColorAt(0, Rose.lighter(110 + ring * 8));
      petal.setColorAt(1, Rose.darker(150 - ring * 6));
      painter.setPen(QPen(Rose.darker(200), 2));
      painter.setBrush(petal);
      painter.drawEllipse(at, radius * 0.62, radius * 0.55);
    }
  }
  painter.end();
  return Lifted(art);
}

QImage HeartBalloons() {
  QImage art = NewArt(600, 760);
  ArtPainter painter(&art);
  const QPointF knot(300, 700);
  const struct {
    QRectF Box;
    QColor Colour;
  } balloons[] = {{QRectF(60, 140, 230, 210), Pink}, {QRectF(320, 110, 230, 210), QColor(236, 60, 90)},
                  {QRectF(180, 20, 250, 230), Rose}};
  painter.setPen(QPen(QColor(90, 90, 100), 3));
  for (const auto& balloon : balloons) {
    const QPointF tip(balloon.Box.center().x(), balloon.Box.bottom());
    QPainterPath string;
    string.moveTo(tip);
    // Every string runs from the bottom middle of its box to the shared knot at (300, 700).
    string.cubicTo(tip + QPointF(20, 120), knot + QPointF(-20, -160), knot);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(string);
  }
  // The hearts are drawn after all the strings, so they cover the string tops; the last and
  // highest one lies over the other two.
  for (const auto& balloon : balloons) GlossyHeart(painter, balloon.Box, balloon.Colour);
  painter.end();
  return Lifted(art);
}

QImage ForeverBanner() {
  QImage art = NewArt(900, 520);
  ArtPainter painter(&art);
  const QColor ribbon(196, 40, 72);
  for (const int side : {-1, 1}) {
    QPainterPath end;
    // The tails sit at x 120 and 780, reaching 110 outward with a notch 30 deep; they are drawn
    // first so the band covers their inner ends.
    const double x = 450 + side * 330;
    end.moveTo(x, 300);
    end.lineTo(x + side * 110, 300);
    end.lineTo(x + side * 80, 355);
    end.lineTo(x + side * 110, 410);
    end.lineTo(x, 410);
    end.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(ribbon.darker(140));
    painter.drawPath(end);
  }
  QPainterPath band;
  band.moveTo(110, 280);
  // The top edge bows up toward a control point at y 220 and the bottom edge toward 330, so the
  // band arches while staying about 110 tall.
  band.quadTo(450, 220, 790, 280);
  band.lineTo(790, 390);
  band.quadTo(450, 330, 110, 390);
  band.closeSubpath();
  painter.setBrush(VerticalGradient(QRectF(0, 230, 1, 160), ribbon.lighter(125), ribbon));
  painter.setPen(QPen(ribbon.darker(160), 3));
  painter.drawPath(band);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawPath(FittedTextPath("Forever", Font(Serif, 110, true, true), QRectF(200, 262, 500, 96)));
  GlossyHeart(painter, QRectF(370, 40, 160, 150), Rose);
  painter.end();
  return Lifted(art);
}

QImage LoveLetter() {
  QImage art = NewArt(720, 540);
  ArtPainter painter(&art);
  const QRectF body(60, 100, 600, 380);
  painter.setPen(QPen(QColor(170, 150, 130), 4));
  painter.setBrush(VerticalGradient(body, QColor(255, 250, 240), QColor(238, 226, 208)));
  painter.drawRect(body);
  QPainterPath flap;
  flap.moveTo(body.topLeft());
  // The flap comes to a point at (360, 330), and the heart below covers that point.
  flap.lineTo(body.center().x(), body.top() + 230);
  flap.lineTo(body.topRight());
  painter.setBrush(QColor(246, 238, 222));
  painter.drawPath(flap);
  painter.setBrush(Qt::NoBrush);
  // The lower folds run from the bottom corners to 60 either side of the centre, just below the
  // flap's point.
  painter.drawLine(body.bottomLeft(), QPointF(body.center().x() - 60, body.top() + 240));
  painter.drawLine(body.bottomRight(), QPointF(body.center().x() + 60, body.top() + 240));
  GlossyHeart(painter, QRectF(body.center().x() - 70, body.top() + 170, 140, 128), Rose);
  painter.end();
  return Lifted(art);
}

}  // namespace

std::vector<Drawing> LovePictures() {
  // The same file name, camera.png, also appears in the Life list.
  return {{"heart.png", Heart},
          {"two_hearts.png", TwoHearts},
          {"wedding_rings.png", WeddingRings},
          {"love_heart.png", LoveInHeart},
          {"just_married.png", JustMarried},
          {"heart_and_arrow.png", HeartWithArrow},
          {"rose.png", RoseBloom},
          {"heart_balloons.png", HeartBalloons},
          {"forever_banner.png", ForeverBanner},
          {"love_letter.png", LoveLetter}};
}

}  // namespace stampora::art
