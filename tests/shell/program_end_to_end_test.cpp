// The built program started for real, headless, with its own private runtime
// folder so that it meets only the instances the test makes.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <future>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/instance/single_instance.h"

namespace stampora {
namespace {

class ProgramEndToEndTest : public testing::Test {
 protected:
  QString InstanceName() const { return QDir(Runtime.path()).filePath(QString("Stampora-%1").arg(getuid())); }

  std::unique_ptr<QProcess> Start(const QStringList& arguments, const QString& workingFolder = {}) {
    auto program = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", Runtime.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program->setProcessEnvironment(environment);
    if (!workingFolder.isEmpty()) program->setWorkingDirectory(workingFolder);
    program->start(STAMPORA_PROGRAM, arguments);
    EXPECT_TRUE(program->waitForStarted());
    return program;
  }

  // Runs this process's events meanwhile: it may be the first instance.
  static int ExitCode(QProcess& program) {
    for (int waited = 0; !program.waitForFinished(10) && waited < 6000; ++waited) QCoreApplication::processEvents();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << program.readAllStandardError().toStdString();
    return program.exitCode();
  }

  // A first instance in this process that keeps what later starts hand over.
  std::unique_ptr<SingleInstance> FirstInstanceHere() {
    auto first = std::make_unique<SingleInstance>(InstanceName());
    EXPECT_TRUE(first->Claim());
    first->SetPathHandler([this](const QString& path) { Received.push_back(path); });
    return first;
  }

  // A later start in another thread, while this one runs the first's events.
  bool HandOverFromAnotherThread(const QString& photo) const {
    auto handedOver = std::async(std::launch::async, [&] { return SingleInstance(InstanceName()).HandOver(photo, 10000); });
    while (handedOver.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
      QCoreApplication::processEvents();
    return handedOver.get();
  }

  // Until it listens, which it does only once the lock is held and written:
  // the lock file alone appears before its holder is recorded in it.
  void WaitForTheProgramToClaim() const {
    for (int waited = 0; !QFile::exists(InstanceName()) && waited < 3000; ++waited) QThread::msleep(10);
  }

  QTemporaryDir Runtime;
  QTemporaryDir Photos;
  std::vector<QString> Received;
};

TEST_F(ProgramEndToEndTest, ASecondStartHandsOverItsPhotoAndEnds) {
  auto first = FirstInstanceHere();
  const QString photo = Photos.filePath(QString(300, 'p') + " ünïcode.jpg");  // longer than the old 255 limit
  auto second = Start({photo});
  EXPECT_EQ(ExitCode(*second), 0);
  EXPECT_EQ(Received, std::vector<QString>{photo});
}

TEST_F(ProgramEndToEndTest, ARelativePathArrivesWhole) {
  auto first = FirstInstanceHere();
  auto second = Start({"holiday/IMG 0001.jpg"}, Photos.path());
  EXPECT_EQ(ExitCode(*second), 0);
  EXPECT_EQ(Received, std::vector<QString>{Photos.filePath("holiday/IMG 0001.jpg")});
}

TEST_F(ProgramEndToEndTest, ASecondStartWithoutAPhotoJustEndsAndLeavesTheFirstAsItWas) {
  auto first = FirstInstanceHere();
  auto second = Start({});
  EXPECT_EQ(ExitCode(*second), 0);
  EXPECT_TRUE(Received.empty());
  EXPECT_TRUE(HandOverFromAnotherThread(Photos.filePath("c.jpg")));  // still the one listening
  EXPECT_EQ(Received, std::vector<QString>{Photos.filePath("c.jpg")});
}

TEST_F(ProgramEndToEndTest, TheFirstStartTakesHandOversUntilItEnds) {
  auto program = Start({});
  WaitForTheProgramToClaim();
  EXPECT_FALSE(SingleInstance(InstanceName()).Claim());
  EXPECT_TRUE(SingleInstance(InstanceName()).HandOver(Photos.filePath("a.jpg"), 10000));
  program->terminate();  // the main window runs until it is closed
  program->waitForFinished();
  EXPECT_TRUE(SingleInstance(InstanceName()).Claim());
}

TEST_F(ProgramEndToEndTest, AnInstanceThatWasKilledIsReplaced) {
  auto program = Start({});
  WaitForTheProgramToClaim();
  program->kill();
  program->waitForFinished();
  auto first = FirstInstanceHere();  // over the dead one's lock and socket files
  EXPECT_TRUE(HandOverFromAnotherThread(Photos.filePath("b.jpg")));
  EXPECT_EQ(Received, std::vector<QString>{Photos.filePath("b.jpg")});
}

}  // namespace
}  // namespace stampora
