#pragma once
// What every shipped picture is drawn with: transparent pictures with an
// antialiased painter, the fonts install-deps brings, text as outlines (also
// along a circle), soft shadows, the worn look of a rubber stamp, and a
// seeded random source, so that every build draws the same pixels.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdint>
#include <random>

namespace stampora::art {

// One shipped picture: its file name (permanent once released, as designs
// store it) and how it is drawn.
struct Drawing {
  const char* FileName;
  QImage (*Draw)();
};

// A transparent picture to draw on (premultiplied ARGB, as QPainter likes).
QImage NewArt(int width, int height);

// A painter with antialiasing for shapes, text and smooth picture scaling.
class ArtPainter : public QPainter {
 public:
  explicit ArtPainter(QImage* art);
};

// The families install-deps brings.
inline constexpr char Sans[] = "DejaVu Sans";
inline constexpr char SansCondensed[] = "DejaVu Sans Condensed";
inline constexpr char Serif[] = "DejaVu Serif";
inline constexpr char Mono[] = "DejaVu Sans Mono";
inline constexpr char Liberation[] = "Liberation Sans";
inline constexpr char LiberationSerif[] = "Liberation Serif";

// Throws std::runtime_error when the family is not installed.
QFont Font(const char* family, double pixelSize, bool bold = false, bool italic = false);

// The text's outline with the middle of its ink box at `centre`.
QPainterPath TextPath(const QString& text, const QFont& font, QPointF centre);

// The same, scaled down (never up) so that its ink fits the box, centred in it.
QPainterPath FittedTextPath(const QString& text, const QFont& font, const QRectF& box);

// Text along a circle around `centre`, its baseline on `radius`. Along the
// top it reads clockwise with the letters' feet on the circle, its middle
// `atDegrees` clockwise from the top. With `alongBottom` it reads from left to
// right along the bottom, the letters' heads towards the centre, its middle
// `atDegrees` anticlockwise from the bottom.
QPainterPath ArcText(const QString& text, const QFont& font, QPointF centre, double radius, double atDegrees = 0,
                     bool alongBottom = false, double letterSpacing = 0);

// The point `radius` from `centre` in the direction `degrees` clockwise from up.
QPointF Polar(QPointF centre, double radius, double degrees);

// The outline of the line drawn with a pen of that width (round joins).
QPainterPath StrokeOutline(const QPainterPath& line, double width, Qt::PenCapStyle cap = Qt::RoundCap);

// A regular star with `points` points.
QPainterPath StarPath(QPointF centre, double outerRadius, double innerRadius, int points = 5, double turnDegrees = 0);

// A heart filling the box: two lobes on top, the point at the bottom middle.
QPainterPath HeartPath(const QRectF& box);

// A vertical gradient brush from `top` to `bottom` over the rectangle's height.
QBrush VerticalGradient(const QRectF& over, const QColor& top, const QColor& bottom);

// What the picture covers, in one colour, blurred (about a Gaussian of the
// radius); the colour's alpha scales it.
QImage SoftSilhouette(const QImage& picture, const QColor& colour, int blurRadius);

// The picture over a soft shadow of itself, moved by the offset.
QImage WithShadow(const QImage& picture, QPointF offset, int blurRadius, double opacity);

// The picture with a light outline around what it covers: keeps dark marks
// readable on dark photos and light ones on light photos.
QImage WithHalo(const QImage& picture, const QColor& colour, int width);

// A seeded random source: the same seed gives the same numbers on every build.
class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}
  // Uniform in [low, high).
  double Uniform(double low, double high);
  // Uniform in 0 .. count − 1.
  int Below(int count);

 private:
  std::mt19937 engine_;
};

// Wears the picture like ink from a rubber stamp: specks and streaks where
// the ink did not take, more with a larger `wear` (0 to 1).
void WearLikeInk(QImage& picture, std::uint32_t seed, double wear);

// The picture turned by `degrees` clockwise about its centre, in a canvas
// just large enough for it.
QImage Turned(const QImage& picture, double degrees);

// The picture cut to the box around what it covers, plus a margin.
QImage Trimmed(const QImage& picture, int margin);

// The picture smoothly scaled so that its longer side is `size` pixels.
QImage WithLongerSide(const QImage& picture, int size);

}  // namespace stampora::art
