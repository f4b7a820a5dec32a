#include "widgets/progress_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "tests/support/the_skin.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

class TprogressFormTest : public testing::Test {
 protected:
  TprogressFormTest() : Progress(ProgressFormPicturesOf(test::TheSkin())) {
    Owner.setGeometry(100, 80, 832, 505);
    Owner.show();
  }

  // A loop over ten items as callers write it; Cancel is clicked while the
  // given item is worked on. Returns how many items were worked on.
  int RunLoop(int cancelAtItem) {
    Progress.Begin(&Owner, 10, "Loading...", true);
    int worked = 0;
    for (int i = 0; i < 10; ++i) {
      if (!Progress.Advance(i + 1)) break;
      ++worked;
      if (i + 1 == cancelAtItem)  // the click arrives while this item is worked on
        QTimer::singleShot(0, &Progress, [this] { QTest::mouseClick(Progress.cancel_button, Qt::LeftButton); });
    }
    Progress.Finish();
    return worked;
  }

  QWidget Owner;
  Tprogress_form Progress;
};

TEST_F(TprogressFormTest, NoItemsShowAnEmptyBarNotABusyOne) {
  Progress.Begin(&Owner, 0, "Loading...", true);
  EXPECT_GT(Progress.Gauge1->maximum(), Progress.Gauge1->minimum());  // 0 to 0 is Qt's busy animation
  EXPECT_EQ(Progress.Gauge1->value(), Progress.Gauge1->minimum());
  Progress.Finish();
}

TEST_F(TprogressFormTest, BeginShowsTheWindowOnTopOfItsDisabledOwner) {
  Progress.StopRequested = true;
  Progress.Begin(&Owner, 7, "Loading...", true);
  EXPECT_TRUE(Progress.isVisible());
  EXPECT_FALSE(Progress.StopRequested);
  EXPECT_FALSE(Owner.isEnabled());
  EXPECT_TRUE(Progress.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(Progress.pos(), QPoint(100 + 416 - 190, 80 + 252 - 51));
  EXPECT_EQ(Progress.Label4->text(), "Loading...");
  EXPECT_EQ(Progress.Gauge1->maximum(), 7);
  EXPECT_EQ(Progress.Gauge1->value(), 0);
  EXPECT_TRUE(Progress.Advance(3));
  EXPECT_EQ(Progress.Gauge1->value(), 3);
  Progress.Finish();
  EXPECT_FALSE(Progress.isVisible());
  EXPECT_TRUE(Owner.isEnabled());
  EXPECT_EQ(Progress.Label4->text(), "Current Progress :");
}

TEST_F(TprogressFormTest, AnOwnerLeftEnabledStaysEnabled) {
  Progress.Begin(&Owner, 2, "Current Progress :", false);
  EXPECT_TRUE(Owner.isEnabled());
  Progress.Finish();
  EXPECT_TRUE(Owner.isEnabled());
}

TEST_F(TprogressFormTest, CancelStopsTheLoopAfterTheCurrentItem) {
  EXPECT_EQ(RunLoop(0), 10);
  EXPECT_EQ(RunLoop(3), 4);  // the click is seen while item 4 starts, the loop stops before item 5
  EXPECT_TRUE(Progress.StopRequested);
  EXPECT_TRUE(Owner.isEnabled());
  EXPECT_FALSE(Progress.isVisible());
}

TEST_F(TprogressFormTest, TheRightButtonDoesNotCancel) {
  Progress.Begin(&Owner, 3, "Loading...", true);
  QTest::mouseClick(Progress.cancel_button, Qt::RightButton);
  EXPECT_FALSE(Progress.StopRequested);
  EXPECT_TRUE(Progress.isVisible());
  Progress.Finish();
}

TEST_F(TprogressFormTest, ClosingTheWindowByOtherMeansStopsTheLoopToo) {
  Progress.Begin(&Owner, 3, "Loading...", true);
  QCloseEvent close;
  QSpontaneKeyEvent::setSpontaneous(&close);  // as the window system sends it
  QApplication::instance()->notify(&Progress, &close);
  EXPECT_TRUE(Progress.StopRequested);
  EXPECT_FALSE(Progress.Advance(1));
  Progress.Finish();
  EXPECT_TRUE(Owner.isEnabled());
}

}  // namespace
}  // namespace stampora
