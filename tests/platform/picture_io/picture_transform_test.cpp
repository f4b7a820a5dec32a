/*
 * Checks the picture transforms: the four menu commands, in-place transforms of a picture with
 * alpha, composition of transforms with Then, EXIF orientation applied on reading, where
 * rectangles land on a turned screen, and turning a GIF animation frame by frame. Letters gives
 * each pixel a distinct red value, so Read can report, as codes 0 to 5, where every source pixel
 * ended up. Each expected list is the turned picture read row by row.
 */
#include "platform/picture_io/picture_transform.h"

#include <gtest/gtest.h>

#include "platform/picture_io/gif_animation.h"
#include "platform/picture_io/picture_reader.h"
#include "tests/platform/picture_io/picture_test_support.h"

namespace stampora {
namespace {

// A 3 × 2 picture whose pixels are all different:  a b c
//                                                   d e f
Surface Letters() {
  Surface s(3, 2);
  // Red is 40 times the pixel's row-major position, so dividing by 40 in Read recovers the
  // position.
  for (int i = 0; i < 6; ++i) s.SetPixel(i % 3, i / 3, MakeColour(i * 40, 0, 0));
  return s;
}

std::vector<int> Read(const Surface& s) {
  std::vector<int> codes;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) codes.push_back(RedOf(s.PixelAt(x, y)) / 40);
  return codes;
}

TEST(PictureTransformTest, CommandsTurnTheWaysTheProgramDefines) {
  struct Case {
    TurnCommand Command;
    int Width;
    std::vector<int> Codes;
  };
  const Case cases[] = {
      // "Rotate CW" turns clockwise: the top edge a b c becomes the right edge.
      {TurnCommand::RotateCw, 2, {3, 0, 4, 1, 5, 2}},
      // "Rotate CCW" turns counter-clockwise: the top edge becomes the left edge.
      {TurnCommand::RotateCcw, 2, {2, 5, 1, 4, 0, 3}},
      // "Flip Horizontal" exchanges top and bottom, "Flip Vertical" left and right.
      {TurnCommand::FlipHorizontal, 3, {3, 4, 5, 0, 1, 2}},
      {TurnCommand::FlipVertical, 3, {2, 1, 0, 5, 4, 3}},
  };
  for (const Case& c : cases) {
    const Surface turned = Transformed(Letters(), ForCommand(c.Command));
    EXPECT_EQ(turned.Width(), c.Width);
    EXPECT_EQ(Read(turned), c.Codes) << static_cast<int>(c.Command);
  }
}

TEST(PictureTransformTest, OppositeCommandsRestoreThePicture) {
  const Surface picture = test::TestPicture(37, 21);
  auto apply = [](Surface s, TurnCommand a, TurnCommand b) {
    return Transformed(Transformed(s, ForCommand(a)), ForCommand(b));
  };
  // Besides inverse pairs, two clockwise quarter turns must equal the HalfTurn constant. 37 × 21
  // is not square, so a swapped width and height would show.
  EXPECT_EQ(apply(picture, TurnCommand::RotateCw, TurnCommand::RotateCcw), picture);
  EXPECT_EQ(apply(picture, TurnCommand::FlipHorizontal, TurnCommand::FlipHorizontal), picture);
  EXPECT_EQ(apply(picture, TurnCommand::FlipVertical, TurnCommand::FlipVertical), picture);
  const Surface half = apply(picture, TurnCommand::RotateCw, TurnCommand::RotateCw);
  EXPECT_EQ(half, Transformed(picture, HalfTurn));
}

TEST(PictureTransformTest, AlphaTurnsWithTheColour) {
  Picture picture;
  picture.Colour = Letters();
  picture.Alpha = {0, 1, 2, 3, 4, 5};
  Transform(picture, ForCommand(TurnCommand::RotateCw));
  // Alpha must land in the same places as the colour codes above, so the plane is turned with the
  // pixels.
  EXPECT_EQ(picture.Alpha, (std::vector<std::uint8_t>{3, 0, 4, 1, 5, 2}));
  EXPECT_EQ(Read(picture.Colour), (std::vector<int>{3, 0, 4, 1, 5, 2}));
}

// All eight ways to lay a rectangle on its grid, one after the other.
TEST(PictureTransformTest, TwoTransformsInARowAreTheirComposition) {
  std::vector<PixelTransform> all;
  // The three bits give every combination of transpose and the two mirrors, the eight symmetries
  // of a rectangle. All 64 ordered pairs are checked against applying the two transforms one after
  // the other.
  for (int bits = 0; bits < 8; ++bits) all.push_back({(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0});
  const Surface picture = test::TestPicture(5, 3);
  for (const PixelTransform& first : all)
    for (const PixelTransform& second : all)
      EXPECT_EQ(Transformed(picture, Then(first, second)), Transformed(Transformed(picture, first), second))
          << first.Transpose << first.MirrorColumns << first.MirrorRows << " then " << second.Transpose
          << second.MirrorColumns << second.MirrorRows;
  EXPECT_EQ(Then(QuarterTurnClockwise, QuarterTurnClockwise), HalfTurn);
  EXPECT_EQ(Then(QuarterTurnClockwise, QuarterTurnCounterClockwise), Unchanged);
}

// The eight camera samples show the same upright "F" once their EXIF
// orientation is applied; files 5 to 8 are stored on their side.
TEST(PictureTransformTest, CameraOrientationSamplesAllComeOutUpright) {
  const std::string folder = GOEXIF_SAMPLES "/samples/";
  const Picture upright = ReadPicture(folder + "f1-exif.jpg");
  ASSERT_EQ(upright.Width(), 40);
  ASSERT_EQ(upright.Height(), 80);
  // Every orientation from 2 to 8 must come out with orientation 1 and close to f1. The bound of 8
  // allows for JPEG loss. The header must report the upright 40 × 80 size too, including for 5 to
  // 8, which are stored 80 × 40.
  for (int orientation = 2; orientation <= 8; ++orientation) {
    const std::string path = folder + "f" + std::to_string(orientation) + "-exif.jpg";
    const Picture picture = ReadPicture(path);
    EXPECT_EQ(picture.Orientation, 1);
    EXPECT_LT(test::MeanDifference(picture.Colour, upright.Colour), 8.0) << path;
    const PictureHeader header = ReadPictureHeader(path);
    EXPECT_EQ(header.Width, 40) << path;
    EXPECT_EQ(header.Height, 80) << path;
  }
}

TEST(PictureTransformTest, RectanglesLandWhereTheirPixelsGo) {
  // A 2 × 1 rectangle at (1, 0) on a 4 × 3 screen.
  const PlacedRect rect{1, 0, 2, 1};
  // A clockwise turn of a 4 × 3 screen moves pixel (x, y) to (2 − y, x). The pixels (1, 0) and (2,
  // 0) go to (2, 1) and (2, 2), which makes a 1 × 2 rectangle at (2, 1).
  EXPECT_EQ(Transformed(rect, 4, 3, ForCommand(TurnCommand::RotateCw)), (PlacedRect{2, 1, 1, 2}));
  EXPECT_EQ(Transformed(rect, 4, 3, ForCommand(TurnCommand::RotateCcw)), (PlacedRect{0, 1, 1, 2}));
  EXPECT_EQ(Transformed(rect, 4, 3, ForCommand(TurnCommand::FlipHorizontal)), (PlacedRect{1, 2, 2, 1}));
  // Mirroring left and right sends x to 3 − x. That swaps columns 1 and 2, so this centred
  // rectangle stays where it was.
  EXPECT_EQ(Transformed(rect, 4, 3, ForCommand(TurnCommand::FlipVertical)), (PlacedRect{1, 0, 2, 1}));
}

TEST(PictureTransformTest, AnimationsTurnFrameByFrameWithPalettePositionsKept) {
  GifAnimation animation;
  animation.ScreenWidth = 5;
  animation.ScreenHeight = 4;
  animation.LoopCount = 3;
  const IndexedPicture small{2, 1, {Black, White, MakeColour(1, 2, 3)}, {1, 2}, 2};
  // Frame 1 covers the whole 5 × 4 screen with index 0 and has no transparent index. Frame 2 is
  // the 2 × 1 picture at (3, 2), whose transparent index is 2.
  animation.Frames = {{0, 0, {5, 4, {Black, White}, std::vector<std::uint8_t>(20, 0), {}}, GifDisposal::None, 10},
                      {3, 2, small, GifDisposal::Background, 25}};
  const GifAnimation turned = Transformed(animation, ForCommand(TurnCommand::RotateCw));
  EXPECT_EQ(turned.ScreenWidth, 4);
  EXPECT_EQ(turned.ScreenHeight, 5);
  EXPECT_EQ(turned.LoopCount, 3);
  ASSERT_EQ(turned.Frames.size(), 2u);
  const GifFrame& frame = turned.Frames[1];
  // On the 4 × 5 turned screen, (x, y) goes to (3 − y, x). The pixels (3, 2) and (4, 2) go to (1,
  // 3) and (1, 4), so the indices 1, 2 read top to bottom keep their order.
  EXPECT_EQ(frame.Left, 1);
  EXPECT_EQ(frame.Top, 3);
  EXPECT_EQ(frame.Picture.Width, 1);
  EXPECT_EQ(frame.Picture.Height, 2);
  EXPECT_EQ(frame.Picture.Indices, (std::vector<std::uint8_t>{1, 2}));
  EXPECT_EQ(frame.Picture.Palette, small.Palette);
  EXPECT_EQ(frame.Picture.TransparentIndex, 2);
  EXPECT_EQ(frame.Disposal, GifDisposal::Background);
  EXPECT_EQ(frame.DelayCentiseconds, 25);
  // The turned animation drawn frame by frame is the drawn animation turned.
  Surface before(5, 4), after(4, 5);
  for (const GifFrame& f : animation.Frames) DrawFrame(f, before);
  for (const GifFrame& f : turned.Frames) DrawFrame(f, after);
  EXPECT_EQ(after, Transformed(before, ForCommand(TurnCommand::RotateCw)));
}

}  // namespace
}  // namespace stampora
