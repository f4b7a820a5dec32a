/*
 * Implements the Sandbox helpers. The constructor makes the program folder and points
 * XDG_DATA_HOME, XDG_CONFIG_HOME and STAMPORA_UNINSTALL_ANSWERS into the temporary root, and child
 * processes inherit these settings. The destructor unsets the three variables. The environment
 * belongs to the whole process, so a sandbox created while another lives overrides the first one's
 * settings, and ending either sandbox clears them for both.
 */
#include "tests/uninstall/sandbox.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

namespace stampora::uninstall::test {
namespace {

// These are unset, not restored, when a sandbox ends.
constexpr const char* Variables[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "STAMPORA_UNINSTALL_ANSWERS"};

}  // namespace

Sandbox::Sandbox() {
  QDir().mkpath(ProgramFolder());
  qputenv("XDG_DATA_HOME", QFile::encodeName(DataHome()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(ConfigHome()));
  qputenv("STAMPORA_UNINSTALL_ANSWERS", QFile::encodeName(AnswersFile()));
}

Sandbox::~Sandbox() {
  for (const char* variable : Variables) qunsetenv(variable);
}

void Sandbox::Write(const QString& path, const QByteArray& content) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  // The ASSERT only ends this helper, and the path is printed to say which write failed.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(content);
}

QByteArray Sandbox::Read(const QString& path) {
  QFile file(path);
  // A missing or unreadable file reads as an empty array, so a missing file and an empty one look
  // the same to callers.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Sandbox::WriteLog(const QStringList& paths) const {
  // The header "Stampora Uninstall", then one path per line, ending with a newline.
  Write(InProgram("Uninstall.txt"), (QStringList{"Stampora Uninstall"} + paths).join('\n').toUtf8() + '\n');
}

QString Sandbox::AddUninstaller(const QString& name) const {
  const QString path = InProgram(name);
  // QFile::copy does not overwrite, so a copy under a name that already exists fails this
  // expectation.
  EXPECT_TRUE(QFile::copy(UNINSTALL_PROGRAM, path)) << path.toStdString();
  return path;
}

// The answers are joined by line ends, with no newline after the last one.
void Sandbox::Answer(const QStringList& answers) const { Write(AnswersFile(), answers.join('\n').toUtf8()); }

QStringList Sandbox::ShownBoxes() const {
  QStringList boxes = QString::fromUtf8(Read(AnswersFile() + ".shown")).split('\n');
  boxes.removeAll(QString());
  return boxes;
}

bool HandedOverAndCleanedUp(const Sandbox& sandbox, int boxes) {
  // "At least" rather than "exactly", so extra boxes do not keep the wait going.
  return sandbox.ShownBoxes().size() >= boxes && !EntryExists(sandbox.InProgram("Utemp")) &&
         !EntryExists(sandbox.InProgram("autodelself.sh"));
}

bool WaitUntil(const std::function<bool()>& condition) {
  // Each round checks the condition, then runs pending Qt events and sleeps 20 ms, for at most 30
  // 000 ms in total.
  const QDeadlineTimer deadline(30000);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents();
    QThread::msleep(20);
  }
  return true;
}

bool EntryExists(const QString& path) {
  const QFileInfo info(path);
  // exists() follows links, so a dangling link would read as missing. isSymLink() catches that
  // case.
  return info.exists() || info.isSymLink();
}

}  // namespace stampora::uninstall::test
