// The "Protection" category: marks that say a photo is not free to take.
#include <QLinearGradient>
#include <QTransform>

#include "resources/gallery.h"
#include "resources/stamp_art.h"
#include "resources/symbol_paths.h"

namespace stampora::art {

namespace {

const QColor MarkWhite(255, 255, 255, 235);
const QColor MarkEdge(25, 25, 30, 210);
const QColor StampRed(196, 32, 38);
const QColor StampBlue(28, 72, 150);

QImage Copyright() {
  const QPainterPath sign = TextPath(QString(QChar(0x00A9)), Font(Sans, 520), QPointF(260, 260));
  return OutlinedMark(sign, {520, 520}, MarkWhite, MarkEdge, 8);
}

QImage Sample() {
  QTransform turn;
  turn.translate(400, 300);
  turn.rotate(-28);
  const QPainterPath word = turn.map(TextPath("SAMPLE", Font(Sans, 190, true), QPointF(0, 0)));
  return OutlinedMark(word, {800, 600}, QColor(255, 255, 255, 200), MarkEdge, 7);
}

QImage ProofStamp() { return RubberStamp("PROOF", {StampRed, 11, 0.55, -8}); }

QImage DraftStamp() { return RubberStamp("DRAFT", {StampBlue, 12, 0.5, 6}, "NOT FOR PUBLICATION"); }

QImage ConfidentialStamp() { return RubberStamp("CONFIDENTIAL", {StampRed, 13, 0.6, -5}); }

QImage DoNotCopySeal() {
  return RoundSeal("DO NOT COPY", "PROTECTED IMAGE", {StampRed, 14, 0.45, -10},
                   SealWord(QString(QChar(0x00A9)), StampRed, 1.5));
}

QImage AllRightsReserved() {
  QPainterPath mark = TextPath(QString(QChar(0x00A9)), Font(Sans, 300), QPointF(170, 190));
  mark.addPath(FittedTextPath("ALL RIGHTS", Font(SansCondensed, 150, true), QRectF(330, 60, 520, 120)));
  mark.addPath(FittedTextPath("RESERVED", Font(SansCondensed, 150, true), QRectF(330, 200, 520, 120)));
  return OutlinedMark(mark, {900, 380}, MarkWhite, MarkEdge, 7);
}

QImage ShieldLock() {
  QImage art = NewArt(520, 600);
  {
    ArtPainter painter(&art);
    const QRectF box(40, 30, 440, 520);
    const QPainterPath shield = ShieldPath(box);
    QLinearGradient steel(box.topLeft(), box.bottomRight());
    steel.setColorAt(0, QColor(70, 140, 220));
    steel.setColorAt(1, QColor(16, 52, 120));
    painter.setPen(QPen(QColor(12, 36, 84), 8));
    painter.setBrush(steel);
    painter.drawPath(shield);
    QTransform inner;
    inner.translate(260, 290);
    inner.scale(0.84, 0.86);
    inner.translate(-260, -290);
    painter.setPen(QPen(QColor(255, 255, 255, 170), 6));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(inner.map(shield));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 240));
    painter.drawPath(PadlockPath(QRectF(170, 150, 180, 250)));
  }
  return Lifted(art);
}

QImage PreviewRibbon() {
  const double size = 600;
  QImage art = NewArt(640, 640);
  {
    ArtPainter painter(&art);
    QPainterPath band;
    band.moveTo(size * 0.3, 20);
    band.lineTo(size * 0.62, 20);
    band.lineTo(size + 20, size * 0.4);
    band.lineTo(size + 20, size * 0.72);
    band.closeSubpath();
    painter.setPen(Qt::NoPen);
    QLinearGradient red(QPointF(size * 0.5, size * 0.1), QPointF(size * 0.7, size * 0.35));
    red.setColorAt(0, QColor(214, 46, 46));
    red.setColorAt(1, QColor(140, 16, 24));
    painter.setBrush(red);
    painter.drawPath(band);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 180), 3, Qt::DashLine));
    QPainterPath stitches;
    stitches.moveTo(size * 0.34, 20);
    stitches.lineTo(size + 20, size * 0.47);
    stitches.moveTo(size * 0.57, 20);
    stitches.lineTo(size + 20, size * 0.66);
    painter.drawPath(stitches);
    QTransform along;
    along.translate(size * 0.7, size * 0.3);
    along.rotate(45);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(along.map(FittedTextPath("PREVIEW", Font(Sans, 110, true), QRectF(-210, -45, 420, 90))));
  }
  return Lifted(art);
}

QImage PhotoSeal() {
  const QColor ink(40, 46, 60);
  return RoundSeal("PHOTOGRAPHY", "ALL RIGHTS RESERVED", {ink, 15, 0.15, 0}, [ink](ArtPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPath(CameraPath(QRectF(-0.75, -0.55, 1.5, 1.05)));
  });
}

}  // namespace

std::vector<Drawing> ProtectionPictures() {
  return {{"copyright.png", Copyright},
          {"sample.png", Sample},
          {"proof_stamp.png", ProofStamp},
          {"draft_stamp.png", DraftStamp},
          {"confidential_stamp.png", ConfidentialStamp},
          {"do_not_copy_seal.png", DoNotCopySeal},
          {"all_rights_reserved.png", AllRightsReserved},
          {"shield_lock.png", ShieldLock},
          {"preview_ribbon.png", PreviewRibbon},
          {"photography_seal.png", PhotoSeal}};
}

}  // namespace stampora::art
