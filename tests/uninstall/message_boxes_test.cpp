/*
 * Tests MessageBoxes driven by the sandbox's answers file. Every box is really shown and takes the
 * next scripted answer. Each shown box is appended to the ".shown" file as one line of title, text
 * and answer joined by tabs. A missing answer, or one the box has no button for, falls back to the
 * escape button. The count of lines already in ".shown" decides which answer comes next, so a
 * later process continues where an earlier one stopped.
 */
#include "uninstall/message_boxes.h"

#include <QApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include "tests/uninstall/sandbox.h"

namespace stampora::uninstall {
namespace {

using test::Sandbox;

// Counts the message boxes that really appear on the screen.
class ShownBoxCounter : public QObject {
 public:
  // A filter on the application object sees the events of every object, so each QMessageBox that
  // gets a Show event is counted. The destructor removes the filter again.
  ShownBoxCounter() { qApp->installEventFilter(this); }
  ~ShownBoxCounter() override { qApp->removeEventFilter(this); }
  int Count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched)) ++Count;
    // Returning false lets every event through unchanged.
    return false;
  }
};

TEST(MessageBoxesTest, ScriptedAnswersAnswerRealBoxesInTurn) {
  Sandbox sandbox;
  sandbox.Answer({"No", "Yes", "Ok"});
  const MessageBoxes boxes = MessageBoxes::FromEnvironment();
  const ShownBoxCounter counter;
  const auto yesNo = QMessageBox::Yes | QMessageBox::No;
  EXPECT_EQ(boxes.Show(nullptr, QMessageBox::Question, "Tip", "First?", yesNo), QMessageBox::No);
  EXPECT_EQ(boxes.Show(nullptr, QMessageBox::Question, "Tip", "Second\nline", yesNo), QMessageBox::Yes);
  EXPECT_EQ(boxes.Show(nullptr, QMessageBox::Critical, "Tip", "Third", QMessageBox::Ok), QMessageBox::Ok);
  EXPECT_EQ(counter.Count, 3);
  // A line break in the text is recorded as backslash and "n", so each box stays on one line of
  // ".shown".
  EXPECT_EQ(sandbox.ShownBoxes(), QStringList({"Tip\tFirst?\tNo", "Tip\tSecond\\nline\tYes", "Tip\tThird\tOk"}));
}

TEST(MessageBoxesTest, AMissingOrUnfitAnswerTakesTheEscapeButton) {
  Sandbox sandbox;
  sandbox.Answer({"Yes", "Maybe"});
  const MessageBoxes boxes = MessageBoxes::FromEnvironment();
  // "Yes" fits no button of an Ok-only box, so its escape button, Ok, answers it.
  EXPECT_EQ(boxes.Show(nullptr, QMessageBox::Warning, "Tip", "Ok only", QMessageBox::Ok), QMessageBox::Ok);
  EXPECT_EQ(boxes.Show(nullptr, QMessageBox::Question, "Tip", "Unknown answer", QMessageBox::Yes | QMessageBox::No),
            QMessageBox::No);
  EXPECT_EQ(boxes.Show(nullptr, QMessageBox::Question, "Tip", "No answer left", QMessageBox::Yes | QMessageBox::No),
            QMessageBox::No);
  EXPECT_EQ(sandbox.ShownBoxes().size(), 3);
}

TEST(MessageBoxesTest, AnswersCountOnFromTheBoxesAnEarlierProcessShowed) {
  Sandbox sandbox;
  sandbox.Answer({"No", "Yes"});
  // One line already in ".shown" means the first answer is used up, so this box takes the second
  // answer, "Yes".
  Sandbox::Write(sandbox.AnswersFile() + ".shown", "Tip\tFirst?\tNo\n");
  const MessageBoxes boxes = MessageBoxes::FromEnvironment();
  EXPECT_EQ(boxes.Show(nullptr, QMessageBox::Question, "Tip", "Second?", QMessageBox::Yes | QMessageBox::No),
            QMessageBox::Yes);
}

TEST(MessageBoxesTest, ANoticeCarriesTheApplicationsTitle) {
  Sandbox sandbox;
  // Notify takes its title from the application name.
  QApplication::setApplicationName("Stampora Uninstall");
  MessageBoxes::FromEnvironment().Notify(nullptr, "Removed Error!");
  EXPECT_EQ(sandbox.ShownBoxes(), QStringList({"Stampora Uninstall\tRemoved Error!\tOk"}));
}

}  // namespace
}  // namespace stampora::uninstall
