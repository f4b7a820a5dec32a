// The "Business" category: office stamps, seals of approval and a logo to
// make one's own.
#include <QLinearGradient>

#include <cmath>
#include <numbers>

#include "resources/gallery.h"
#include "resources/stamp_art.h"
#include "resources/symbol_paths.h"

namespace stampora::art {

namespace {

const QColor Green(28, 122, 62);
const QColor Blue(30, 70, 146);
const QColor Red(190, 30, 36);
const QColor Purple(104, 44, 140);
const QColor Charcoal(52, 54, 60);

// Each stamp passes RubberStamp its ink colour and three numbers of its own, and some pass a
// second line of text.
QImage PaidStamp() { return RubberStamp("PAID", {Green, 21, 0.5, -9}, "THANK YOU"); }

QImage ApprovedSeal() {
  // The tick's box spans -0.7 to 0.7 across and -0.6 to 0.6 down about the origin, so where and
  // how large it lands depends on the painter's transform when RoundSeal calls the lambda.
  return RoundSeal("APPROVED", "QUALITY CHECKED", {Green, 22, 0.35, 8}, [](ArtPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Green);
    painter.drawPath(TickPath(QRectF(-0.7, -0.6, 1.4, 1.2), 0.26));
  });
}

QImage OriginalStamp() { return RubberStamp("ORIGINAL", {Blue, 23, 0.45, -4}); }

QImage CopyStamp() { return RubberStamp("COPY", {Charcoal, 24, 0.55, 5}, "NOT AN ORIGINAL"); }

QImage UrgentStamp() { return RubberStamp("URGENT", {Red, 25, 0.5, -11}); }

QImage ReceivedStamp() { return RubberStamp("RECEIVED", {Purple, 26, 0.45, 3}, "DATE ........................"); }

QImage CertifiedRosette() { return Rosette("CERTIFIED", "QUALITY", QColor(32, 84, 170)); }

QImage PremiumRosette() { return Rosette("PREMIUM", "SINCE 2026", QColor(176, 28, 40)); }

QImage SoldTag() { return PriceTag("SOLD", "THANK YOU", QColor(200, 36, 40)); }

// A hexagon emblem with a folded ribbon mark, and a name line beneath.
QImage CompanyLogo() {
  QImage art = NewArt(760, 560);
  {
    ArtPainter painter(&art);
    const QPointF centre(380, 200);
    QPainterPath hexagon;
    for (int i = 0; i < 6; ++i) {
      // The corners start straight above the centre, at (380, 35), and step 60 degrees clockwise,
      // since x uses sine and y uses minus cosine; the next corner is about (523, 118).
      const double a = std::numbers::pi / 3 * i;
      const QPointF corner(centre.x() + 165 * std::sin(a), centre.y() - 165 * std::cos(a));
      if (i == 0) {
        hexagon.moveTo(corner);
      } else {
        hexagon.lineTo(corner);
      }
    }
    hexagon.closeSubpath();
    QLinearGradient teal(QPointF(240, 40), QPointF(520, 360));
    teal.setColorAt(0, QColor(38, 190, 180));
    teal.setColorAt(1, QColor(18, 86, 130));
    painter.setPen(Qt::NoPen);
    painter.setBrush(teal);
    painter.drawPath(hexagon);
    painter.setBrush(QColor(255, 255, 255, 235));
    // One blade shape with its root at the origin, turned 120 degrees three times about the
    // centre, makes the three-part mark.
    for (int i = 0; i < 3; ++i) {
      QPainterPath blade;
      blade.moveTo(0, -18);
      blade.cubicTo(60, -120, 130, -40, 100, 10);
      blade.cubicTo(70, -40, 30, -30, 0, 18);
      blade.closeSubpath();
      QTransform turn;
      turn.translate(centre.x(), centre.y());
      turn.rotate(120.0 * i);
      painter.drawPath(turn.map(blade));
    }
    painter.setBrush(QColor(28, 44, 64));
    // Two lines of text are fitted into boxes under the emblem, whose lowest corner is at y = 365.
    painter.drawPath(FittedTextPath("YOUR COMPANY", Font(Sans, 90, true), QRectF(40, 400, 680, 80)));
    painter.setBrush(QColor(28, 120, 140));
    painter.drawPath(FittedTextPath("PHOTOGRAPHY  \u00B7  DESIGN", Font(Sans, 40), QRectF(110, 495, 540, 40)));
  }
  // A white halo rims the whole logo before ForGallery gets it.
  return ForGallery(WithHalo(art, QColor(255, 255, 255, 220), 5));
}

}  // namespace

// Pairs each file name with the function that draws it.
std::vector<Drawing> BusinessPictures() {
  return {{"paid_stamp.png", PaidStamp},         {"approved_seal.png", ApprovedSeal},
          {"original_stamp.png", OriginalStamp}, {"copy_stamp.png", CopyStamp},
          {"urgent_stamp.png", UrgentStamp},     {"received_stamp.png", ReceivedStamp},
          {"certified_rosette.png", CertifiedRosette}, {"premium_rosette.png", PremiumRosette},
          {"sold_tag.png", SoldTag},             {"company_logo.png", CompanyLogo}};
}

}  // namespace stampora::art
