#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "tests/support/x_server.h"

namespace {

// Every window the tool draws, at the size it has.
const struct {
  const char* File;
  QSize Size;
} Windows[] = {{"main_window.png", {832, 505}}, {"progress.png", {381, 102}}, {"exif.png", {418, 478}},
               {"settings.png", {454, 313}},    {"about.png", {431, 267}},    {"splash.png", {420, 160}},
               {"message.png", {350, 200}},     {"editor.png", {921, 627}},     {"editor_frame.png", {921, 627}},     {"gallery.png", {598, 222}},
               {"editor_image.png", {921, 627}}, {"editor_crop.png", {921, 627}}, {"editor_resize.png", {921, 627}}, {"editor_rename.png", {921, 627}},
               {"output.png", {459, 341}},    {"text_settings.png", {368, 488}}};

// One run of the tool for every test: it draws every window.
class ReadmeScreenshotTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    out_ = new QTemporaryDir;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.start(README_SCREENSHOT, {out_->path()});
    finished_ = process.waitForFinished(120000);
    exitCode_ = process.exitCode();
    stdout_ = QString::fromLocal8Bit(process.readAllStandardOutput());
    stderr_ = QString::fromLocal8Bit(process.readAllStandardError());
  }
  static void TearDownTestSuite() { delete out_; }

  void SetUp() override {
    ASSERT_TRUE(finished_);
    ASSERT_EQ(exitCode_, 0) << stderr_.toStdString();
  }

  static inline QTemporaryDir* out_ = nullptr;
  static inline bool finished_ = false;
  static inline int exitCode_ = -1;
  static inline QString stdout_, stderr_;
};

TEST_F(ReadmeScreenshotTest, DrawsEveryWindowAtItsOwnSize) {
  // The windows are fixed-size; a window that was not drawn or drawn at
  // another size shows here.
  for (const auto& window : Windows) {
    const QImage picture(out_->path() + "/" + window.File);
    EXPECT_EQ(picture.size(), window.Size) << window.File;
  }
}

TEST_F(ReadmeScreenshotTest, TheMainWindowsRowsShowPhotosInAHomeNotInATemporaryFolder) {
  if (stderr_.contains("no home of its own")) GTEST_SKIP() << stderr_.toStdString();
  QStringList rows;
  for (const QString& line : stdout_.split('\n')) {
    if (line.startsWith("listed: ")) rows << line.mid(8);
  }
  ASSERT_EQ(rows.size(), 6) << stdout_.toStdString();
  for (const QString& path : rows) {
    EXPECT_FALSE(path.startsWith(QDir::tempPath())) << path.toStdString();
    EXPECT_TRUE(path.startsWith("/home/anna/Pictures/Iceland 2026/")) << path.toStdString();
  }
}

// The pictures a user sees: taken from the screen of a real X server, where
// every window stands at its size and shows what it drew, not black.
TEST(ReadmeScreenshotFromScreenTest, TakesEveryWindowFromTheScreen) {
  stampora::test::XServer server;
  QTemporaryDir out;
  QProcess process;
  process.setProcessEnvironment(server.Environment());
  process.start(README_SCREENSHOT, {"--from-screen", out.path()});
  ASSERT_TRUE(process.waitForFinished(120000));
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  for (const auto& window : Windows) {
    const QImage picture(out.path() + "/" + window.File);
    ASSERT_EQ(picture.size(), window.Size) << window.File;
    int black = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) black += (picture.pixel(x, y) & 0xFFFFFF) == 0;
    EXPECT_LT(black, picture.width() * picture.height() / 4) << window.File;
  }
}

}  // namespace
