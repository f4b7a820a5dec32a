#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

TEST(ReadmeScreenshotTest, DrawsEveryWindowAtItsOwnSize) {
  QTemporaryDir out;
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  process.setProcessEnvironment(environment);
  process.start(README_SCREENSHOT, {out.path()});
  ASSERT_TRUE(process.waitForFinished(120000));
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

  // The windows are fixed-size; a window that was not drawn or drawn at
  // another size shows here.
  const struct {
    const char* File;
    QSize Size;
  } windows[] = {{"main_window.png", {832, 505}}, {"progress.png", {381, 102}}, {"exif.png", {418, 478}},
                 {"settings.png", {454, 313}},    {"about.png", {431, 267}},    {"splash.png", {420, 160}},
                 {"message.png", {350, 200}}};
  for (const auto& window : windows) {
    const QImage picture(out.path() + "/" + window.File);
    EXPECT_EQ(picture.size(), window.Size) << window.File;
  }
}

}  // namespace
