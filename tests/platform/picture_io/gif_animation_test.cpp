/*
 * Tests the GIF animation code against a shared three-frame fixture. It covers reading frames
 * exactly as a hand-built file stores them, drawing frames onto a canvas, taking the first frame
 * as a still picture, and writing animations, both rotated ones and ones colour-reduced from
 * full-colour frames. Written files are read back twice: ReadGifAnimation checks indices,
 * positions, disposal and transparency, and Qt's QImageReader checks frame count, delays and loop
 * count. ThreeFrames builds a fresh animation on each call, so a test may change its copy.
 */
#include "platform/picture_io/gif_animation.h"

#include <gtest/gtest.h>

#include <QImageReader>
#include <QString>

#include <algorithm>

#include "platform/picture_io/colour_reduction.h"
#include "platform/picture_io/picture_reader.h"
#include "platform/picture_io/picture_writer.h"
#include "tests/platform/picture_io/picture_test_support.h"
#include "tests/support/test_host.h"

namespace stampora {
namespace {

using test::ScratchFolder;

const Colour Red = MakeColour(255, 0, 0), Green = MakeColour(0, 255, 0), Blue = MakeColour(0, 0, 255);

// Builds a width × height picture whose every pixel is palette entry index, with an optional
// transparent index. The pixel count is multiplied as std::size_t, not int. For example, Block(3,
// 2, {Black, Blue}, 1) gives six pixels, all Blue.
IndexedPicture Block(int width, int height, std::vector<Colour> palette, std::uint8_t index,
                     std::optional<int> transparent = {}) {
  return {width, height, std::move(palette), std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height, index),
          transparent};
}

// Three frames on a 20 × 10 screen: a full red background, a green square
// with a transparent hole that is cleared afterwards, and a small blue one.
GifAnimation ThreeFrames() {
  GifAnimation animation;
  animation.ScreenWidth = 20;
  animation.ScreenHeight = 10;
  animation.LoopCount = 0;
  // The square uses index 0 (Green) everywhere and marks index 1 as transparent, so only pixels
  // set to 1 let the frame below show through.
  IndexedPicture square = Block(6, 6, {Green, White}, 0, 1);
  // Index 7 in a 6-wide picture is row 7 / 6 = 1, column 7 % 6 = 1. At the frame's offset (2, 3)
  // that lands on screen pixel (3, 4), the hole the drawing test checks.
  square.Indices[7] = 1;  // (1, 1) is transparent
  // Each entry is left, top, picture, disposal and delay in centiseconds. The delays 10, 25 and 40
  // become the 100, 250 and 400 ms that Qt reports for the rotated copy.
  animation.Frames = {{0, 0, Block(20, 10, {Red}, 0), GifDisposal::None, 10},
                      {2, 3, square, GifDisposal::Background, 25},
                      {15, 5, Block(3, 2, {Black, Blue}, 1), GifDisposal::None, 40}};
  return animation;
}

TEST(GifAnimationTest, FramesAreReadAsTheFileHoldsThem) {
  ScratchFolder folder;
  const GifAnimation animation = ThreeFrames();
  // The file is built by the test helper rather than by WriteGifAnimation, so this test exercises
  // the reader on its own.
  test::WriteBytes(folder.Path("hand.gif"), test::HandMadeGif(animation));
  const GifAnimation read = ReadGifAnimation(folder.Path("hand.gif"));
  EXPECT_EQ(read.ScreenWidth, 20);
  EXPECT_EQ(read.ScreenHeight, 10);
  ASSERT_EQ(read.Frames.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const GifFrame& got = read.Frames[i];
    const GifFrame& want = animation.Frames[i];
    EXPECT_EQ(got.Left, want.Left) << i;
    EXPECT_EQ(got.Top, want.Top) << i;
    EXPECT_EQ(got.Disposal, want.Disposal) << i;
    EXPECT_EQ(got.DelayCentiseconds, want.DelayCentiseconds) << i;
    EXPECT_EQ(got.Picture.Width, want.Picture.Width) << i;
    EXPECT_EQ(got.Picture.Indices, want.Picture.Indices) << i;
    EXPECT_EQ(got.Picture.TransparentIndex, want.Picture.TransparentIndex) << i;
    // The file's palettes have 256 entries; the used ones come first.
    ASSERT_GE(got.Picture.Palette.size(), want.Picture.Palette.size()) << i;
    // Only the first want-size entries are compared; the ASSERT_GE above keeps this from running
    // past the end of the read palette.
    EXPECT_TRUE(std::equal(want.Picture.Palette.begin(), want.Picture.Palette.end(), got.Picture.Palette.begin())) << i;
  }
}

TEST(GifAnimationTest, DrawingHonoursPositionAndTransparency) {
  const GifAnimation animation = ThreeFrames();
  Surface canvas = test::Filled(20, 10, White);
  // Frame 0 covers the whole 20 × 10 canvas in red, so the white fill no longer shows anywhere
  // after it.
  DrawFrame(animation.Frames[0], canvas);
  DrawFrame(animation.Frames[1], canvas);
  EXPECT_EQ(canvas.PixelAt(2, 3), Green);
  EXPECT_EQ(canvas.PixelAt(3, 4), Red);  // the transparent hole shows the frame below
  EXPECT_EQ(canvas.PixelAt(8, 3), Red);
  // The 6 × 6 square has 36 pixels, one of them the hole, so 35 green pixels remain and every
  // other pixel is red; frame 2 is not drawn.
  EXPECT_EQ(test::CountNot(canvas, Red), 35);
}

TEST(GifAnimationTest, TheFirstFrameIsThePictureOnItsScreen) {
  ScratchFolder folder;
  GifAnimation animation = ThreeFrames();
  // Dropping the red background leaves the green square as the first frame, so the screen around
  // it has no frame pixels at all.
  animation.Frames.erase(animation.Frames.begin());
  test::WriteBytes(folder.Path("first.gif"), test::HandMadeGif(animation));
  const Picture picture = ReadPicture(folder.Path("first.gif"));
  ASSERT_EQ(picture.Width(), 20);
  ASSERT_TRUE(picture.HasAlpha());
  EXPECT_EQ(picture.Colour.PixelAt(2, 3), Green);
  // Alpha is row-major with the screen width: (2, 3) is 3 × 20 + 2 = 62, the square's opaque
  // top-left pixel.
  EXPECT_EQ(picture.Alpha[3 * 20 + 2], 255);
  EXPECT_EQ(picture.Alpha[4 * 20 + 3], 0);  // the hole
  EXPECT_EQ(picture.Alpha[0], 0);           // off the frame
  // The photo read has no alpha channel, and pixels off the frame come out Black where the picture
  // read had them transparent.
  const Picture photo = ReadPhoto(folder.Path("first.gif"));
  EXPECT_FALSE(photo.HasAlpha());
  EXPECT_EQ(photo.Colour.PixelAt(0, 0), Black);
}

// Holds what Qt's reader reports for a file, kept apart from this code's own reader so that the
// two can be compared.
struct QtView {
  int Frames = 0;
  int LoopCount = 0;
  std::vector<int> DelaysMs;
  std::vector<QImage> Images;
};

QtView ReadWithQt(const std::string& path) {
  QImageReader reader(QString::fromStdString(path));
  QtView view;
  // Loop and image counts are taken before any frame is read. Frames are then read in order, with
  // each delay fetched right after its frame, so DelaysMs[i] pairs with Images[i] as the
  // expectations assume.
  view.LoopCount = reader.loopCount();
  view.Frames = reader.imageCount();
  for (int i = 0; i < view.Frames; ++i) {
    view.Images.push_back(reader.read());
    view.DelaysMs.push_back(reader.nextImageDelay());
  }
  return view;
}

TEST(GifAnimationTest, TurnedAnimationsAreWrittenWithTheirPalettesAndTimes) {
  ScratchFolder folder;
  // A quarter turn swaps the 20 × 10 screen to 10 × 20. The frames read back are compared with the
  // rotated animation, not with the original.
  const GifAnimation turned = Transformed(ThreeFrames(), ForCommand(TurnCommand::RotateCcw));
  WriteGifAnimation(folder.Path("turned.gif"), turned);
  const GifAnimation back = ReadGifAnimation(folder.Path("turned.gif"));
  ASSERT_EQ(back.Frames.size(), 3u);
  EXPECT_EQ(back.ScreenWidth, 10);
  EXPECT_EQ(back.ScreenHeight, 20);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(back.Frames[i].Picture.Indices, turned.Frames[i].Picture.Indices) << i;
    EXPECT_EQ(back.Frames[i].Left, turned.Frames[i].Left) << i;
    EXPECT_EQ(back.Frames[i].Top, turned.Frames[i].Top) << i;
    EXPECT_EQ(back.Frames[i].Disposal, turned.Frames[i].Disposal) << i;
    EXPECT_EQ(back.Frames[i].Picture.TransparentIndex, turned.Frames[i].Picture.TransparentIndex) << i;
  }
  const QtView qt = ReadWithQt(folder.Path("turned.gif"));
  EXPECT_EQ(qt.Frames, 3);
  EXPECT_EQ(qt.DelaysMs, (std::vector<int>{100, 250, 400}));
  EXPECT_EQ(qt.LoopCount, -1);  // Qt's word for "for ever"
  EXPECT_EQ(qt.Images.at(0).width(), 10);
}

