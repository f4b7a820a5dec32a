// The "Feature" category: shop badges that single a photo out.
#include <QLinearGradient>

#include <cmath>
#include <numbers>

#include "resources/gallery.h"
#include "resources/stamp_art.h"
#include "resources/symbol_paths.h"

namespace stampora::art {

namespace {

// Draws shop badges for the feature category and lists them under their file names. Three badges
// come from shared builders, StarBurst, PriceTag and RoundSeal, which are given their words and
// colours. The rest paint their own paths on a NewArt canvas, end the painter and return the image
// through Lifted. GoldBrush supplies the gold shading used by several badges, and Laurel draws the
// leaves round BestChoice's medal.
const QColor Gold(236, 180, 40);
const QColor DeepGold(150, 100, 16);

// A diagonal gradient runs from pale gold at over's top-left, through Gold, to DeepGold at its
// bottom-right. Callers pass the bounding box of the shape so the shading spans that shape.
QBrush GoldBrush(const QRectF& over) {
  QLinearGradient gold(over.topLeft(), over.bottomRight());
  gold.setColorAt(0, QColor(255, 236, 150));
  gold.setColorAt(0.5, Gold);
  gold.setColorAt(1, DeepGold);
  return gold;
}

QImage NewBurst() { return StarBurst("NEW", "", QColor(236, 60, 40), QColor(150, 20, 16)); }

QImage FreeBurst() { return StarBurst("FREE", "SHIPPING", QColor(60, 170, 70), QColor(20, 96, 36)); }

QImage SaleTag() { return PriceTag("SALE", "\u221250 %", QColor(244, 128, 20)); }

QImage HotFlame() {
  QImage art = NewArt(520, 680);
  ArtPainter painter(&art);
  // Six cubic curves trace the flame. They start at its tip at (260, 30), go down the right side
  // and round the bottom, up the left to a notch near (210, 320), and back to the tip, so the path
  // closes on itself.
  QPainterPath flame;
  flame.moveTo(260, 30);
  flame.cubicTo(300, 140, 470, 230, 460, 430);
  flame.cubicTo(450, 580, 360, 650, 260, 650);
  flame.cubicTo(160, 650, 60, 580, 60, 440);
  flame.cubicTo(60, 330, 130, 290, 150, 200);
  flame.cubicTo(190, 260, 190, 300, 210, 320);
  flame.cubicTo(240, 230, 200, 140, 260, 30);
  QLinearGradient fire(QPointF(0, 30), QPointF(0, 650));
  fire.setColorAt(0, QColor(255, 200, 40));
  fire.setColorAt(0.55, QColor(250, 110, 20));
  fire.setColorAt(1, QColor(200, 30, 20));
  painter.setPen(QPen(QColor(150, 30, 10), 6));
  painter.setBrush(fire);
  painter.drawPath(flame);
  // The word is drawn twice: first with a 10-wide dark translucent pen, then with no pen. The
  // second white fill covers the inner half of the stroke and leaves only an outer rim.
  painter.setPen(QPen(QColor(120, 20, 10, 160), 10));
  painter.setBrush(Qt::white);
  const QPainterPath word = FittedTextPath("HOT", Font(SansCondensed, 200, true), QRectF(110, 400, 300, 170));
  painter.drawPath(word);
  painter.setPen(Qt::NoPen);
  painter.drawPath(word);
  painter.end();
  return Lifted(art);
}

// Laurel branches growing up both sides of a circle from the bottom, leaves
// in pairs on either side of each branch.
void Laurel(QPainter& painter, QPointF centre, double radius) {
  QPainterPath leaf;  // pointing along +x from its stem at the origin
  leaf.moveTo(0, 0);
  leaf.cubicTo(22, -22, 58, -20, 80, 0);
  leaf.cubicTo(58, 20, 22, 22, 0, 0);
  painter.setPen(QPen(QColor(30, 80, 36), 2));
  // x is multiplied by side, so side 1 places the branch on the left of the circle and -1 on the
  // right.
  for (const int side : {-1, 1}) {
    for (int i = 0; i < 8; ++i) {
      // Angles run from 192 to 311 degrees in steps of 17, measured from the top, so 180 is the
      // bottom point. With radius 230, 192 puts a leaf pair 225 below the centre and 48 to one
      // side, and 311 ends 151 above it.
      const double degrees = 192 + i * 17;  // up the side, from the bottom
      const double a = degrees * std::numbers::pi / 180;
      const QPointF at(centre.x() + side * radius * std::sin(a), centre.y() - radius * std::cos(a));
      // The direction the branch grows in, as the painter turns (y down).
      const double growth = std::atan2(std::sin(a), side * std::cos(a)) * 180 / std::numbers::pi;
      for (const int tilt : {-1, 1}) {
        // save and restore round each leaf stop the translate, rotate and scale from building up
        // from one leaf to the next.
        painter.save();
        painter.translate(at);
        // The two tilts set the pair 38 degrees either side of the branch.
        painter.rotate(growth + tilt * 38);
        // Leaves shrink by 3% per step up the branch, down to 79% at the eighth.
        painter.scale(1 - i * 0.03, 1 - i * 0.03);
        // The gradient is defined in leaf coordinates, 0 to 80 along the leaf, so after the
        // transform each leaf is dark at the stem and light at the tip.
        QLinearGradient green(QPointF(0, 0), QPointF(80, 0));
        green.setColorAt(0, QColor(40, 110, 50));
        green.setColorAt(1, QColor(130, 190, 80));
        painter.setBrush(green);
        painter.drawPath(leaf);
        painter.restore();
      }
    }
  }
}

QImage BestChoice() {
  QImage art = NewArt(640, 600);
  ArtPainter painter(&art);
  const QPointF centre(320, 300);
  // The laurel goes down first, so the medal and its words paint over it.
  Laurel(painter, centre, 230);
  painter.setPen(QPen(DeepGold, 5));
  painter.setBrush(GoldBrush(QRectF(centre - QPointF(170, 170), QSizeF(340, 340))));
  painter.drawEllipse(centre, 165, 165);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(90, 56, 6));
  painter.drawPath(FittedTextPath("BEST", Font(SansCondensed, 130, true), QRectF(200, 200, 240, 100)));
  painter.drawPath(FittedTextPath("CHOICE", Font(SansCondensed, 90, true), QRectF(200, 310, 240, 70)));
  // Three stars above the words, with the middle one larger and set higher.
  painter.drawPath(StarPath(centre + QPointF(-60, -120), 16, 7));
  painter.drawPath(StarPath(centre + QPointF(0, -128), 20, 8));
  painter.drawPath(StarPath(centre + QPointF(60, -120), 16, 7));
  painter.end();
  return Lifted(art);
}

QImage FiveStars() {
  QImage art = NewArt(1100, 260);
  ArtPainter painter(&art);
  for (int i = 0; i < 5; ++i) {
    // Centres run from 130 to 970, 210 apart. Each star gets its own GoldBrush box, so the shading
    // repeats per star instead of running across the row.
    const QPointF centre(130 + i * 210, 135);
    painter.setPen(QPen(DeepGold, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(GoldBrush(QRectF(centre - QPointF(100, 100), QSizeF(200, 200))));
    painter.drawPath(StarPath(centre, 100, 42));
  }
  painter.end();
  return Lifted(art);
}

QImage ThumbsUp() {
  QImage art = NewArt(600, 600);
  ArtPainter painter(&art);
  QPainterPath hand;
  // The outline goes up the thumb to its tip and back down to the knuckles at y 220. It then makes
  // four rounded fingertips down the right and closes back at (240, 530).
  hand.moveTo(240, 250);
  hand.lineTo(300, 80);
  hand.cubicTo(320, 40, 380, 50, 375, 110);
  hand.lineTo(355, 220);
  hand.lineTo(490, 220);
  hand.cubicTo(540, 220, 550, 280, 510, 300);
  hand.cubicTo(545, 320, 535, 370, 500, 380);
  hand.cubicTo(530, 400, 520, 450, 485, 455);
  hand.cubicTo(510, 480, 495, 530, 450, 530);
  hand.lineTo(240, 530);
  hand.closeSubpath();
  QLinearGradient skin(QPointF(240, 80), QPointF(540, 530));
  skin.setColorAt(0, QColor(90, 160, 240));
  skin.setColorAt(1, QColor(30, 90, 190));
  painter.setPen(QPen(QColor(20, 60, 140), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(skin);
  painter.drawPath(hand);
  // The cuff keeps the dark outline pen set above.
  painter.setBrush(QColor(24, 70, 160));
  painter.drawRoundedRect(QRectF(100, 240, 120, 300), 16, 16);
  painter.setPen(QPen(QColor(255, 255, 255, 140), 5, Qt::SolidLine, Qt::RoundCap));
  // The highlight lines at y 300, 380 and 455 lie where the fingertip curves meet.
  painter.drawLine(QPointF(380, 300), QPointF(500, 300));
  painter.drawLine(QPointF(380, 380), QPointF(490, 380));
  painter.drawLine(QPointF(380, 455), QPointF(475, 455));
  painter.end();
  return Lifted(art);
}

QImage LimitedEdition() {
  // The centre text box is given in small units round the origin, from -0.8 to 0.8 across.
  return RoundSeal("LIMITED EDITION", "EXCLUSIVE", {DeepGold, 41, 0, 0}, [](ArtPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(DeepGold);
    painter.drawPath(FittedTextPath("No. 1", Font(Serif, 200, true), QRectF(-0.8, -0.35, 1.6, 0.7)));
  });
}

QImage PremiumCrown() {
  QImage art = NewArt(720, 600);
  ArtPainter painter(&art);
  QPainterPath crown;
  crown.moveTo(120, 400);
  crown.lineTo(90, 150);
  crown.lineTo(230, 270);
  crown.lineTo(360, 90);
  crown.lineTo(490, 270);
  crown.lineTo(630, 150);
  crown.lineTo(600, 400);
  crown.closeSubpath();
  painter.setPen(QPen(DeepGold, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The brush box matches the crown's bounds, x 90 to 630 and y 90 to 400.
  painter.setBrush(GoldBrush(QRectF(90, 90, 540, 310)));
  painter.drawPath(crown);
  // The jewels sit on the three highest points of the crown.
  for (const QPointF tip : {QPointF(90, 150), QPointF(360, 90), QPointF(630, 150)}) {
    painter.setBrush(QColor(220, 40, 60));
    painter.drawEllipse(tip, 24, 24);
  }
  painter.setBrush(QColor(40, 60, 150));
  // The band starts at y 400, the crown's base, and is wider than the crown on both sides.
  painter.drawRoundedRect(QRectF(80, 400, 560, 120), 18, 18);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawPath(FittedTextPath("PREMIUM", Font(SansCondensed, 110, true), QRectF(120, 420, 480, 80)));
  painter.end();
  return Lifted(art);
}

QImage Guarantee() {
  QImage art = NewArt(560, 640);
  ArtPainter painter(&art);
  const QRectF box(40, 30, 480, 560);
  painter.setPen(QPen(DeepGold, 8));
  painter.setBrush(GoldBrush(box));
  painter.drawPath(ShieldPath(box));
  // The inner shield is inset 40 at the top and sides and 50 at the bottom, spanning (80, 70) to
  // (480, 540).
  const QRectF inner = box.adjusted(40, 40, -40, -50);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(22, 110, 70));
  // The green shield is drawn with no pen inside the gold one, which leaves a gold border showing.
  painter.drawPath(ShieldPath(inner));
  painter.setBrush(Qt::white);
  painter.drawPath(FittedTextPath("100%", Font(SansCondensed, 160, true), QRectF(110, 150, 340, 140)));
  painter.drawPath(FittedTextPath("GUARANTEED", Font(Sans, 60, true), QRectF(110, 320, 340, 60)));
  painter.drawPath(StarPath(QPointF(280, 440), 34, 14));
  painter.end();
  return Lifted(art);
}

}  // namespace

std::vector<Drawing> FeaturePictures() {
  // Pairs each file name with the function that draws that badge.
  return {{"new.png", NewBurst},           {"free_shipping.png", FreeBurst}, {"sale_tag.png", SaleTag},
          {"hot.png", HotFlame},           {"best_choice.png", BestChoice},  {"five_stars.png", FiveStars},
          {"thumbs_up.png", ThumbsUp},     {"limited_edition.png", LimitedEdition},
          {"premium_crown.png", PremiumCrown}, {"guarantee.png", Guarantee}};
}

}  // namespace stampora::art
