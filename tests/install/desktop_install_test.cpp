// `cmake --install` into a sandbox prefix, then Stampora used as a desktop
// user would: both commands typed in a terminal, the menu entries with their
// icon, and a photo opened through the menu entry as a file manager does.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "platform/instance/single_instance.h"
#include "tests/install/install_sandbox.h"

namespace stampora {
namespace {

using test::Finished;
using test::InstallSandbox;
using test::RunProgram;

class DesktopInstallTest : public testing::Test {
 protected:
  void SetUp() override {
    const Finished install = sandbox.Install();
    ASSERT_EQ(install.ExitCode, 0) << install.Err.toStdString();
  }

  QString PhotoEntry() const { return sandbox.GroupFolder() + "/stampora.desktop"; }

  static QString Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

  // A value of the entry's [Desktop Entry] group, as written.
  static QString EntryValue(const QString& entry, const QString& key) {
    for (const QString& line : Read(entry).split('\n'))
      if (line.startsWith(key + '=')) return line.mid(key.size() + 1);
    return {};
  }

  InstallSandbox sandbox;
};

TEST_F(DesktopInstallTest, BothCommandsAreOnThePathOfThePrefixAndPrintTheVersion) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("PATH", sandbox.Prefix() + "/bin:" + environment.value("PATH"));
  environment.remove("QT_QPA_PLATFORM");  // --version needs no window system
  environment.remove("DISPLAY");
  const QStringList logged = sandbox.LoggedFiles();
  for (const QString command : {"stampora", "stampora-batch"}) {
    const QString link = sandbox.Prefix() + "/bin/" + command;
    const QFileInfo info(link);
    ASSERT_TRUE(info.isSymLink()) << link.toStdString();
    EXPECT_TRUE(info.symLinkTarget().startsWith(sandbox.ProgramFolder() + '/'));
    EXPECT_TRUE(logged.contains(link)) << link.toStdString();
    const QString found = QStandardPaths::findExecutable(command, {sandbox.Prefix() + "/bin"});
    ASSERT_EQ(found, link);
    const Finished run = RunProgram("sh", {"-c", QString("%1 --version").arg(command)}, environment);
    EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Out, QString("%1 %2\n").arg(command, STAMPORA_VERSION));
  }
}

TEST_F(DesktopInstallTest, TheIconIsInTheHicolorThemeAtEverySizeAndTheMenuEntriesShowIt) {
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QString icon = QString("%1/share/icons/hicolor/%2x%2/apps/stampora.png").arg(sandbox.Prefix()).arg(size);
    const QImage image(icon);
    ASSERT_FALSE(image.isNull()) << icon.toStdString();
    EXPECT_EQ(image.size(), QSize(size, size));
    EXPECT_TRUE(image.hasAlphaChannel());
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "corners stay clear";
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << "the mark fills the middle";
  }
  const QString biggest = sandbox.Prefix() + "/share/icons/hicolor/256x256/apps/stampora.png";
  for (const QString entry : {"stampora.desktop", "uninstall.desktop"})
    EXPECT_EQ(EntryValue(sandbox.GroupFolder() + '/' + entry, "Icon"), biggest) << entry.toStdString();
}

TEST_F(DesktopInstallTest, TheMenuEntriesPassTheDesktopEntryValidator) {
  for (const QString entry : {"stampora.desktop", "uninstall.desktop"}) {
    const Finished check = RunProgram("desktop-file-validate", {sandbox.GroupFolder() + '/' + entry});
    EXPECT_EQ(check.ExitCode, 0) << entry.toStdString() << "\n" << (check.Out + check.Err).toStdString();
    EXPECT_EQ(check.Out + check.Err, "") << entry.toStdString();
  }
  const QString mimeTypes = EntryValue(PhotoEntry(), "MimeType");
  for (const QString type : {"image/jpeg;", "image/png;", "image/tiff;", "image/bmp;", "image/gif;", "image/x-tga;",
                             "image/vnd.zbrush.pcx;", "image/vnd.microsoft.icon;", "image/vnd.adobe.photoshop;",
                             "image/x-canon-crw;"})
    EXPECT_TRUE(mimeTypes.contains(type)) << type.toStdString();
  EXPECT_TRUE(EntryValue(PhotoEntry(), "Exec").endsWith(" %f"));
}

TEST_F(DesktopInstallTest, ASecondInstallLeavesOneSetOfMenuEntriesAndALogListingEachFileOnce) {
  const Finished again = sandbox.Install();
  ASSERT_EQ(again.ExitCode, 0) << again.Err.toStdString();
  EXPECT_EQ(QDir(sandbox.GroupFolder()).entryList(QDir::Files), QStringList({"stampora.desktop", "uninstall.desktop"}));
  const QStringList logged = sandbox.LoggedFiles();
  EXPECT_EQ(QSet<QString>(logged.begin(), logged.end()).size(), logged.size());
  QStringList sorted = logged;
  sorted.sort();
  EXPECT_EQ(sorted, test::FilesUnder(sandbox.Prefix()));
}

// A "%" in the program's path is written "%%", so that a prefix named like
// a field code is not replaced by the photo. The entry still passes the
// validator.
TEST(DesktopEntryTest, APercentSignInThePrefixIsEscapedInTheEntrysCommand) {
  InstallSandbox sandbox("prefix %f ü");
  const Finished install = sandbox.Install();
  ASSERT_EQ(install.ExitCode, 0) << install.Err.toStdString();
  const QString entry = sandbox.GroupFolder() + "/stampora.desktop";
  QFile file(entry);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString content = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(content.contains("\nExec=\"" + sandbox.Root() + "/prefix %%f ü/lib/stampora/stampora\" %f\n"))
      << content.toStdString();
  const Finished check = RunProgram("desktop-file-validate", {entry});
  EXPECT_EQ(check.ExitCode, 0) << (check.Out + check.Err).toStdString();
}

// As a file manager's "Open with" does: GLib reads the entry, puts the photo
// in place of %f and starts the program, which hands the photo to the
// running Stampora (here the test, holding the single instance).
TEST_F(DesktopInstallTest, OpenWithStartsTheEntryWhichHandsThePhotoToTheRunningStampora) {
  SingleInstance running(SingleInstance::DefaultName());
  ASSERT_TRUE(running.Claim());
  QStringList handedOver;
  running.SetPathHandler([&](const QString& path) { handedOver.append(path); });
  const QString photo = sandbox.Root() + "/holiday 100% \"best\" $HOME.jpg";
  QFile(photo).open(QIODevice::WriteOnly);

  QProcess launch;
  launch.start("gio", {"launch", PhotoEntry(), photo});
  QDeadlineTimer deadline(60000);
  while (handedOver.isEmpty() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  launch.waitForFinished();
  EXPECT_EQ(launch.exitCode(), 0) << launch.readAllStandardError().toStdString();
  EXPECT_EQ(handedOver, QStringList{photo});
}

}  // namespace
}  // namespace stampora