TEST(GifAnimationTest, AnimatedGifsInEachColourReduction) {
  ScratchFolder folder;
  std::vector<AnimationFrame> frames;
  // The four 48 × 32 frames differ only in a (9, 9, 9) marker pixel at (i, 0). Odd frames get
  // Background disposal, and the delays run from 5 to 8 centiseconds.
  for (int i = 0; i < 4; ++i) {
    AnimationFrame frame;
    frame.Picture = test::TestPicture(48, 32);
    frame.Picture.SetPixel(i, 0, MakeColour(9, 9, 9));
    frame.DelayCentiseconds = 5 + i;
    frame.Disposal = i % 2 ? GifDisposal::Background : GifDisposal::None;
    // Only frame 3 names the marker colour as transparent, so frame 2 must come back with no
    // transparent index.
    if (i == 3) frame.TransparentColour = MakeColour(9, 9, 9);
    frames.push_back(frame);
  }
  for (GifColourReduction reduction :
       {GifColourReduction::AdaptivePalette, GifColourReduction::OptimizePalette, GifColourReduction::ColorJitter}) {
    // The file name carries the enum's integer value. The checks after the loop read anim1.gif and
    // anim2.gif as the OptimizePalette and ColorJitter files, which holds only while those
    // enumerators are 1 and 2.
    const std::string path = folder.Path("anim" + std::to_string(static_cast<int>(reduction)) + ".gif");
    WriteAnimatedGif(path, frames, reduction);
    const QtView qt = ReadWithQt(path);
    EXPECT_EQ(qt.Frames, 4);
    EXPECT_EQ(qt.DelaysMs, (std::vector<int>{50, 60, 70, 80}));
    // Both readers must agree on looping for ever: Qt reports -1, while ReadGifAnimation reports
    // 0.
    EXPECT_EQ(qt.LoopCount, -1);
    const GifAnimation back = ReadGifAnimation(path);
    ASSERT_EQ(back.Frames.size(), 4u);
    EXPECT_EQ(back.LoopCount, 0);
    EXPECT_EQ(back.Frames[1].Disposal, GifDisposal::Background);
    EXPECT_FALSE(back.Frames[2].Picture.TransparentIndex);
    ASSERT_TRUE(back.Frames[3].Picture.TransparentIndex);
    // The test expects frame 3 to be stored from column 0, so index 3 is the first-row pixel
    // painted with the transparent colour.
    EXPECT_EQ(back.Frames[3].Picture.Indices[3], *back.Frames[3].Picture.TransparentIndex);
    const Surface drawn = ToSurface(back.Frames[0].Picture);
    // The dithering reduction gets a looser bound on the first frame's mean difference from its
    // source, 25 against 6.
    EXPECT_LT(test::MeanDifference(drawn, frames[0].Picture), reduction == GifColourReduction::ColorJitter ? 25.0 : 6.0);
  }
  // "Optimize Palette" reserves the Windows system colours, exactly.
  const std::vector<Colour> optimized = ReadGifAnimation(folder.Path("anim1.gif")).Frames[0].Picture.Palette;
  for (Colour colour : WindowsSystemPalette())
    EXPECT_NE(std::find(optimized.begin(), optimized.end(), colour), optimized.end()) << std::hex << colour;
  // The web palette has only multiples of 51.
  const GifAnimation jitter = ReadGifAnimation(folder.Path("anim2.gif"));
  // Since 51 × 5 = 255, each channel may take only the six values 0, 51, 102, 153, 204 and 255.
  for (Colour c : jitter.Frames[0].Picture.Palette)
    EXPECT_TRUE(RedOf(c) % 51 == 0 && GreenOf(c) % 51 == 0 && BlueOf(c) % 51 == 0);
}

}  // namespace
}  // namespace stampora
