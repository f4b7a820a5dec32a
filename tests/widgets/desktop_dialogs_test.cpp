#include "widgets/desktop_dialogs.h"

#include <gtest/gtest.h>

#include "tests/support/qt_printing.h"

namespace stampora {
namespace {

TEST(QtFileDialogFilterTest, DescriptionAndPatternPairsBecomeQtFilters) {
  struct Case {
    QString Filter;
    QString Qt;
  };
  const Case cases[] = {
      {"All Bitmap (*.bmp;*.jpg)|*.bmp;*.jpg|TIFF Bitmap (*.tif;*.tiff)|*.tif;*.tiff",
       "All Bitmap (*.bmp *.jpg);;TIFF Bitmap (*.tif *.tiff)"},
      {"Portable Pixmap, GrayMap, BitMap (*.pxm)|*.pxm", "Portable Pixmap, GrayMap, BitMap (*.pxm)"},
      {"Pictures|*.png;*.gif", "Pictures (*.png *.gif)"},
      {"A description without patterns", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(QtFileDialogFilter(c.Filter), c.Qt) << c.Filter.toStdString();
}

}  // namespace
}  // namespace stampora
