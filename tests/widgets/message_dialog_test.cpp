/*
 * Checks the confirmation dialog Tsure_Form: which buttons each Confirm mode shows and where,
 * which answer each button, Esc or the close box gives, and how the message text is shown.
 * AskAndThen queues an action before calling the modal Ask, so the action runs while the dialog is
 * open. The queued code also records the button layout into Seen. The owner sits at a fixed
 * geometry so the centring can be checked by arithmetic.
 */
#include "widgets/message_dialog.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "tests/support/the_skin.h"
#include "widgets/tvek_button.h"
#include "widgets/tvek_image.h"

namespace stampora {
namespace {

class TsureFormTest : public testing::Test {
 protected:
  TsureFormTest() : Form(SureFormPicturesOf(test::TheSkin())) { Owner.setGeometry(100, 80, 832, 505); }

  // Shows the dialog modally and lets the action answer it from inside.
  ConfirmAnswer AskAndThen(Confirm mode, const QString& text, std::function<void()> action) {
    // A zero-delay single shot runs only once Ask's modal loop is spinning, which is what lets the
    // action reach the shown dialog.
    QTimer::singleShot(0, &Form, [&] {
      Seen = Layout();
      action();
      if (Form.isVisible()) Form.close();  // never leave the test hanging
    });
    return Form.Ask(&Owner, mode, text);
  }

  // The left edges of the shown buttons, in the order OK, Yes to all, No, Cancel.
  std::vector<int> Layout() const {
    std::vector<int> lefts;
    for (const TVekImage* button : {Form.OK_button, Form.YESALL_button, Form.NO_button, Form.cancel_button})
      lefts.push_back(button->isVisible() ? button->x() : -1);
    return lefts;
  }

  static void Click(QWidget* button, Qt::MouseButton mouseButton = Qt::LeftButton) {
    // The click lands 10 pixels in from the button's corner, inside its 75 × 29 area.
    QTest::mouseClick(button, mouseButton, {}, QPoint(10, 10));
  }

  QWidget Owner;
  Tsure_Form Form;
  std::vector<int> Seen;
};

TEST_F(TsureFormTest, EachModeShowsItsButtonsInTheirPlaces) {
  struct Case {
    Confirm Mode;
    std::vector<int> Lefts;
  };
  const Case cases[] = {
      {Confirm::OkCancel, {96, -1, -1, 192}},
      {Confirm::OkOnly, {142, -1, -1, -1}},
      {Confirm::YesAllNoCancel, {32, 107, 182, 257}},
  };
  for (const Case& c : cases) {
    AskAndThen(c.Mode, "Question", [] {});
    EXPECT_EQ(Seen, c.Lefts) << static_cast<int>(c.Mode);
  }
  EXPECT_EQ(Form.OK_button->y(), 148);
  EXPECT_EQ(Form.OK_button->size(), QSize(75, 29));
}

TEST_F(TsureFormTest, EachButtonGivesItsAnswerAndCloses) {
  struct Case {
    const char* Button;
    bool Yes;
    bool YesToAll;
    bool Cancel;
  };
  const Case cases[] = {
      {"OK_button", true, false, false},
      {"YESALL_button", true, true, false},
      {"NO_button", false, false, false},
      {"cancel_button", false, false, true},
      {"VekButton2", false, false, false},  // the close box answers nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Button);
    // Setting all three flags beforehand shows that the showing clears them, since the close box
    // case expects all three false afterwards.
    Form.AnswerYes = Form.AnswerYesToAll = Form.AnswerCancel = true;  // cleared by the showing
    const ConfirmAnswer answer =
        AskAndThen(Confirm::YesAllNoCancel, "Overwrite?", [&] { Click(Form.findChild<QWidget*>(c.Button)); });
    EXPECT_FALSE(Form.isVisible());
    EXPECT_EQ(answer.AnswerYes, c.Yes);
    EXPECT_EQ(answer.AnswerYesToAll, c.YesToAll);
    EXPECT_EQ(answer.AnswerCancel, c.Cancel);
    EXPECT_EQ(Form.AnswerYes, c.Yes);  // the flags keep the answer after closing
  }
}

TEST_F(TsureFormTest, EscAnswersCancelWhereThereIsOneAndIsTheCloseBoxElsewhere) {
  struct Case {
    Confirm Mode;
    bool Cancel;
  };
  for (const Case& c :
       {Case{Confirm::YesAllNoCancel, true}, Case{Confirm::OkCancel, true}, Case{Confirm::OkOnly, false}}) {
    SCOPED_TRACE(static_cast<int>(c.Mode));
    bool closed = false;
    const ConfirmAnswer answer = AskAndThen(c.Mode, "Overwrite?", [&] {
      QTest::keyClick(&Form, Qt::Key_Escape);
      closed = !Form.isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(answer.AnswerCancel, c.Cancel);
    EXPECT_FALSE(answer.AnswerYes || answer.AnswerYesToAll);
  }
}

TEST_F(TsureFormTest, TheRightButtonPressesNothing) {
  bool stillOpen = false;
  const ConfirmAnswer answer = AskAndThen(Confirm::OkCancel, "Sure?", [&] {
    const QImage before = Form.OK_button->Picture();
    Click(Form.OK_button, Qt::RightButton);
    Click(Form.cancel_button, Qt::RightButton);
    stillOpen = Form.isVisible();
    EXPECT_EQ(Form.OK_button->Picture(), before);
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_FALSE(answer.AnswerYes || answer.AnswerCancel);
}

TEST_F(TsureFormTest, AThreeLineMessageShowsItsLinesWithOneButton) {
  int labelHeight = 0;
  QString shown;
  // The text mixes a lone carriage return with a CR LF pair; both are expected to become single
  // line feeds, while the leading spaces stay.
  AskAndThen(Confirm::OkOnly, "      First line.\rSecond line.\r\nThird line.", [&] {
    shown = Form.Label1->text();
    labelHeight = Form.Label1->height();
  });
  EXPECT_EQ(shown, "      First line.\nSecond line.\nThird line.");
  // The label must be tall enough for three lines, allowing two pixels less than three line
  // spacings.
  EXPECT_GE(labelHeight, 3 * Form.Label1->fontMetrics().lineSpacing() - 2);
  EXPECT_EQ(Seen, (std::vector<int>{142, -1, -1, -1}));
}

TEST_F(TsureFormTest, ALongLineWrapsInsideTheDialogAndMarkupStaysText) {
  // Markup in the path must show as literal text, and the 120-character word must not push the
  // label past the dialog's right edge.
  const QString path = "/photos/<b>holiday</b> " + QString(120, 'x') + " and more words after the very long name";
  QRect label;
  AskAndThen(Confirm::OkOnly, path, [&] { label = Form.Label1->geometry(); });
  EXPECT_LE(label.right(), Form.width());
  EXPECT_EQ(Form.Label1->textFormat(), Qt::PlainText);
  EXPECT_EQ(Form.Label1->text(), path);
}

TEST_F(TsureFormTest, TheDialogIsCentredOnItsOwner) {
  QPoint shownAt;
  AskAndThen(Confirm::OkOnly, "Tip", [&] { shownAt = Form.pos(); });
  // The owner's centre is (100 + 832/2, 80 + 505/2) = (516, 332); subtracting 175 and 100 puts the
  // dialog's corner at (341, 232).
  EXPECT_EQ(shownAt, QPoint(100 + 416 - 175, 80 + 252 - 100));
  EXPECT_EQ(Form.windowTitle(), "Zumo Watermark");
}

}  // namespace
}  // namespace stampora
