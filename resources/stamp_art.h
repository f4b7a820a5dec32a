#pragma once
// The kinds of mark several gallery categories share: rubber stamps, round
// seals with text along their rings, rosettes with ribbons, star bursts and
// price tags. Each returns a finished picture of the given longer side.

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>

#include "resources/art_kit.h"

namespace stampora::art {

inline constexpr int GallerySize = 360;  // the longer side of every gallery picture

// The picture cut to what it covers and scaled to the gallery's size.
QImage ForGallery(const QImage& art);

// The same over a soft shadow, as most gallery pictures are.
QImage Lifted(const QImage& art);

struct StampInk {
  QColor Ink;
  std::uint32_t Seed = 1;
  double Wear = 0.5;   // 0 a fresh print, 1 much worn
  double Tilt = -7;    // degrees, clockwise
};

// A shape filled light with a dark edge and a soft shadow: readable on light
// and dark photos alike, and on the gallery's white.
QImage OutlinedMark(const QPainterPath& shape, QSize canvas, const QColor& fill, const QColor& edge,
                    double edgeWidth);

// A word in a double-ruled box, with an optional small line beneath it.
QImage RubberStamp(const QString& word, const StampInk& ink, const QString& smallLine = {});

// A round seal: text along the top and the bottom of a double ring, two stars
// between them, and a middle drawn by `middle` inside the inner ring (a
// circle of radius 1 about the origin, scaled to the ring).
QImage RoundSeal(const QString& top, const QString& bottom, const StampInk& ink,
                 const std::function<void(ArtPainter&)>& middle);

// Big text in the middle of a seal; fits the unit circle.
std::function<void(ArtPainter&)> SealWord(const QString& word, const QColor& ink, double height = 0.55);

// A scalloped gold rosette with two ribbon tails and text in the middle.
QImage Rosette(const QString& line1, const QString& line2, const QColor& ribbon);

// A star burst with white text, like a shop's "NEW" sticker.
QImage StarBurst(const QString& line1, const QString& line2, const QColor& light, const QColor& dark);

// A price tag with its hole and string, turned a little.
QImage PriceTag(const QString& line1, const QString& line2, const QColor& colour);

}  // namespace stampora::art
