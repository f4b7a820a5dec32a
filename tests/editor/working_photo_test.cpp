/*
 * Checks how the editor turns a photo file into its working copy. WorkingSize picks the size from
 * the full size and two flags. ReadWorkingPhoto decodes the file at that size and reports the full
 * size, the scale factors and the bit depth. Each test writes its input into a scratch folder, so
 * it starts from pixels it knows.
 */
#include "editor/working_photo.h"

#include <QImage>

#include <gtest/gtest.h>

#include "platform/picture_io/picture_error.h"
#include "platform/picture_io/picture_writer.h"
#include "tests/support/scratch_folder.h"

namespace stampora {
namespace {

TEST(WorkingPhotoTest, OnlyPhotosOfMoreThan800By600PixelsAreEditedSmallerWithTheirLongerSide800) {
  struct Case {
    QSize Full;
    bool Downscale, BatchRunning;
    QSize Expected;
  };
  // A photo is reduced only when its pixel count exceeds 800 × 600 = 480000. Its longer side then
  // becomes 800 and the other side follows the ratio: 1001 × 480 gives 480 × 800 / 1001 ≈ 383.6,
  // which is expected as 384.
  const Case cases[] = {
      {{1000, 480}, true, false, {1000, 480}},  // 480000 pixels: not more
      {{1001, 480}, true, false, {800, 384}},
      {{600, 1200}, true, false, {400, 800}},
      {{1000, 1000}, true, false, {800, 800}},
      {{1200, 900}, true, false, {800, 600}},
      {{700, 700}, true, false, {700, 700}},    // more pixels, but never enlarged
      {{100000, 5}, true, false, {800, 1}},     // no side below a pixel
      {{4000, 3000}, false, false, {4000, 3000}},
      {{4000, 3000}, true, true, {4000, 3000}},  // a batch run works on the photo itself
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WorkingSize(c.Full, c.Downscale, c.BatchRunning), c.Expected) << c.Full.width() << " x " << c.Full.height();
  }
}

TEST(WorkingPhotoTest, ALargeJpegIsReadAtItsWorkingSizeWithItsScale) {
  test::ScratchFolder folder;
  Surface photo(2000, 1500);
  // Red rises by one every 8 columns and green by one every 6 rows, so a known pixel can be
  // checked after the reduction.
  for (int y = 0; y < 1500; ++y)
    for (int x = 0; x < 2000; ++x) photo.SetPixel(x, y, MakeColour(x / 8, y / 6, 128));
  WritePictureByExtension(folder.Path("large.jpg"), photo);

  const WorkingPhoto working = ReadWorkingPhoto(folder.Path("large.jpg"), true, false);
  // The longer side of 2000 × 1500 is brought to 800, a factor of 0.4 on both axes.
  EXPECT_EQ(working.Picture.Width(), 800);
  EXPECT_EQ(working.Picture.Height(), 600);
  EXPECT_EQ(working.FullSize, QSize(2000, 1500));
  EXPECT_DOUBLE_EQ(working.ScaleX, 0.4);
  EXPECT_DOUBLE_EQ(working.ScaleY, 0.4);
  // The gradient survives the reduced decode and the resample.
  EXPECT_NEAR(RedOf(working.Picture.PixelAt(400, 300)), 125, 3);
  EXPECT_NEAR(GreenOf(working.Picture.PixelAt(400, 300)), 125, 3);
}

TEST(WorkingPhotoTest, TransparencyBecomesBlackAndAnUnreadableFileIsAPictureError) {
  test::ScratchFolder folder;
  QImage image(20, 10, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  // The left half stays fully transparent and the right half is opaque white, so one read covers
  // both cases.
  for (int x = 10; x < 20; ++x)
    for (int y = 0; y < 10; ++y) image.setPixelColor(x, y, Qt::white);
  ASSERT_TRUE(image.save(QString::fromStdString(folder.Path("logo.png"))));

  const WorkingPhoto working = ReadWorkingPhoto(folder.Path("logo.png"), true, false);
  EXPECT_EQ(working.Picture.PixelAt(2, 2), Black);
  EXPECT_EQ(working.Picture.PixelAt(15, 2), White);
  EXPECT_EQ(working.BitsPerPixel, 32);

  // A file named .jpg that cannot be decoded must surface as PictureError.
  test::WriteBytes(folder.Path("broken.jpg"), {0xFF, 0xD8, 0xFF, 0x00});
  EXPECT_THROW(ReadWorkingPhoto(folder.Path("broken.jpg"), true, false), PictureError);
}

}  // namespace
}  // namespace stampora
