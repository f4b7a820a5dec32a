/*
 * Checks the crop frame's mouse rules: how close a press must be to a grip, which grip it hits,
 * which edges a grip moves, and how a moved frame is kept inside the picture.
 */
#include "editor/crop_drag.h"

#include <gtest/gtest.h>

namespace stampora {
namespace {

TEST(CropDragTest, GripsAreFoundInOrderWithinTheToleranceOfThePhotosSize) {
  // The tolerance is 16 once the photo is 1024 wide or 768 high, and 8 otherwise.
  EXPECT_EQ(GripTolerance({1024, 100}), 16);
  EXPECT_EQ(GripTolerance({100, 768}), 16);
  EXPECT_EQ(GripTolerance({1023, 767}), 8);

  // The frame holds left, top, right and bottom, as the edge moves below show.
  const CropFrame frame{100, 100, 300, 200};
  struct Case {
    QPointF Point;
    double Tolerance;
    CropGrip Expected;
  };
  // Corners are tried first and must be closer than the tolerance. An edge counts only more than
  // the tolerance away from its corners, so 116 on either axis hits nothing, while 117 along the
  // top hits the top edge.
  const Case cases[] = {
      {{110, 110}, 16, CropGrip::TopLeft},     {{290, 105}, 16, CropGrip::TopRight},
      {{300, 200}, 16, CropGrip::BottomRight}, {{90, 190}, 16, CropGrip::BottomLeft},
      {{100, 150}, 16, CropGrip::Left},        {{300, 150}, 16, CropGrip::Right},
      {{200, 100}, 16, CropGrip::Top},         {{200, 200}, 16, CropGrip::Bottom},
      {{116, 100}, 16, CropGrip::None},        // strict: 16 away is neither the corner nor yet the edge
      {{117, 100}, 16, CropGrip::Top},
      {{110, 110}, 8, CropGrip::None},         {{200, 150}, 16, CropGrip::None},
      {{100, 116}, 16, CropGrip::None},        // on the left edge, but not more than the tolerance below the corner
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GripAt(c.Point, frame, c.Tolerance), c.Expected) << c.Point.x() << "," << c.Point.y();
  }
}

TEST(CropDragTest, AGripMovesItsOwnEdges) {
  const CropFrame frame{10, 20, 80, 90};
  EXPECT_EQ(MoveGripEdges(frame, CropGrip::TopLeft, {5, -5}), (CropFrame{15, 15, 80, 90}));
  EXPECT_EQ(MoveGripEdges(frame, CropGrip::BottomRight, {5, -5}), (CropFrame{10, 20, 85, 85}));
  EXPECT_EQ(MoveGripEdges(frame, CropGrip::Right, {5, -5}), (CropFrame{10, 20, 85, 90}));
  EXPECT_EQ(MoveGripEdges(frame, CropGrip::Top, {5, -5}), (CropFrame{10, 15, 80, 90}));
}

TEST(CropDragTest, TheWholeRectangleStopsAtThePicturesEdgeKeepingItsSize) {
  EXPECT_EQ(MovePercentFrame({20, 20, 80, 80}, {30, -30}), (CropFrame{40, 0, 100, 60}));
  EXPECT_EQ(MovePercentFrame({20, 20, 80, 80}, {10, 5}), (CropFrame{30, 25, 90, 85}));
  // A percent frame is pushed back to the edge with its size kept, here 40 to 100 and 0 to 60. A
  // pixel span that would cross the edge is refused instead, and the last pixel is 999.
  EXPECT_EQ(MovePixelSpan(10, 110, -5, 1000), (std::pair{5, 105}));
  EXPECT_EQ(MovePixelSpan(10, 110, -11, 1000), std::nullopt);
  EXPECT_EQ(MovePixelSpan(10, 990, 10, 1000), std::nullopt);  // the last pixel is 999
  // Moves are rounded, so 10 + 9.6 and 989 + 9.6 become 20 and 999.
  EXPECT_EQ(MovePixelSpan(10, 989, 9.6, 1000), (std::pair{20, 999}));
}

}  // namespace
}  // namespace stampora
