/*
 * Drives PhotoListView with real Qt mouse events and then reads the shared PhotoSelection, the
 * scroll bar and the view's own flags to check how presses, drags, double clicks and the right
 * button choose rows. Each test gets a fresh view inside a 433 by 236 box. The test fills the
 * PhotoList with small generated files and sends events at row centres, so every position follows
 * from PhotoListView::RowHeight alone. Selection order matters: Indices() lists rows in the order
 * they were chosen, not sorted. Painting and the name-shortening helper ShownInRow are checked
 * last.
 */
#include "photolist/photo_list_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "tests/photolist/photo_fixtures.h"

namespace stampora {
namespace {

// All positions below are multiples of this height. A later comment puts row 3 at 174, so Row is
// 58.
constexpr int Row = PhotoListView::RowHeight;

class PhotoListViewTest : public testing::Test {
 protected:
  PhotoListViewTest() {
    Box.resize(433, 236);
    // View is declared last, so it is destroyed before the box, bar, list and selection it holds
    // references to.
    View = std::make_unique<PhotoListView>(Box, Bar, Photos, Selection);
  }

  void Fill(int count) {
    for (int i = 0; i < count; ++i) {
      const std::string name = "photo" + std::to_string(i) + ".png";
      // Each file is an 8 by 6 picture named photoN.png. An ASSERT inside this void helper only
      // ends Fill, not the calling test.
      ASSERT_TRUE(Photos.AddPhotoFile(Folder.Write(name, 8, 6), name));
    }
    // Called once after every file is added, so the view is sized for the final row count.
    View->FitToList();
  }

  // The middle of a row, in the list's coordinates.
  static QPoint OnRow(int row) { return {200, row * Row + Row / 2}; }

  void Click(int row, Qt::KeyboardModifiers modifiers = {}) {
    // A press and release at the row's centre. x 200 lies well inside the 433-wide box.
    QTest::mouseClick(View.get(), Qt::LeftButton, modifiers, OnRow(row));
  }

