#include "platform/instance/single_instance.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <future>

#include <gtest/gtest.h>

namespace stampora {
namespace {

class SingleInstanceTest : public testing::Test {
 protected:
  QString Name() const { return Folder.filePath("Stampora-test"); }

  // Hands the path over from another thread, as a second program would, while
  // this thread runs the first instance's events.
  bool HandOverFromAnotherStart(const QString& path, int timeoutMs = 10000) {
    auto sent = std::async(std::launch::async, [&] { return SingleInstance(Name()).HandOver(path, timeoutMs); });
    while (sent.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
      QCoreApplication::processEvents();
    return sent.get();
  }

  QTemporaryDir Folder;
};

TEST_F(SingleInstanceTest, OnlyTheFirstStartClaims) {
  auto first = std::make_unique<SingleInstance>(Name());
  EXPECT_TRUE(first->Claim());
  EXPECT_FALSE(SingleInstance(Name()).Claim());
  first.reset();
  EXPECT_TRUE(SingleInstance(Name()).Claim());  // the first has ended
}

// A start killed before it wrote its pid leaves the lock file empty: a fresh
// one may belong to a start in progress, an old one to nobody.
TEST_F(SingleInstanceTest, AnEmptyLockFileCountsAsAbandonedOnlyOnceItIsOld) {
  QFile lock(Name() + ".lock");
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.close();
  EXPECT_FALSE(SingleInstance(Name()).Claim());
  ASSERT_TRUE(lock.open(QIODevice::Append));
  ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
  lock.close();
  EXPECT_TRUE(SingleInstance(Name()).Claim());
}

TEST_F(SingleInstanceTest, PathsOfAnyLengthArriveWholeAndInOrder) {
  SingleInstance first(Name());
  ASSERT_TRUE(first.Claim());
  std::vector<QString> received;
  first.SetPathHandler([&](const QString& path) { received.push_back(path); });

  const QString longPath = "/photos/" + QString(1000, QChar(0x00e9)) + ".jpg";  // far past 255 characters
  const QString paths[] = {"/photos/a.jpg", longPath, "/photos/line\nbreak and spaces.PNG", ""};
  for (const QString& path : paths) EXPECT_TRUE(HandOverFromAnotherStart(path));
  EXPECT_EQ(received, std::vector<QString>(std::begin(paths), std::end(paths)));
}

TEST_F(SingleInstanceTest, WithoutAHandlerThePathIsStillAnswered) {
  SingleInstance first(Name());
  ASSERT_TRUE(first.Claim());
  EXPECT_TRUE(HandOverFromAnotherStart("/photos/a.jpg"));
}

TEST_F(SingleInstanceTest, NobodyListeningMeansNoHandOver) {
  EXPECT_FALSE(SingleInstance(Name()).HandOver("/photos/a.jpg", 300));
}

}  // namespace
}  // namespace stampora
