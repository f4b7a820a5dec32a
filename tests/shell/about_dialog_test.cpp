/*
 * Checks the about dialog built from the skin's about pictures and a home address. Its home label
 * shows the address underlined with a pointing cursor, opens it through the callback given at
 * construction only on a left click, and its close box hides the window.
 */
#include "shell/about_dialog.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/support/the_skin.h"
#include "widgets/tvek_button.h"

namespace stampora {
namespace {

class TaboutFormTest : public testing::Test {
 protected:
  TaboutFormTest()
      : About(AboutPicturesOf(test::TheSkin()), QUrl("https://stampora.example/"),
              [this](const QUrl& url) { Opened.push_back(url); }) {
    About.show();
  }

  // Every address the dialog asked to open, in order. It is declared before About so that it
  // exists before the dialog that calls into it.
  std::vector<QUrl> Opened;
  Tabout_form About;
};

TEST_F(TaboutFormTest, TheHomePageLinkOpensTheAddress) {
  EXPECT_EQ(About.Label2->text(), "https://stampora.example/");
  EXPECT_EQ(About.Label2->pos(), QPoint(47, 195));
  EXPECT_TRUE(About.Label2->font().underline());
  EXPECT_EQ(About.Label2->cursor().shape(), Qt::PointingHandCursor);
  // A right click must open nothing.
  QTest::mouseClick(About.Label2, Qt::RightButton);
  EXPECT_TRUE(Opened.empty());
  QTest::mouseClick(About.Label2, Qt::LeftButton);
  EXPECT_EQ(Opened, std::vector<QUrl>{QUrl("https://stampora.example/")});
}

TEST_F(TaboutFormTest, TheCloseBoxClosesIt) {
  EXPECT_EQ(About.size(), QSize(431, 267));
  EXPECT_EQ(About.VekButton2->geometry(), QRect(388, 4, 34, 33));
  EXPECT_TRUE(About.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(About.Label6->isVisibleTo(&About));
  EXPECT_EQ(About.Label4->text(), "Home:");
  QTest::mouseClick(About.VekButton2, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_FALSE(About.isVisible());
}

}  // namespace
}  // namespace stampora
