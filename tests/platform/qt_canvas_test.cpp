/*
 * Tests the Qt-backed canvas that draws onto a Surface, checking results pixel by pixel. It covers
 * font metrics and width stretching, painting of the text cell, how shapes treat their right and
 * bottom edges, stretched drawing, drawing onto an empty surface, and line measuring with
 * characters outside the code page. Each drawing test destroys the canvas with reset() before
 * reading pixels. Untouched pixels of a new Surface are expected to read as Black.
 */
#include "platform/canvas/qt_canvas.h"

#include <QFontDatabase>
#include <QStringList>

#include <gtest/gtest.h>

#include "engine/text_measure.h"
#include "tests/support/test_host.h"

namespace stampora {
namespace {

using test::CountNot;
using test::Filled;
using test::KnownFont;

// A positive height is the cell height and a negative one is a character height, as
// CellHeightIsAscentPlusDescent shows; a width of 0 leaves the font's natural width.
LogicalFont Font(int height, int width = 0) { return {height, width, 400, false, false, KnownFont}; }

TEST(QtCanvasTest, TheTestFontIsInstalled) {
  EXPECT_TRUE(QFontDatabase::families().contains(QString::fromStdString(KnownFont)));
}

TEST(QtCanvasTest, CellHeightIsAscentPlusDescent) {
  Surface scratch(1, 1);
  auto canvas = OpenQtCanvas(scratch);
  // From small to very large sizes, the cell height must stay within one pixel of the requested
  // height.
  for (int height : {12, 35, 100, 2000}) {
    canvas->SelectFont(Font(height));
    EXPECT_NEAR(canvas->Metrics().Height, height, 1) << height;
  }
  canvas->SelectFont(Font(-40));  // a character height: the cell is taller
  EXPECT_GT(canvas->Metrics().Height, 40);
  canvas->SelectFont(Font(0));
  EXPECT_GT(canvas->Metrics().Height, 0);
}

TEST(QtCanvasTest, AWidthStretchesTheText) {
  Surface scratch(1, 1);
  auto canvas = OpenQtCanvas(scratch);
  canvas->SelectFont(Font(40));
  const int natural = canvas->TextWidth(u"MMMMMMMMMM");
  const int average = canvas->Metrics().AverageCharWidth;
  // Asking for twice the average character width must double the text's advance (to within a
  // tenth) and leave the cell height unchanged.
  canvas->SelectFont(Font(40, average * 2));
  EXPECT_NEAR(canvas->TextWidth(u"MMMMMMMMMM"), natural * 2, natural / 10);
  EXPECT_NEAR(canvas->Metrics().Height, 40, 1);
}

TEST(QtCanvasTest, TextIsPlacedByTheTopOfItsCellWithAnOpaqueBackground) {
  Surface picture(60, 60);
  auto canvas = OpenQtCanvas(picture);
  canvas->SelectFont(Font(20));
  canvas->SetTextColour(White);
  canvas->SetBrush(MakeColour(0, 0, 255), BrushStyle::Solid);
  canvas->TextOut(10, 10, u"H");
  const int width = canvas->TextWidth(u"H");
  canvas.reset();
  // The cell from (10, 10), width × 20, is painted: blue corner, nothing above or left.
  EXPECT_EQ(picture.PixelAt(10, 10), MakeColour(0, 0, 255));
  // This is the cell's bottom-right pixel: x is 10 + width - 1, and y is 29 = 10 + 20 - 1.
  EXPECT_EQ(picture.PixelAt(10 + width - 1, 29), MakeColour(0, 0, 255));
  EXPECT_EQ(picture.PixelAt(9, 10), Black);
  EXPECT_EQ(picture.PixelAt(10, 9), Black);
  EXPECT_EQ(picture.PixelAt(10 + width, 10), Black);
  EXPECT_EQ(picture.PixelAt(10, 30), Black);
  int white = 0;
  for (int y = 10; y < 30; ++y)
    for (int x = 10; x < 10 + width; ++x) white += picture.PixelAt(x, y) == White;
  // More than 20 white pixels inside the cell show the glyph was drawn over the blue background.
  EXPECT_GT(white, 20);
}

TEST(QtCanvasTest, ShapesExcludeTheirRightAndBottomEdges) {
  Surface picture(20, 20);
  auto canvas = OpenQtCanvas(picture);
  canvas->SetPen(White, 1);
  canvas->SetBrush(Black, BrushStyle::Clear);
  // The rectangle covers x 2..6 and y 3..8. Its outline is 18 pixels: top and bottom rows of 5,
  // plus two side columns of 4 between them.
  canvas->Rectangle(2, 3, 7, 9);
  canvas.reset();
  EXPECT_EQ(picture.PixelAt(2, 3), White);
  EXPECT_EQ(picture.PixelAt(6, 8), White);
  EXPECT_EQ(picture.PixelAt(7, 8), Black);
  EXPECT_EQ(picture.PixelAt(6, 9), Black);
  EXPECT_EQ(picture.PixelAt(4, 5), Black);  // clear brush: inside untouched
  EXPECT_EQ(CountNot(picture, Black), 2 * 5 + 2 * 4);
}

TEST(QtCanvasTest, FilledEllipseAndPolygonStayInsideTheirBox) {
  Surface picture(30, 30);
  auto canvas = OpenQtCanvas(picture);
  canvas->SetPen(White, 1);
  canvas->SetBrush(White, BrushStyle::Solid);
  canvas->Ellipse(0, 0, 10, 10);
  // The closing point repeats the first one.
  const IntPoint diamond[] = {{20, 10}, {29, 20}, {20, 29}, {11, 20}, {20, 10}};
  canvas->Polygon(diamond);
  canvas.reset();
  EXPECT_EQ(picture.PixelAt(5, 5), White);
  EXPECT_EQ(picture.PixelAt(0, 0), Black);
  // Column 10 is the box's excluded right edge, so the ellipse must not reach it.
  EXPECT_EQ(picture.PixelAt(10, 5), Black);
  EXPECT_EQ(picture.PixelAt(20, 20), White);
  // (12,12) lies inside the diamond's bounding box but outside the diamond itself.
  EXPECT_EQ(picture.PixelAt(12, 12), Black);
}

TEST(QtCanvasTest, StretchDrawFillsTheRectangle) {
  const Surface small = Filled(2, 2, MakeColour(9, 8, 7));
  Surface picture(10, 10);
  auto canvas = OpenQtCanvas(picture);
  // The target runs from (1,1) to (9,5) with the right and bottom edges excluded, so 8 × 4 = 32
  // pixels are filled.
  canvas->StretchDraw(1, 1, 9, 5, small);
  canvas.reset();
  EXPECT_EQ(CountNot(picture, Black), 8 * 4);
  EXPECT_EQ(picture.PixelAt(8, 4), MakeColour(9, 8, 7));
}

TEST(QtCanvasTest, EmptySurfacesTakeDrawingWithoutHarm) {
  Surface empty;
  auto canvas = OpenQtCanvas(empty);
  canvas->SelectFont(Font(20));
  canvas->TextOut(0, 0, u"x");
  canvas->Rectangle(0, 0, 5, 5);
  EXPECT_GT(canvas->TextWidth(u"x"), 0);
}

TEST(LineMeasureTest, CharactersOutsideTheCodePageCountAsQuestionMarkPlusAnAverageCharacter) {
  Surface scratch(1, 1);
  auto canvas = OpenQtCanvas(scratch);
  canvas->SelectFont(Font(30));
  const int question = canvas->TextWidth(u"?");
  const int average = canvas->Metrics().AverageCharWidth;
  EXPECT_EQ(MeasureLine(*canvas, u"\u4E2D"), question + average);          // CJK: not in the code page
  // Each of the two outside characters is measured as a '?' in the text plus one average width.
  EXPECT_EQ(MeasureLine(*canvas, u"a\u4E2D\u4E2Db"), canvas->TextWidth(u"a??b") + 2 * average);
  EXPECT_EQ(MeasureLine(*canvas, u"\u20AC?"), canvas->TextWidth(u"\u20AC?"));  // € is in it; a typed ? is not extra
}

}  // namespace
}  // namespace stampora