  // A pointer move with the left button held.
  void MoveTo(QPoint position, Qt::KeyboardModifiers modifiers = {}) {
    // A move event has no button of its own, so the button argument is NoButton and the held left
    // button goes in the buttons field, as in a real drag.
    QMouseEvent move(QEvent::MouseMove, position, View->mapToGlobal(position), Qt::NoButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(View.get(), &move);
  }

  test::PhotoFolder Folder;
  QWidget Box;
  QScrollBar Bar{Qt::Vertical};
  PhotoList Photos;
  PhotoSelection Selection;
  std::unique_ptr<PhotoListView> View;
};

TEST_F(PhotoListViewTest, ClicksChooseRowsByTheKeysHeld) {
  Fill(6);
  struct Press {
    int Row;
    Qt::KeyboardModifiers Keys;
  };
  struct Case {
    const char* Name;
    std::vector<Press> Presses;
    std::vector<int> Selected;
  };
  // Ctrl+Shift combines both flags, and the last case shows it acts like no modifier at all.
  const Qt::KeyboardModifiers plain{}, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
  const Case cases[] = {
      {"a plain click selects its row alone", {{2, plain}, {4, plain}}, {4}},
      {"Ctrl adds a row", {{2, plain}, {4, ctrl}}, {2, 4}},
      {"Ctrl takes a selected row out", {{2, plain}, {4, ctrl}, {2, ctrl}}, {4}},
      {"Ctrl on the only selected row leaves none", {{1, plain}, {1, ctrl}}, {}},
      {"Shift selects from the anchor towards the row", {{4, plain}, {1, shift}}, {4, 3, 2, 1}},
      {"Shift without a click before starts at row 0", {{2, shift}}, {0, 1, 2}},
      {"Shift on the anchor selects it alone", {{3, plain}, {3, shift}}, {3}},
      {"Shift keeps the anchor", {{1, plain}, {3, shift}, {0, shift}}, {1, 0}},
      {"Ctrl+Shift acts as a plain click", {{1, plain}, {3, ctrl | shift}}, {3}},
  };
  for (const Case& c : cases) {
    Selection.Clear();
    // Every case starts from nothing selected and an anchor of 0, so no case inherits the previous
    // one. This is also why a Shift click with no plain click before it runs from row 0.
    Selection.SelectionAnchor = 0;
    for (const Press& press : c.Presses) Click(press.Row, press.Keys);
    // The case name is streamed so a failure says which rule broke.
    EXPECT_EQ(Selection.Indices(), c.Selected) << c.Name;
  }
}

TEST_F(PhotoListViewTest, APressBelowTheLastRowChangesNothing) {
  Fill(1);
  // With one row, the view keeps the box's height, so the press at row 2 (y = 2 * Row + Row / 2)
  // still lands inside the widget but below every row.
  EXPECT_EQ(View->height(), 236);  // one row is not taller than the box
  Click(0);
  Click(2);
  EXPECT_EQ(Selection.Indices(), std::vector<int>{0});
  // PressRow records the row under the press even when no photo is there.
  EXPECT_EQ(View->PressRow, 2);
}

TEST_F(PhotoListViewTest, DraggingUpSelectsTheRowsInTheOrderPassed) {
  Fill(4);
  QSignalSpy released(View.get(), &PhotoListView::Released);
  QTest::mousePress(View.get(), Qt::LeftButton, {}, OnRow(2));
  // Pressing on a row starts drag selection at once, before any move.
  EXPECT_TRUE(View->DragSelecting);
  MoveTo(OnRow(1));
  MoveTo(OnRow(0));
  QTest::mouseRelease(View.get(), Qt::LeftButton, {}, OnRow(0));
  // The rows are added in the order the pointer crossed them, and Current is the last one reached.
  EXPECT_EQ(Selection.Indices(), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(Selection.Current(), 0);
  EXPECT_FALSE(View->DragSelecting);
  EXPECT_EQ(released.count(), 1);
}

TEST_F(PhotoListViewTest, DraggingWithCtrlKeepsTheRowsSelectedBefore) {
  Fill(6);
  Click(5);
  QTest::mousePress(View.get(), Qt::LeftButton, Qt::ControlModifier, OnRow(1));
  MoveTo(OnRow(2), Qt::ControlModifier);
  // Row 5 from the plain click survives, and the Ctrl drag appends 1 then 2 after it.
  EXPECT_EQ(Selection.Indices(), (std::vector<int>{5, 1, 2}));
  QTest::mouseRelease(View.get(), Qt::LeftButton, Qt::ControlModifier, OnRow(2));
}

TEST_F(PhotoListViewTest, ADragNearTheBottomScrollsOnByARow) {
  Fill(12);
  QTest::mousePress(View.get(), Qt::LeftButton, {}, OnRow(1));
  MoveTo(OnRow(3));  // row 3 starts at 174: not yet
  EXPECT_EQ(Bar.value(), 0);
  MoveTo(OnRow(4));
  // With Row 58, OnRow(3) is y 203 and OnRow(4) is y 261, past the 236-pixel box. Only the second
  // move scrolls, and by exactly one row: the bar rises by Row and the view's top moves to -Row.
  EXPECT_EQ(Bar.value(), Row);
  EXPECT_EQ(View->Top(), -Row);
  QTest::mouseRelease(View.get(), Qt::LeftButton, {}, OnRow(4));
  // Every row the drag covered, from the pressed row down, in order.
  EXPECT_EQ(Selection.Indices(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(PhotoListViewTest, TheRightButtonAsksForTheMenuOnlyOverARow) {
  Fill(2);
  QSignalSpy menu(View.get(), &PhotoListView::ContextMenuRequested);
  QSignalSpy released(View.get(), &PhotoListView::Released);
  QTest::mouseClick(View.get(), Qt::RightButton, {}, OnRow(1));
  ASSERT_EQ(menu.count(), 1);
  // The request carries the press point mapped to global coordinates, ready for placing a menu.
  EXPECT_EQ(menu[0][0].toPoint(), View->mapToGlobal(OnRow(1)));
  // With only two rows, row 3 lies below the list, so no second request is made.
  QTest::mouseClick(View.get(), Qt::RightButton, {}, OnRow(3));
  EXPECT_EQ(menu.count(), 1);
  // Right clicks never emit Released.
  EXPECT_EQ(released.count(), 0);
  EXPECT_TRUE(Selection.Empty());  // the right button never selects
}

TEST_F(PhotoListViewTest, ADoubleClickOnARowSelectsItAndMovesOn) {
  Fill(3);
  QSignalSpy moveOn(View.get(), &PhotoListView::RowDoubleClicked);
  Click(0);
  // After row 0 was clicked, the double click leaves row 2 alone selected and emits one
  // RowDoubleClicked.
  QTest::mouseDClick(View.get(), Qt::LeftButton, {}, OnRow(2));
  EXPECT_EQ(moveOn.count(), 1);
  EXPECT_EQ(Selection.Indices(), std::vector<int>{2});
  // The double click does not leave a drag selection running.
  EXPECT_FALSE(View->DragSelecting);
  // Row 3 is past the three rows, so there is no signal.
  QTest::mouseDClick(View.get(), Qt::LeftButton, {}, OnRow(3));
  EXPECT_EQ(moveOn.count(), 1);
}

TEST_F(PhotoListViewTest, AnEmptyListIgnoresPresses) {
  QTest::mousePress(View.get(), Qt::LeftButton, {}, OnRow(0));
  EXPECT_FALSE(View->DragSelecting);
  QTest::mouseRelease(View.get(), Qt::LeftButton, {}, OnRow(0));
  EXPECT_TRUE(Selection.Empty());
  // The empty view paints the same grey that the next test finds beside an unselected row.
  EXPECT_EQ(View->grab().toImage().pixelColor(200, 100), QColor(215, 215, 215));
}

// Rows are drawn at whatever position the list is scrolled to.
TEST_F(PhotoListViewTest, RowsInSightArePaintedWithTheirSelectionAndThumbnail) {
  Fill(10);
  Selection.SelectOnly(3);
  Box.show();
  // Scrolling by three rows puts row 3 at the top of the box, so y 30 lies in row 3 and Row + 30
  // in row 4.
  View->SetScrollPosition(3 * Row);
  const QImage shown = Box.grab().toImage();
  const QColor selected(50, 50, 250);
  EXPECT_EQ(shown.pixelColor(4, 30), selected);                     // row 3, outer band
  EXPECT_EQ(shown.pixelColor(7, 30), selected);                     // inside the row
  EXPECT_EQ(shown.pixelColor(4, Row + 30), QColor(215, 215, 215));  // row 4: no band
  EXPECT_EQ(shown.pixelColor(7, Row + 30), QColor(Qt::white));
  // The thumbnail's frame is found at (9, 6), and a lighter grey 65 and 20 pixels further in.
  EXPECT_EQ(shown.pixelColor(9, 6), QColor(100, 100, 100));  // the thumbnail's frame
  EXPECT_EQ(shown.pixelColor(9 + 65, 6 + 20), QColor(180, 180, 180));
}

TEST(ShownInRowTest, LongNamesAreCutAfterFiftySevenCharacters) {
  const std::string sixty(60, 'n');
  EXPECT_EQ(ShownInRow(sixty), QString::fromStdString(sixty));
  // One character over sixty cuts the name to 57 characters plus three dots, 60 characters in all.
  EXPECT_EQ(ShownInRow(sixty + "x"), QString(57, 'n') + "...");
  EXPECT_EQ(ShownInRow(""), "");
}

}  // namespace
}  // namespace stampora
