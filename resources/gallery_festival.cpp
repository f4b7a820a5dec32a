// The "Festival" category: stars, snowflakes, lanterns and the things of
// holidays.
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

#include "resources/gallery.h"
#include "resources/stamp_art.h"
#include "resources/symbol_paths.h"

namespace stampora::art {

namespace {

// Draws the holiday pictures of the festival category and lists them under their file names. Each
// picture paints on a fresh NewArt canvas, ends its painter and returns the image through Lifted,
// except Fireworks, which goes through WithHalo and ForGallery. BevelledStar is shared by the gold
// star, the top of the tree and the moon picture, and Balloon draws each of the three party
// balloons. The tree's baubles take their places from a Random built from the constant 31.
const QColor Gold(240, 184, 40);
const QColor Festive(200, 30, 40);

// A five-pointed star cut into facets, light on the left of each point.
void BevelledStar(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
  // The valleys sit at 0.42 of the radius, which is 105 for the 250 gold star.
  const double inner = radius * 0.42;
  painter.setPen(Qt::NoPen);
  // Each point is made of two triangles from the centre. Centre, the valley 36 degrees before, and
  // the tip is painted lighter; centre, the tip, and the valley 36 degrees after is painted
  // darker.
  for (int i = 0; i < 5; ++i) {
    const QPointF tip = Polar(centre, radius, 72.0 * i);
    const QPointF left = Polar(centre, inner, 72.0 * i - 36);
    const QPointF right = Polar(centre, inner, 72.0 * i + 36);
    QPainterPath light, dark;
    light.moveTo(centre);
    light.lineTo(left);
    light.lineTo(tip);
    light.closeSubpath();
    dark.moveTo(centre);
    dark.lineTo(tip);
    dark.lineTo(right);
    dark.closeSubpath();
    painter.setBrush(colour.lighter(135));
    painter.drawPath(light);
    painter.setBrush(colour.darker(125));
    painter.drawPath(dark);
  }
  painter.setBrush(Qt::NoBrush);
  // The outline width scales with size: 250 / 45 gives about 5.6, and the tree's 70 gives about
  // 1.6.
  painter.setPen(QPen(colour.darker(180), radius / 45, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(StarPath(centre, radius, inner));
}

QImage GoldStar() {
  QImage art = NewArt(560, 560);
  ArtPainter painter(&art);
  BevelledStar(painter, QPointF(280, 295), 250, Gold);
  painter.end();
  return Lifted(art);
}

QImage Snowflake() {
  QImage art = NewArt(560, 560);
  ArtPainter painter(&art);
  const QPainterPath flake = SnowflakePath(QPointF(280, 280), 240, 26);
  painter.setPen(QPen(QColor(40, 96, 160), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The ice gradient is centred on the flake and reaches 20 past its 240 radius.
  QRadialGradient ice(QPointF(280, 280), 260);
  ice.setColorAt(0, QColor(255, 255, 255));
  ice.setColorAt(1, QColor(190, 226, 252));
  painter.setBrush(ice);
  painter.drawPath(flake);
  painter.end();
  return Lifted(art);
}

QImage RedLantern() {
  QImage art = NewArt(480, 760);
  ArtPainter painter(&art);
  const QRectF body(50, 140, 380, 400);
  painter.setPen(QPen(QColor(120, 90, 40), 6));
  // The hanging cord ends at 110, under the top cap drawn later at 105.
  painter.drawLine(QPointF(240, 20), QPointF(240, 110));
  QRadialGradient glow(QPointF(200, 300), 300);
  glow.setColorAt(0, QColor(255, 120, 80));
  glow.setColorAt(0.5, Festive);
  glow.setColorAt(1, QColor(110, 10, 16));
  painter.setPen(QPen(QColor(100, 8, 12), 4));
  painter.setBrush(glow);
  painter.drawEllipse(body);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(130, 20, 24), 4));
  // Each rib's half-width is 380 * |f - 0.5|: 114 for 0.2 and 0.8, and 0 for 0.5. There the +1
  // keeps the middle rib a thin upright ellipse rather than one of zero width.
  for (const double f : {0.2, 0.5, 0.8}) {
    const double half = body.width() * std::abs(f - 0.5);
    painter.drawEllipse(QRectF(body.center().x() - half, body.top(), 2 * half + 1, body.height()));
  }
  const QBrush gold = VerticalGradient(QRectF(0, 0, 1, 40), QColor(255, 220, 110), QColor(190, 130, 30));
  // Caps at the top and bottom of the body, centred across it from 150 to 330.
  for (const double y : {105.0, 525.0}) {
    painter.setPen(QPen(QColor(120, 80, 20), 3));
    painter.setBrush(gold);
    painter.drawRoundedRect(QRectF(150, y, 180, 42), 8, 8);
  }
  painter.setPen(QPen(QColor(210, 40, 44), 7, Qt::SolidLine, Qt::RoundCap));
  // Seven tassel threads, 8 apart at the top (215 to 263), fan out to 11 apart at the bottom (205
  // to 271).
  for (int i = 0; i < 7; ++i) painter.drawLine(QPointF(215 + i * 8, 570), QPointF(205 + i * 11, 730));
  painter.end();
  return Lifted(art);
}

QImage ChristmasTree() {
  QImage art = NewArt(560, 720);
  ArtPainter painter(&art);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(110, 70, 36));
  // The trunk is painted first, so the lowest tier covers its top.
  painter.drawRect(QRectF(245, 590, 70, 90));
  for (int tier = 0; tier < 4; ++tier) {
    // Each tier starts 115 lower and 55 wider on each side than the one above. The fourth starts
    // at 435 with half-width 275, reaching x 5 to 555 on the 560 canvas. Each tier is 200 tall, so
    // it overlaps the next, and later tiers paint over earlier ones.
    const double top = 90 + tier * 115, half = 110 + tier * 55;
    QPainterPath layer;
    layer.moveTo(280, top);
    // The curved sides run from the tip to corners 200 down. The bottom edge's control point at
    // 180 makes that edge bow upward between the corners.
    layer.quadTo(280 + half * 0.6, top + 120, 280 + half, top + 200);
    layer.quadTo(280, top + 180, 280 - half, top + 200);
    layer.quadTo(280 - half * 0.6, top + 120, 280, top);
    painter.setBrush(VerticalGradient(QRectF(0, top, 1, 200), QColor(70, 160, 80), QColor(22, 90, 44)));
    painter.drawPath(layer);
  }
  Random random(31);
  const QColor baubles[] = {Festive, QColor(250, 200, 40), QColor(60, 120, 220), QColor(240, 240, 250)};
  for (int i = 0; i < 14; ++i) {
    // A bauble's sideways reach grows the lower it sits on the tree: at y 400 the spread is 154,
    // and x falls within 280 ± 123.
    const double y = random.Uniform(200, 590);
    const double spread = (y - 120) * 0.55;
    const QPointF at(280 + random.Uniform(-spread, spread) * 0.8, y);
    QRadialGradient shine(at - QPointF(5, 5), 18);
    // The bauble colours cycle through the four in order.
    const QColor colour = baubles[i % 4];
    shine.setColorAt(0, colour.lighter(160));
    shine.setColorAt(1, colour);
    painter.setBrush(shine);
    painter.drawEllipse(at, 14, 14);
  }
  // The star goes last so it sits over the top tier, whose tip is at 90.
  BevelledStar(painter, QPointF(280, 86), 70, Gold);
  painter.end();
  return Lifted(art);
}

QImage Fireworks() {
  QImage art = NewArt(720, 640);
  ArtPainter painter(&art);
  const struct {
    QPointF Centre;
    double Radius;
    QColor Colour;
    int Rays;
  } bursts[] = {{{260, 260}, 210, QColor(255, 90, 120), 24},
                {{520, 200}, 150, QColor(255, 210, 60), 18},
                {{500, 460}, 130, QColor(80, 190, 255), 16}};
  for (const auto& burst : bursts) {
    for (int i = 0; i < burst.Rays; ++i) {
      // The rays are evenly spaced; the first burst's 24 rays are 15 degrees apart.
      const double angle = 360.0 * i / burst.Rays;
      const QPointF from = Polar(burst.Centre, burst.Radius * 0.25, angle);
      const QPointF to = Polar(burst.Centre, burst.Radius, angle);
      // Each ray starts at a quarter of the radius and fades from alpha 40 there to full colour at
      // its outer end. A spark sits 16 beyond the end.
      QLinearGradient fade(from, to);
      fade.setColorAt(0, QColor(burst.Colour.red(), burst.Colour.green(), burst.Colour.blue(), 40));
      fade.setColorAt(1, burst.Colour);
      painter.setPen(QPen(QBrush(fade), 9, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(from, to);
      painter.setPen(Qt::NoPen);
      painter.setBrush(burst.Colour.lighter(140));
      painter.drawEllipse(Polar(burst.Centre, burst.Radius + 16, angle), 7, 7);
    }
  }
  painter.end();
  return ForGallery(WithHalo(art, QColor(30, 30, 60, 150), 4));
}

QImage GiftBox() {
  QImage art = NewArt(600, 640);
  ArtPainter painter(&art);
  const QColor box(40, 130, 200), ribbon(230, 50, 70);
  painter.setPen(QPen(box.darker(160), 4));
  // The body is drawn before the lid, which is 30 wider on each side and overlaps the body's top
  // by 10.
  painter.setBrush(VerticalGradient(QRectF(0, 300, 1, 300), box.lighter(115), box.darker(120)));
  painter.drawRect(QRectF(90, 300, 420, 300));
  painter.setBrush(VerticalGradient(QRectF(0, 220, 1, 90), box.lighter(135), box));
  painter.drawRect(QRectF(60, 220, 480, 90));
  painter.setPen(Qt::NoPen);
  painter.setBrush(ribbon);
  // The vertical ribbon runs over both lid and body; the darker band crosses only the lid.
  painter.drawRect(QRectF(270, 220, 60, 380));
  painter.setBrush(ribbon.darker(115));
  painter.drawRect(QRectF(60, 245, 480, 40));
  // Two loops, mirrored by side, each start and end at (300, 215) just above the lid.
  for (const int side : {-1, 1}) {
    QPainterPath loop;
    loop.moveTo(300, 215);
    loop.cubicTo(300 + side * 40, 100, 300 + side * 200, 90, 300 + side * 170, 190);
    loop.cubicTo(300 + side * 150, 240, 300 + side * 60, 225, 300, 215);
    painter.setPen(QPen(ribbon.darker(150), 4));
    painter.setBrush(ribbon);
    painter.drawPath(loop);
  }
  painter.setBrush(ribbon.darker(120));
  // The knot keeps the loops' dark pen and covers the point where the loops meet.
  painter.drawEllipse(QPointF(300, 212), 30, 24);
  painter.end();
  return Lifted(art);
}

// A round balloon with a knot and a curling string.
void Balloon(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
  // The string starts 1.2 radii below the centre, the balloon's lowest point. It is drawn first so
  // the balloon and then the knot cover its top.
  QPainterPath string;
  string.moveTo(centre + QPointF(0, radius * 1.2));
  string.cubicTo(centre + QPointF(30, radius * 1.7), centre + QPointF(-30, radius * 2.2),
                 centre + QPointF(10, radius * 2.8));
  painter.setPen(QPen(QColor(90, 90, 100), 3));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(string);
  // The highlight's centre sits up and to the left of the middle.
  QRadialGradient shine(centre - QPointF(radius * 0.35, radius * 0.45), radius * 1.3);
  shine.setColorAt(0, colour.lighter(170));
  shine.setColorAt(0.4, colour);
  shine.setColorAt(1, colour.darker(150));
  painter.setPen(QPen(colour.darker(170), 3));
  painter.setBrush(shine);
  // The body is 2 radii wide and 2.35 radii tall, running from 1.15 above the centre to 1.2 below.
  painter.drawEllipse(QRectF(centre.x() - radius, centre.y() - radius * 1.15, 2 * radius, 2.35 * radius));
  QPainterPath knot;
  knot.moveTo(centre + QPointF(0, radius * 1.18));
  knot.lineTo(centre + QPointF(-12, radius * 1.32));
  knot.lineTo(centre + QPointF(12, radius * 1.32));
  knot.closeSubpath();
  painter.setBrush(colour.darker(130));
  painter.drawPath(knot);
}

QImage PartyBalloons() {
  QImage art = NewArt(640, 760);
  ArtPainter painter(&art);
  // Balloons are drawn in order, so the yellow one, drawn last, sits in front of the other two.
  Balloon(painter, QPointF(200, 250), 120, QColor(240, 70, 80));
  Balloon(painter, QPointF(440, 230), 115, QColor(60, 140, 230));
  Balloon(painter, QPointF(320, 170), 125, QColor(250, 190, 40));
  painter.end();
  return Lifted(art);
}

QImage MoonAndStar() {
  QImage art = NewArt(600, 600);
  ArtPainter painter(&art);
  QPainterPath moon;
  moon.addEllipse(QPointF(270, 300), 230, 230);
  QPainterPath bite;
  // The bite disc is shifted right and up from the moon; subtracting it leaves a crescent that
  // opens to the upper right.
  bite.addEllipse(QPointF(370, 240), 200, 200);
  QRadialGradient glow(QPointF(180, 300), 300);
  glow.setColorAt(0, QColor(255, 236, 150));
  glow.setColorAt(1, QColor(220, 160, 30));
  painter.setPen(QPen(QColor(150, 100, 10), 5));
  painter.setBrush(glow);
  painter.drawPath(moon.subtracted(bite));
  // The star is drawn after the crescent, into its hollow.
  BevelledStar(painter, QPointF(440, 340), 80, Gold);
  painter.end();
  return Lifted(art);
}

QImage Candle() {
  QImage art = NewArt(420, 760);
  ArtPainter painter(&art);
  // The halo fades to alpha 0 at its 170 radius, which is exactly the circle it fills, so it shows
  // no edge.
  QRadialGradient halo(QPointF(210, 170), 170);
  halo.setColorAt(0, QColor(255, 220, 120, 200));
  halo.setColorAt(1, QColor(255, 200, 80, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(halo);
  painter.drawEllipse(QPointF(210, 170), 170, 170);
  // A horizontal gradient across the candle's width, 120 to 300, lightest in the middle.
  QLinearGradient wax(QPointF(120, 0), QPointF(300, 0));
  wax.setColorAt(0, QColor(250, 240, 226));
  wax.setColorAt(0.5, QColor(255, 252, 246));
  wax.setColorAt(1, QColor(214, 196, 176));
  painter.setPen(QPen(QColor(170, 150, 130), 4));
  painter.setBrush(wax);
  painter.drawRoundedRect(QRectF(120, 270, 180, 440), 16, 16);
  painter.setPen(QPen(QColor(40, 40, 40), 6, Qt::SolidLine, Qt::RoundCap));
  // The wick runs from the candle's top at 270 up to 240. The flame's base at 245 overlaps the
  // wick's top by 5 and is drawn over it.
  painter.drawLine(QPointF(210, 270), QPointF(210, 240));
  QPainterPath flame;
  // Two cubics, from the tip at 80 down to the base at 245 and back up, make the flame's closed
  // outline.
  flame.moveTo(210, 80);
  flame.cubicTo(250, 150, 250, 240, 210, 245);
  flame.cubicTo(170, 240, 170, 150, 210, 80);
  QRadialGradient fire(QPointF(210, 210), 90);
  fire.setColorAt(0, QColor(255, 255, 220));
  fire.setColorAt(0.5, QColor(255, 200, 60));
  fire.setColorAt(1, QColor(240, 110, 20));
  painter.setPen(Qt::NoPen);
  painter.setBrush(fire);
  painter.drawPath(flame);
  painter.end();
  return Lifted(art);
}

QImage Pumpkin() {
  QImage art = NewArt(680, 600);
  ArtPainter painter(&art);
  const QColor orange(240, 130, 20);
  painter.setPen(QPen(QColor(80, 60, 20), 4));
  painter.setBrush(QColor(90, 120, 40));
  // The stem, spanning y 40 to 150, is drawn first so the lobes starting at 120 cover its foot.
  painter.drawRoundedRect(QRectF(315, 40, 50, 110), 12, 12);
  // The outer lobes are drawn first, then the inner pair, then the middle one on top. Widths are
  // 250 for the outer lobes, 240 for the inner and 230 for the middle, so offset -150 spans x 65
  // to 315.
  for (const double offset : {-150.0, 150.0, -80.0, 80.0, 0.0}) {
    const double width = offset == 0 ? 230 : std::abs(offset) > 100 ? 250 : 240;
    // Each lobe's highlight sits 30 to the left of that lobe's own centre.
    QRadialGradient skin(QPointF(340 + offset - 30, 280), 260);
    skin.setColorAt(0, orange.lighter(130));
    skin.setColorAt(1, orange.darker(150));
    painter.setPen(QPen(QColor(150, 70, 10), 4));
    painter.setBrush(skin);
    painter.drawEllipse(QRectF(340 + offset - width / 2, 120, width, 430));
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(70, 30, 8));
  for (const int side : {-1, 1}) {
    // The triangle eyes are mirrored by side; the left eye is (270, 250), (210, 330), (320, 330).
    QPainterPath eye;
    eye.moveTo(340 + side * 70, 250);
    eye.lineTo(340 + side * 130, 330);
    eye.lineTo(340 + side * 20, 330);
    eye.closeSubpath();
    painter.drawPath(eye);
  }
  QPainterPath mouth;
  // Two curves join (200, 390) and (480, 390), one pulled down by its control at 520 and one at
  // 460. The band between them fills as the mouth.
  mouth.moveTo(200, 390);
  mouth.quadTo(340, 520, 480, 390);
  mouth.quadTo(340, 460, 200, 390);
  painter.drawPath(mouth);
  painter.end();
  return Lifted(art);
}

}  // namespace

// Pairs each file name with the function that draws that picture.
std::vector<Drawing> FestivalPictures() {
  return {{"gold_star.png", GoldStar},         {"snowflake.png", Snowflake},
          {"red_lantern.png", RedLantern},     {"christmas_tree.png", ChristmasTree},
          {"fireworks.png", Fireworks},        {"gift_box.png", GiftBox},
          {"party_balloons.png", PartyBalloons}, {"moon_and_star.png", MoonAndStar},
          {"candle.png", Candle},              {"pumpkin.png", Pumpkin}};
}

}  // namespace stampora::art
