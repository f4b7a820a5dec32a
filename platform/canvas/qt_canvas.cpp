/*
 * Implements the engine's Canvas on a QPainter that paints straight into a surface's pixel rows
 * through WrapSurface. ToQFont maps the engine's logical fonts to QFonts, and the matching
 * QFontMetrics are kept beside the font so that measuring text and drawing it agree. The setters
 * only store pen, brush and text colour; each drawing call applies them to the painter when it
 * draws. Every drawing call does nothing while the painter is inactive, which is the case for an
 * empty surface.
 */
#include "platform/canvas/qt_canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/canvas/surface_image.h"

namespace stampora {

namespace {

constexpr int DefaultCellHeight = 16;  // what a font of height 0 gets
// Upper bound for every pixel size handed to Qt; PixelSizeForCell also starts its best error at
// this value.
constexpr int MaxPixelSize = 32767;

QColor ToQColor(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

int CellHeight(const QFont& font) {
  const QFontMetrics metrics(font);
  return metrics.ascent() + metrics.descent();
}

// The pixel size whose ascent plus descent comes nearest the cell height,
// the smaller one on a tie.
int PixelSizeForCell(QFont font, int cellHeight) {
  font.setPixelSize(std::min(cellHeight, MaxPixelSize));
  const int first = CellHeight(font);
  // A first guess scales the cell height by how far one trial overshoots. For example, a cell of
  // 20 whose pixel size 20 measures 24 gives 20·20/24 ≈ 17. The loop then measures 15 to 19 and
  // keeps the closest. Because it counts upwards and replaces only on a strictly smaller error, a
  // tie keeps the smaller size. max(first, 1) guards against dividing by zero.
  int best = std::clamp(static_cast<int>(std::lround(double(cellHeight) * cellHeight / std::max(first, 1))), 1,
                        MaxPixelSize);
  int bestError = MaxPixelSize;
  for (int size = std::max(1, best - 2); size <= std::min(best + 2, MaxPixelSize); ++size) {
    font.setPixelSize(size);
    const int error = std::abs(CellHeight(font) - cellHeight);
    if (error < bestError) best = size, bestError = error;
  }
  return best;
}

QFont ToQFont(const LogicalFont& logical) {
  QFont font(QString::fromUtf8(logical.FaceName.substr(0, 31)));
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  // Qt weights run from 1 to 1000, so any logical weight outside that range is clamped into it.
  font.setWeight(static_cast<QFont::Weight>(std::clamp(logical.Weight, 1, 1000)));
  font.setItalic(logical.Italic);
  font.setUnderline(logical.Underline);
  // A positive height is a whole cell (ascent plus descent) matched by search. A negative height
  // is used directly as the pixel size, so −12 gives 12. It is negated as long long so that the
  // lowest int cannot overflow. A height of zero gets DefaultCellHeight as its pixel size.
  if (logical.Height > 0) {
    font.setPixelSize(PixelSizeForCell(font, std::min(logical.Height, MaxPixelSize)));
  } else {
    font.setPixelSize(logical.Height < 0 ? std::min(-static_cast<long long>(logical.Height), 1LL * MaxPixelSize)
                                         : DefaultCellHeight);
  }
  // A non-zero width becomes a stretch percentage of the font's natural average width. For
  // example, width 6 against a natural 8 gives 75. The result is clamped to Qt's stretch range of
  // 1 to 4000.
  if (logical.Width != 0) {
    const int natural = std::max(1, QFontMetrics(font).averageCharWidth());
    const long long stretch = std::llround(100.0 * std::abs(static_cast<long long>(logical.Width)) / natural);
    font.setStretch(static_cast<int>(std::clamp(stretch, 1LL, 4000LL)));
  }
  return font;
}

QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

class QtCanvas final : public Canvas {
 public:
  // metrics_ is built from the default font_, which is declared before it, so Metrics works before
  // any SelectFont. Shapes are drawn without antialiasing so that their edges fall on whole
  // pixels; only text is smoothed.
  explicit QtCanvas(Surface& surface)
      : image_(WrapSurface(surface)),
        metrics_(font_) {
    if (!surface.Empty()) painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
  }

  // Font and metrics are replaced together so that TextWidth and TextOut measure with the same
  // font.
  void SelectFont(const LogicalFont& font) override {
    font_ = ToQFont(font);
    metrics_ = QFontMetrics(font_);
    if (painter_.isActive()) painter_.setFont(font_);
  }

  TextMetrics Metrics() const override {
    return {metrics_.ascent() + metrics_.descent(), metrics_.averageCharWidth()};
  }

  int TextWidth(std::u16string_view text) const override { return metrics_.horizontalAdvance(ToQString(text)); }

  void SetTextColour(Colour colour) override { textColour_ = ToQColor(colour); }

  void SetBrush(Colour colour, BrushStyle style) override {
    brush_ = style == BrushStyle::Solid ? QBrush(ToQColor(colour)) : QBrush(Qt::NoBrush);
  }

  void SetPen(Colour colour, int width) override { pen_ = QPen(ToQColor(colour), std::max(width, 0)); }

  // y is the top of the text cell; the baseline sits ascent pixels lower. A non-empty brush first
  // fills the cell behind the text, as wide as the text advances. The pen is then set to the text
  // colour, which is why PrepareShape sets the pen again before each shape.
  void TextOut(int x, int y, std::u16string_view text) override {
    if (!painter_.isActive()) return;
    const QString string = ToQString(text);
    if (brush_.style() != Qt::NoBrush) {
      painter_.fillRect(QRect(x, y, metrics_.horizontalAdvance(string), metrics_.ascent() + metrics_.descent()),
                        brush_);
    }
    painter_.setPen(textColour_);
    painter_.drawText(QPoint(x, y + metrics_.ascent()), string);
  }

  // For example, left 10 and right 20 give a QRect 9 wide; a 1-pixel pen strokes one column beyond
  // the rect, so the outline covers columns 10 to 19. An unfilled outline of width 0 or 1 takes
  // the strip path instead.
  void Rectangle(int left, int top, int right, int bottom) override {
    if (!PrepareShape(left, top, right, bottom)) return;
    if (brush_.style() == Qt::NoBrush && pen_.width() <= 1) return OutlineOnePixel(left, top, right, bottom);
    painter_.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
  }

  void Ellipse(int left, int top, int right, int bottom) override {
    if (!PrepareShape(left, top, right, bottom)) return;
    painter_.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
  }

  void Polygon(std::span<const IntPoint> points) override {
    if (!painter_.isActive() || points.empty()) return;
    QPolygon polygon;
    for (const IntPoint& p : points) polygon << QPoint(p.X, p.Y);
    painter_.setPen(pen_);
    painter_.setBrush(brush_);
    // With odd-even filling, regions where the outline overlaps itself alternate between filled
    // and unfilled.
    painter_.drawPolygon(polygon, Qt::OddEvenFill);
  }

  // The whole picture is scaled into the rectangle, right and bottom exclusive. With smooth
  // transforms off, each target pixel takes the nearest source pixel.
  void StretchDraw(int left, int top, int right, int bottom, const Surface& picture) override {
    if (!painter_.isActive() || picture.Empty() || right <= left || bottom <= top) return;
    painter_.drawImage(QRect(left, top, right - left, bottom - top), WrapSurface(picture));
  }

 private:
  // Shapes take the right and bottom edges as exclusive, so an outline covers
  // columns left..right − 1; a shape with no inside draws nothing.
  // The same pixels as stroking the rectangle, as four filled strips: a
  // stroked edge becomes one span per row, and Qt hands long span lists to
  // its thread pool, which costs more than drawing them.
  void OutlineOnePixel(int left, int top, int right, int bottom) {
    const QColor colour = pen_.color();
    // For example, 10 to 20 gives strips 10 pixels long; the corners are filled twice, with the
    // same colour.
    const int width = right - left, height = bottom - top;
    painter_.fillRect(QRect(left, top, width, 1), colour);
    painter_.fillRect(QRect(left, bottom - 1, width, 1), colour);
    painter_.fillRect(QRect(left, top, 1, height), colour);
    painter_.fillRect(QRect(right - 1, top, 1, height), colour);
  }

  // Returns false for an inactive painter or a rectangle less than one pixel wide or tall.
  bool PrepareShape(int left, int top, int right, int bottom) {
    if (!painter_.isActive() || right - left < 1 || bottom - top < 1) return false;
    painter_.setPen(pen_);
    painter_.setBrush(brush_);
    return true;
  }

  QImage image_;
  QPainter painter_;
  QFont font_;
  QFontMetrics metrics_;
  // These defaults hold until the engine sets its own: black text, a solid white brush and a black
  // 1-pixel pen.
  QColor textColour_ = Qt::black;
  QBrush brush_ = QBrush(Qt::white);
  QPen pen_ = QPen(Qt::black, 1);
};

}  // namespace

std::unique_ptr<Canvas> OpenQtCanvas(Surface& surface) { return std::make_unique<QtCanvas>(surface); }

}  // namespace stampora
