/*
 * Checks the skin's pictures against the geometry the windows use. A sprite is a grid of equal
 * cells: columns are button states and each listed row is one button, so a cell lies at column
 * times cell width and at its row's y. Every state and every button must look different, the
 * editor's view glyphs must match what PaintFace draws, and picture-button strips must be four
 * cells in one row. Window backgrounds must have their windows' sizes.
 */
#include "shell/skin/skin.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "shell/skin/button_face.h"
#include "shell/skin/skin_style.h"
#include "tests/support/the_skin.h"

namespace stampora::skin {
namespace {

// One sprite sheet, with its cell size, the y of each button's row and its number of state
// columns. Only the last y is checked against the sheet's height, so rows are listed in increasing
// order.
struct SpriteCase {
  const char* Name;
  const QImage& Sprite;
  QSize Cell;
  std::vector<int> RowYs;
  int Columns = 3;  // normal, hover, pressed; the tool buttons add selected
};

std::vector<SpriteCase> Sprites() {
  const Skin& s = test::TheSkin();
  return {
      {"main window main_button1", s.MainWindow.MainButton1, {75, 48}, {0, 48, 96, 144, 192}},
      {"main window main_button4", s.MainWindow.MainButton4, {37, 28}, {0, 28, 56, 84, 112, 140, 168}},
      {"main window main_button5", s.MainWindow.MainButton5, {67, 21}, {0, 21, 42, 63}},
      {"editor main_button1", s.Editor.MainButton1, {26, 23}, {0, 23, 46, 69, 92, 115, 138, 161}},
      {"editor main_button3", s.Editor.MainButton3, {75, 29}, {58, 87, 145, 174, 203}},
      {"editor main_button5", s.Editor.MainButton5, {22, 22}, {0, 22, 44, 66, 88, 110, 132}},
      {"editor main_button6", s.Editor.MainButton6, {75, 29}, {0, 58}},
      {"editor Run", s.Editor.RunButton, {86, 86}, {0}},
      {"editor main_button", s.Editor.MainButton, {91, 31}, {0, 31, 62, 93, 124, 155}, 4},
  };
}

// Cuts one cell and converts it to a single pixel format, so that cells compare by pixels alone.
// For example, column 2 of a 75 by 48 cell at y 96 starts at x 150, y 96.
QImage CellOf(const QImage& sprite, QSize cell, int column, int y) {
  return sprite.copy(column * cell.width(), y, cell.width(), cell.height()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(SkinTest, SpritesHaveTheirCellGeometryAndDistinctFacesPerRow) {
  for (const SpriteCase& c : Sprites()) {
    SCOPED_TRACE(c.Name);
    // The width must match the columns exactly, while the height need only reach the bottom of the
    // last row.
    EXPECT_EQ(c.Sprite.width(), c.Columns * c.Cell.width());
    EXPECT_GE(c.Sprite.height(), c.RowYs.back() + c.Cell.height());
    for (int y : c.RowYs)
      for (int a = 0; a < c.Columns; ++a)
        for (int b = a + 1; b < c.Columns; ++b)
          EXPECT_NE(CellOf(c.Sprite, c.Cell, a, y), CellOf(c.Sprite, c.Cell, b, y)) << y << ": " << a << b;
  }
}

// Each view button shows the glyph of what it does: "Canvas size" fits, "True
// size" is one to one, "Zoom in" has the plus.
TEST(SkinTest, TheEditorsViewButtonsCarryTheGlyphOfTheirCommand) {
  // The rows sit 23 pixels apart, one cell height each, and are compared in column 0, the normal
  // state.
  const struct {
    const char* Hint;
    int Y;
    Glyph Expected;
  } rows[] = {{"Previous", 0, Glyph::Previous},       {"Next", 23, Glyph::Next},
              {"Full screen", 46, Glyph::FullScreen}, {"Canvas size", 69, Glyph::FitCanvas},
              {"True size", 92, Glyph::ActualSize},   {"Zoom in", 115, Glyph::ZoomIn},
              {"Zoom out", 138, Glyph::ZoomOut},      {"Move", 161, Glyph::Move}};
  const QSize cell(26, 23);
  for (const auto& row : rows) {
    // The expected cell is painted fresh: filled with Surface, then the icon-button face with no
    // text and this glyph in the normal state.
    QImage expected(cell, QImage::Format_RGB32);
    expected.fill(Surface);
    QPainter painter(&expected);
    PaintFace(painter, QRect(QPoint(0, 0), cell), {FaceStyle::IconButton, "", row.Expected}, FaceState::Normal);
    painter.end();
    EXPECT_EQ(CellOf(test::TheSkin().Editor.MainButton1, cell, 0, row.Y),
              expected.convertToFormat(QImage::Format_ARGB32_Premultiplied))
        << row.Hint;
  }
}

TEST(SkinTest, EachButtonOfASpriteHasItsOwnFace) {
  for (const SpriteCase& c : Sprites()) {
    SCOPED_TRACE(c.Name);
    // Each row is compared with the one before it, in the normal column only, so neighbouring
    // buttons may not share a face.
    for (std::size_t i = 1; i < c.RowYs.size(); ++i)
      EXPECT_NE(CellOf(c.Sprite, c.Cell, 0, c.RowYs[i]), CellOf(c.Sprite, c.Cell, 0, c.RowYs[i - 1])) << c.RowYs[i];
  }
}

TEST(SkinTest, PictureButtonStripsHaveFourDistinctCells) {
  const Skin& s = test::TheSkin();
  struct Case {
    const char* Name;
    const QImage& Strip;
    QSize Cell;
  };
  const Case cases[] = {
      {"sys_min", s.MainWindow.SysMin, {39, 27}},       {"sys_max", s.MainWindow.SysMax, {49, 27}},
      {"update", s.MainWindow.Update, {112, 16}},       {"NEXT_IMAGE", s.MainWindow.NextImage, {96, 61}},
      {"message close", s.SureForm.CloseButton, {30, 26}}, {"settings close", s.Setup.CloseButton, {56, 22}},
      {"about close", s.About.CloseButton, {34, 33}},   {"EXIF close", s.Exif.CloseButton, {56, 22}},
      {"editor minimise", s.Editor.SysMin, {39, 27}},   {"editor close", s.Editor.SysClose, {49, 27}},
      {"editor back", s.Editor.Back, {132, 24}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // A wrong size ends the whole test, so the remaining strips go unchecked.
    ASSERT_EQ(c.Strip.size(), QSize(4 * c.Cell.width(), c.Cell.height()));
    for (int a = 0; a < 4; ++a)
      for (int b = a + 1; b < 4; ++b) EXPECT_NE(CellOf(c.Strip, c.Cell, a, 0), CellOf(c.Strip, c.Cell, b, 0)) << a << b;
  }
}

TEST(SkinTest, WindowPicturesHaveTheirWindowsSizes) {
  const Skin& s = test::TheSkin();
  EXPECT_EQ(s.MainWindow.Background.size(), QSize(832, 505));
  EXPECT_EQ(s.SureForm.Background.size(), QSize(350, 200));
  EXPECT_EQ(s.ProgressForm.Background.size(), QSize(381, 102));
  EXPECT_EQ(s.Setup.Background.size(), QSize(454, 313));
  EXPECT_EQ(s.About.Background.size(), QSize(431, 267));
  EXPECT_EQ(s.Exif.Background.size(), QSize(418, 478));
  EXPECT_EQ(s.Splash.size(), QSize(420, 160));
  EXPECT_EQ(s.Editor.Background.size(), QSize(921, 627));
  EXPECT_EQ(s.Editor.PanelBackground.size(), QSize(242, 400));
  EXPECT_TRUE(s.Editor.DefaultWatermark.hasAlphaChannel());
  EXPECT_EQ(s.MainWindow.SortTrue.size(), QSize(14, 14));
  EXPECT_NE(s.MainWindow.SortTrue, s.MainWindow.SortFalse);
  ASSERT_EQ(s.Editor.LayerImageList.size(), 8u);
  // Each pair of the eight layer icons is compared once, with j below i.
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(s.Editor.LayerImageList[i].size(), QSize(25, 25));
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(s.Editor.LayerImageList[i], s.Editor.LayerImageList[j]) << i << j;
  }
}

}  // namespace
}  // namespace stampora::skin
