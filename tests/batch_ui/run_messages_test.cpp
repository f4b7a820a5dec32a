/*
 * Checks the two texts built from a batch run's failed photos: the end-of-run question, which
 * names at most two files and counts the rest, and the full failure list. Failed makes outcomes
 * that all share one reason, so the cases differ only in their paths.
 */
#include "batch/ui/run_messages.h"

#include <QStringList>

#include <gtest/gtest.h>

#include "tests/support/qt_printing.h"

namespace stampora {
namespace {

// Each path becomes one outcome with the reason "cannot be read", in the given order.
std::vector<PhotoOutcome> Failed(std::initializer_list<const char*> paths) {
  std::vector<PhotoOutcome> failures;
  for (const char* path : paths) {
    PhotoOutcome outcome;
    outcome.Source = path;
    outcome.Reason = "cannot be read";
    failures.push_back(outcome);
  }
  return failures;
}

// The question's lines are joined by carriage returns and keep their leading spaces. A failed
// photo is named by its file name only. With four failures the first two are named and the other 2
// are counted. The long name is cut to its first 24 characters, followed by "...".
TEST(RunMessagesTest, TheEndQuestionNamesAtMostTwoFailuresAndCutsLongNames) {
  const struct {
    std::vector<PhotoOutcome> Failures;
    QString Question;
  } cases[] = {
      {{},
       "                 Image processing finished!\r       Do you want to open the destination folder?"},
      {Failed({"/p/a.jpg"}),
       "                 Image processing finished!\r       1 photo could not be processed:\r       a.jpg\r"
       "       Do you want to open the destination folder?"},
      {Failed({"/p/a.jpg", "/p/b.png", "/p/c.gif", "/p/d.tif"}),
       "                 Image processing finished!\r       4 photos could not be processed:\r"
       "       a.jpg, b.png and 2 more\r       Do you want to open the destination folder?"},
      {Failed({"/p/a_very_long_name_of_a_photo_from_a_camera.jpg"}),
       "                 Image processing finished!\r       1 photo could not be processed:\r"
       "       a_very_long_name_of_a_ph...\r       Do you want to open the destination folder?"},
  };
  for (const auto& c : cases) EXPECT_EQ(EndOfRunQuestion(c.Failures), c.Question);
}

TEST(RunMessagesTest, TheFailureListHoldsEveryPhotoWithItsReason) {
  std::vector<PhotoOutcome> failures;
  for (int i = 0; i < 12; ++i) failures.push_back(Failed({"/p/x.jpg"})[0]);
  failures[11].Source = "/p/last one.png";
  failures[11].Reason = "the folder is full";
  // Unlike the question, the list has no cap. Exactly 12 items also means the text ends without a
  // trailing newline, which would have added an empty 13th item.
  const QStringList lines = FailureList(failures).split('\n');
  ASSERT_EQ(lines.size(), 12);
  EXPECT_EQ(lines[0], "/p/x.jpg: cannot be read");
  EXPECT_EQ(lines[11], "/p/last one.png: the folder is full");
}

}  // namespace
}  // namespace stampora
