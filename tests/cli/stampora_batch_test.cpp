// End-to-end runs of the built stampora-batch on real photos.
#include <gtest/gtest.h>

#include <QProcess>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/layers/text_layer.h"
#include "engine/template/template_file.h"
#include "platform/picture_io/atomic_file.h"
#include "platform/picture_io/exif/exif_metadata.h"
#include "platform/picture_io/picture_reader.h"
#include "platform/picture_io/picture_writer.h"
#include "tests/platform/picture_io/jpeg_fixtures.h"
#include "tests/support/scratch_folder.h"

namespace stampora {
namespace {

namespace fs = std::filesystem;

// An input read from a fixed path outside the scratch folder. SetUp's copy_file throws if it is
// absent, and the first test relies on the maker and model in its EXIF.
const fs::path CameraPhoto = "/usr/share/gocode/src/github.com/rwcarlsen/goexif/exif/sample1.jpg";

// out and err hold the program's standard output and standard error, kept apart.
struct Result {
  int exitCode = -1;
  std::string out, err;
};

// Runs the program; `environment` adds variables to the test's own.
Result RunBatchProgram(const QStringList& arguments, const std::map<QString, QString>& environment = {}) {
  QProcess process;
  // Separate channels let a test look for the summary on standard error and for JSON or dry-run
  // listings on standard output.
  process.setProcessChannelMode(QProcess::SeparateChannels);
  QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
  for (const auto& [name, value] : environment) variables.insert(name, value);
  process.setProcessEnvironment(variables);
  process.start(STAMPORA_BATCH, arguments);
  // Closing the write channel gives the program end of input at once, so anything it reads from
  // standard input cannot wait on the test.
  process.closeWriteChannel();
  // Waits at most 120000 ms, two minutes, for each run. Both streams are then read whole.
  process.waitForFinished(120000);
  return {process.exitCode(), process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

// Runs the program with a terminal for all three of its streams, and returns
// the lines a terminal would show at the end: carriage returns go back to the
// line's start and "erase to the end of the line" erases.
std::vector<std::string> RunOnTerminal(const std::vector<std::string>& arguments) {
  // execv takes a null-terminated array of non-const char pointers. The strings belong to
  // `arguments` and to the literal, and both outlive the call.
  std::vector<char*> argv{const_cast<char*>(STAMPORA_BATCH)};
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  int terminal = -1;
  // forkpty makes a pseudo-terminal and gives the child its other side as standard input, output
  // and error. The parent gets the master descriptor in `terminal`, so the program sees a terminal
  // on all three streams.
  const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
  // Only the child gets 0 here. If execv returns it failed, and _exit leaves with 127 without
  // running the test process's exit handlers.
  if (child == 0) {
    ::execv(STAMPORA_BATCH, argv.data());
    ::_exit(127);
  }
  std::string shown;
  char buffer[4096];
  // Collects everything the program printed, until read reports end of input or an error after the
  // program's side of the terminal closes. waitpid then reaps the child.
  for (ssize_t got; (got = ::read(terminal, buffer, sizeof buffer)) > 0;)
    shown.append(buffer, static_cast<std::size_t>(got));
  ::close(terminal);
  ::waitpid(child, nullptr, 0);

  // Replays the bytes as a screen would. column is the cursor in the last line and never exceeds
  // its length: it only returns to 0 or moves one past a written character, so erase(column) stays
  // in range. Example: "[##  ] 1/3" then "\r\033[K3 written" leaves the single line "3 written".
  std::vector<std::string> lines{""};
  std::size_t column = 0;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    std::string& line = lines.back();
    // Only the erase-to-end-of-line sequence is understood; any other escape sequence is copied in
    // as ordinary characters.
    if (shown.compare(i, 3, "\033[K") == 0) {
      line.erase(column);
      // Together with the loop's own ++i, this steps past all three bytes of the sequence.
      i += 2;
    } else if (shown[i] == '\r') {
      column = 0;
    } else if (shown[i] == '\n') {
      lines.emplace_back();
      column = 0;
    } else {
      // A character overwrites the one under the cursor, or extends the line at its end. A shorter
      // text written after "\r" therefore leaves the tail of the longer one unless "\033[K" erased
      // it first.
      if (column < line.size()) line[column] = shown[i];
      else line += shown[i];
      ++column;
    }
  }
  return lines;
}

// Each test gets its own scratch folder holding an "in" folder of three photos and design.WTL.
// folder_ is initialised from scratch_, so scratch_ must stay declared first, because members are
// initialised in declaration order.
class StamporaBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder_ / "in");
    // The first test expects this copy's own EXIF maker and model to survive the run.
    fs::copy_file(CameraPhoto, folder_ / "in" / "camera.jpg");
    // Photos without a camera maker, made here.
    Surface plain(320, 200);
    // The fill's red channel is 40, so the first test's count of pixels with red above 200 finds
    // only what the design drew.
    plain.Fill(MakeColour(40, 90, 160));
    WriteOptions jpeg;
    WritePicture((folder_ / "in" / "plain.jpg").string(), plain, jpeg);
    WriteOptions png;
    // The third input is a PNG, so a default run also converts a non-JPEG photo.
    png.Format = OutputFormat::Png;
    WritePicture((folder_ / "in" / "other.png").string(), plain, png);
    WriteDesign();
  }

  // Writes design.WTL: one white, shadowed text layer placed at 0.5, 0.5, encoded by
  // EncodeTemplate and written with WriteFileAtomically.
  void WriteDesign() {
    TextBlock text;
    text.Alpha = 255;
    text.CenterX = text.CenterY = 0.5;
    text.AlignLeft = 1;
    text.FontHeight = 30;
    text.RowSpacing = 30;
    text.FontColor = White;
    text.Shadow = 1;
    text.ShadowDistance = 2;
    text.ShadowSoftening = 2;
    LayerList design;
    auto layer = std::make_unique<TTextLayer>(nullptr, std::vector<std::u16string>{u"</%NAME*\\>"}, text);
    layer->FontName = "DejaVu Sans";
    design.Append(std::move(layer));
    WriteFileAtomically(Design(), EncodeTemplate(design));
  }

  std::string Design() const { return (folder_ / "design.WTL").string(); }
  // Builds a path under the scratch folder as a QString for command lines; the file need not
  // exist.
  QString Path(const char* name) const { return QString::fromStdString((folder_ / name).string()); }

  test::ScratchFolder scratch_;
  const fs::path folder_ = scratch_.Folder();
};

// With the default format every output is a .jpg, so other.png comes out as other.jpg. The camera
// photo keeps its own maker and model, with orientation 1. The two photos without a maker get the
// program's own maker, model and software tags.
TEST_F(StamporaBatchTest, WatermarksRealPhotosKeepingTheirExifAndTaggingOnlyThoseWithoutAMaker) {
  const Result run = RunBatchProgram({"run", "-t", QString::fromStdString(Design()), "--to", Path("out"), "--jobs", "1",
                                      Path("in")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The summary on standard error counts all three photos as written.
  EXPECT_NE(run.err.find("3 written, 0 skipped, 0 failed"), std::string::npos) << run.err;

  const TMyExif camera = ReadExifRecord((folder_ / "out" / "camera.jpg").string());
  EXPECT_EQ(camera.Make, "NIKON CORPORATION");
  EXPECT_EQ(camera.Model, "NIKON D2H");
  EXPECT_EQ(camera.Orientation, 1);
  for (const char* name : {"plain.jpg", "other.jpg"}) {
    const TMyExif tagged = ReadExifRecord((folder_ / "out" / name).string());
    EXPECT_EQ(tagged.Make, "Vek");
    EXPECT_EQ(tagged.Model, "Zumo Photo Studio");
    EXPECT_EQ(tagged.Software, "Zumo WaterMark");
  }
  // The png became a jpg beside the others, and the text was drawn on it.
  const Picture out = ReadPicture((folder_ / "out" / "other.jpg").string());
  ASSERT_EQ(out.Width(), 320);
  // The background's red is 40, so more than 50 pixels with red above 200 means the white text
  // reached the converted PNG.
  int light = 0;
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) light += RedOf(out.Colour.PixelAt(x, y)) > 200;
  EXPECT_GT(light, 50);
}

// Splitting the work over two jobs must not change a byte. Both runs write PNG and are compared
// file by file.
TEST_F(StamporaBatchTest, TwoJobsWriteTheSameFilesAsOne) {
  ASSERT_EQ(RunBatchProgram({"run", "-t", QString::fromStdString(Design()), "--to", Path("one"), "--jobs", "1",
                             "--format", "png", Path("in")}).exitCode, 0);
  ASSERT_EQ(RunBatchProgram({"run", "-t", QString::fromStdString(Design()), "--to", Path("two"), "--jobs", "2",
                             "--format", "png", Path("in")}).exitCode, 0);
  for (const char* name : {"camera.png", "plain.png", "other.png"}) {
    EXPECT_EQ(test::ReadBytes((folder_ / "one" / name).string()), test::ReadBytes((folder_ / "two" / name).string()))
        << name;
  }
}

// A dry run only lists where each photo would go. "HOLIDAY_##" with counter start 5 and first
// index 10 is expected to give HOLIDAY_15 and HOLIDAY_16 for the two photos, and the out folder is
// never made.
TEST_F(StamporaBatchTest, RenamesDryRunsAndReportsAsJson) {
  const Result dry = RunBatchProgram({"run", "-t", QString::fromStdString(Design()), "--to", Path("out"), "--dry-run",
                                      "--rename", "HOLIDAY_##", "--counter-start", "5", "--first-index", "10",
                                      Path("in/camera.jpg"), Path("in/other.png")});
  ASSERT_EQ(dry.exitCode, 0) << dry.err;
  EXPECT_NE(dry.out.find("out/HOLIDAY_15.jpg"), std::string::npos) << dry.out;
  EXPECT_NE(dry.out.find("out/HOLIDAY_16.jpg"), std::string::npos) << dry.out;
  EXPECT_FALSE(fs::exists(folder_ / "out"));

  // A rename pattern holding "../" fails the photo: the JSON reports status "failed" with "path
  // separator" and the run exits with 1. No 0.jpg appears one level above out.
  const Result json = RunBatchProgram({"run", "-t", QString::fromStdString(Design()), "--to", Path("out"), "--json",
                                       "--rename", "../#", Path("in/camera.jpg")});
  EXPECT_EQ(json.exitCode, 1);
  EXPECT_NE(json.out.find("\"status\":\"failed\""), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("path separator"), std::string::npos) << json.out;
  EXPECT_FALSE(fs::exists(folder_ / "0.jpg"));
}

// Without a terminal, an existing output is left alone: the 7 bytes of "keep me" remain. The same
// run with "--overwrite all" replaces it with a JPEG of over 1000 bytes.
TEST_F(StamporaBatchTest, ExistingOutputsAreSkippedWithoutATerminalAndOverwrittenWithAll) {
  fs::create_directories(folder_ / "out");
  std::ofstream(folder_ / "out" / "camera.jpg") << "keep me";
  const Result skip = RunBatchProgram({"run", "-t", QString::fromStdString(Design()), "--to", Path("out"),
                                       Path("in/camera.jpg")});
  EXPECT_EQ(skip.exitCode, 0) << skip.err;
  EXPECT_EQ(test::ReadBytes((folder_ / "out" / "camera.jpg").string()).size(), 7u);
  const Result all = RunBatchProgram({"run", "-t", QString::fromStdString(Design()), "--to", Path("out"),
                                      "--overwrite", "all", Path("in/camera.jpg")});
  EXPECT_EQ(all.exitCode, 0) << all.err;
  EXPECT_GT(test::ReadBytes((folder_ / "out" / "camera.jpg").string()).size(), 1000u);
}

// A broken input makes the run exit with 1 but does not stop other.png from being written. In the
// cases below, usage errors exit with 2. A PNG given as the design and a missing file given to
// describe exit with 1.
TEST_F(StamporaBatchTest, ExitCodesAndFailures) {
  std::ofstream(folder_ / "in" / "broken.jpg") << "not a picture";
  const Result broken = RunBatchProgram({"run", "-t", QString::fromStdString(Design()), "--to", Path("out"),
                                         Path("in/broken.jpg"), Path("in/other.png")});
  EXPECT_EQ(broken.exitCode, 1);
  EXPECT_NE(broken.err.find("broken.jpg"), std::string::npos) << broken.err;
  EXPECT_TRUE(fs::exists(folder_ / "out" / "other.jpg"));

  struct Case {
    QStringList arguments;
    int exitCode;
    const char* says;
  };
  const Case cases[] = {
      {{"run", Path("in")}, 2, "-t DESIGN.WTL"},
      {{"run", "-t", QString::fromStdString(Design()), "--format", "webp", Path("in")}, 2, "--format"},
      {{"run", "-t", QString::fromStdString(Design()), "--quality", "0", Path("in")}, 2, "--quality"},
      {{"run", "-t", QString::fromStdString(Design()), "--text-anchor", "sideways", Path("in")}, 2, "--text-anchor"},
      {{"run", "-t", QString::fromStdString(Design()), "--image-anchor", "", Path("in")}, 2, "--image-anchor"},
      {{"run", "-t", Path("in/other.png"), Path("in")}, 1, "Open failed!"},
      {{"frobnicate"}, 2, "unknown command"},
      {{"describe", Path("missing.WTL")}, 1, "missing.WTL"},
  };
  for (const Case& c : cases) {
    const Result result = RunBatchProgram(c.arguments);
    EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
    EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
  }
  // Each command's --help exits with 0 and prints its usage on standard output.
  for (const char* command : {"run", "describe", "make-template"}) {
    const Result help = RunBatchProgram({command, "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: stampora-batch"), std::string::npos) << command;
  }
}

// The edges of the dark pixels of a light picture: left, top, right, bottom
// (far edges); all 0 when there are none.
std::array<int, 4> DarkBounds(const Surface& picture) {
  // Left and top start at the far sides and right and bottom start at 0, so the first dark pixel
  // sets all four. A dark pixel only at (3, 4) gives {3, 4, 4, 5}.
  std::array<int, 4> bounds{picture.Width(), picture.Height(), 0, 0};
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      if (RedOf(picture.PixelAt(x, y)) < 100) bounds = {std::min(bounds[0], x), std::min(bounds[1], y),
                                                        std::max(bounds[2], x + 1), std::max(bounds[3], y + 1)};
  // Any dark pixel makes the right edge at least 1, so 0 means none was found.
  return bounds[2] == 0 ? std::array<int, 4>{} : bounds;
}

// An anchored text is placed by its size on each photo: on photos of two
// sizes it keeps the same distance from the same edges.
TEST_F(StamporaBatchTest, AnAnchoredTextLandsOnTheSameEdgesOfPhotosOfTwoSizes) {
  TextBlock text;
  text.Alpha = 255;
  text.CenterX = text.CenterY = 0.5;
  text.AlignLeft = 1;
  text.FontHeight = 24;
  text.RowSpacing = 24;
  // The anchor holds the last text layer; the first, white on the white
  // photos, stays unseen.
  LayerList design;
  for (const Colour colour : {White, Black}) {
    text.FontColor = colour;
    auto layer = std::make_unique<TTextLayer>(nullptr, std::vector<std::u16string>{u"STAMP"}, text);
    layer->FontName = "DejaVu Sans";
    design.Append(std::move(layer));
  }
  WriteFileAtomically((folder_ / "anchored.WTL").string(), EncodeTemplate(design));
  fs::create_directories(folder_ / "sizes");
  // The two blank white photos, 300 by 160 and 160 by 240, differ in both width and height. A text
  // placed by a fraction of the photo would shift against the edges, while an anchored one keeps
  // its offsets.
  for (const auto& [name, width, height] : {std::tuple{"wide.png", 300, 160}, std::tuple{"tall.png", 160, 240}}) {
    Surface light(width, height);
    light.Fill(White);
    WriteOptions png;
    png.Format = OutputFormat::Png;
    WritePicture((folder_ / "sizes" / name).string(), light, png);
  }
  const Result run = RunBatchProgram({"run", "-t", Path("anchored.WTL"), "--to", Path("out"), "--format", "png",
                                      "--text-anchor", "Bottom-Right", Path("sizes")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Picture wide = ReadPicture((folder_ / "out" / "wide.png").string());
  const Picture tall = ReadPicture((folder_ / "out" / "tall.png").string());
  // 300 - w[2] and 160 - t[2] are the gaps from the text to the right edge. Each height minus the
  // bottom edge is the gap to the bottom.
  const auto w = DarkBounds(wide.Colour), t = DarkBounds(tall.Colour);
  ASSERT_NE(w, (std::array<int, 4>{})) << "the text was drawn";
  EXPECT_EQ(300 - w[2], 160 - t[2]) << "the same distance from the right edge";
  EXPECT_EQ(160 - w[3], 240 - t[3]) << "and from the bottom edge";
  // The gaps must also be small, under 8 pixels on the right and under 12 at the bottom, so the
  // text sits in the corner and not merely at equal offsets.
  EXPECT_LT(300 - w[2], 8);
  EXPECT_LT(160 - w[3], 12);
  EXPECT_EQ(w[2] - w[0], t[2] - t[0]) << "the same text";

  // The run help must document both anchor options and list bottom-right; the run above was given
  // "Bottom-Right" and succeeded.
  const Result help = RunBatchProgram({"run", "--help"});
  for (const char* option : {"--text-anchor <ANCHOR>", "--image-anchor <ANCHOR>", "bottom-right"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
}

// A source that does not exist must count as one failure carrying the read error, never as
// skipped. This holds in all six runs: without --to and with --format keep, or with --to its own
// folder, each under the default policy, "all" and "skip".
TEST_F(StamporaBatchTest, AMissingPhotoIsAFailureWhateverTheOverwritePolicy) {
  const QString typo = Path("in/typo.jpg");
  const QStringList ownFolder{"run", "-t", QString::fromStdString(Design()), "--format", "keep", typo};
  const QStringList toItsFolder{"run", "-t", QString::fromStdString(Design()), "--to", Path("in"), typo};
  for (const QStringList& where : {ownFolder, toItsFolder}) {
    for (const QStringList& policy :
         {QStringList{}, QStringList{"--overwrite", "all"}, QStringList{"--overwrite", "skip"}}) {
      const Result run = RunBatchProgram(where + policy);
      const std::string command = (where + policy).join(' ').toStdString();
      EXPECT_EQ(run.exitCode, 1) << command;
      EXPECT_NE(run.err.find("typo.jpg: Cannot read \"typo.jpg\": No such file or directory."), std::string::npos)
          << command << "\n" << run.err;
      EXPECT_NE(run.err.find("0 written, 0 skipped, 1 failed"), std::string::npos) << command << "\n" << run.err;
      EXPECT_EQ(run.out.find("skipped"), std::string::npos) << command << "\n" << run.out;
    }
  }
  // None of the runs left a file at the missing photo's own path.
  EXPECT_FALSE(fs::exists(folder_ / "in" / "typo.jpg"));
}

// Runs on a pseudo-terminal so the program draws its progress. After the replay, the summary must
// stand alone on its line, and no line may still begin with "[".
TEST_F(StamporaBatchTest, OnATerminalTheSummaryTakesTheProgressBarsLine) {
  const std::vector<std::string> screen =
      RunOnTerminal({"run", "-t", Design(), "--to", (folder_ / "out").string(), "--jobs", "1", "--overwrite", "all",
                     (folder_ / "in").string()});
  const auto summary = std::find_if(screen.begin(), screen.end(), [](const std::string& line) {
    return line.find("written,") != std::string::npos;
  });
  ASSERT_NE(summary, screen.end()) << ::testing::PrintToString(screen);
  EXPECT_EQ(*summary, "3 written, 0 skipped, 0 failed");
  EXPECT_EQ(std::count_if(screen.begin(), screen.end(), [](const std::string& line) { return line.starts_with("["); }),
            0)
      << "a progress bar is left on the screen: " << ::testing::PrintToString(screen);
}

// A --to that is a file, or whose parent folder does not exist, is refused with exit code 1 and a
// message quoting the full paths. Nothing goes to standard output, and the missing folder "no" is
// not created.
TEST_F(StamporaBatchTest, AToFolderThatCannotBeUsedIsNamedWithWhatIsWrong) {
  const struct {
    QString Folder;
    std::string Says;
  } cases[] = {
      {Path("in/plain.jpg"), "--to \"" + (folder_ / "in" / "plain.jpg").string() + "\" is a file, not a folder"},
      {Path("no/such"), "--to \"" + (folder_ / "no" / "such").string() + "\" cannot be made: its parent folder \"" +
                            (folder_ / "no").string() + "\" does not exist"},
  };
  for (const auto& c : cases) {
    const Result run = RunBatchProgram({"run", "-t", QString::fromStdString(Design()), "--to", c.Folder, Path("in")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(c.Says), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
  EXPECT_FALSE(fs::exists(folder_ / "no"));
}

// With --jpeg-keep-blocks and --json, each photo gets one JSON object per line on standard output.
// The two JPEGs report the kept-blocks path with some but not all MCUs re-encoded. The PNG is
// written whole, with its reason in "fallback".
TEST_F(StamporaBatchTest, KeptBlocksAreReportedPhotoByPhotoWithTheReasonWhereTheyCannotBe) {
  const Result run = RunBatchProgram({"run", "-t", QString::fromStdString(Design()), "--to", Path("out"),
                                      "--jpeg-keep-blocks", "--json", Path("in")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::map<std::string, QJsonObject> bySource;
  // Objects are keyed by the source's file name, so the order of the lines does not matter; empty
  // lines are dropped.
  for (const QString& line : QString::fromStdString(run.out).split('\n', Qt::SkipEmptyParts)) {
    const QJsonObject object = QJsonDocument::fromJson(line.toUtf8()).object();
    bySource[fs::path(object["source"].toString().toStdString()).filename().string()] = object;
  }
  ASSERT_EQ(bySource.size(), 3u) << run.out;
  for (const char* jpeg : {"camera.jpg", "plain.jpg"}) {
    EXPECT_EQ(bySource[jpeg]["path"].toString(), "kept-blocks") << jpeg;
    EXPECT_GT(bySource[jpeg]["mcus"].toInt(), bySource[jpeg]["reencoded_mcus"].toInt()) << jpeg;
    EXPECT_GT(bySource[jpeg]["reencoded_mcus"].toInt(), 0) << jpeg;
  }
  EXPECT_EQ(bySource["other.png"]["path"].toString(), "whole");
  EXPECT_EQ(bySource["other.png"]["fallback"].toString(), "the photo is not a JPEG");
  EXPECT_NE(run.err.find("2 kept their JPEG blocks, 1 written whole"), std::string::npos) << run.err;

  // Without the option nothing changes.
  const Result plain = RunBatchProgram({"run", "-t", QString::fromStdString(Design()), "--to", Path("plain"), "--json",
                                        Path("in/plain.jpg")});
  // Without the option no object carries a "path" key, and the summary has no kept-blocks count.
  EXPECT_EQ(plain.out.find("\"path\""), std::string::npos) << plain.out;
  EXPECT_EQ(plain.err.find("kept their"), std::string::npos) << plain.err;
}

// The files of a folder and their bytes.
std::map<std::string, std::vector<std::uint8_t>> FolderBytes(const fs::path& folder) {
  // Reads only the folder's direct entries, keyed by file name. Two folders therefore compare
  // equal when they hold the same names with the same bytes, whatever order the files were written
  // in.
  std::map<std::string, std::vector<std::uint8_t>> files;
  for (const auto& entry : fs::directory_iterator(folder))
    files[entry.path().filename().string()] = test::ReadBytes(entry.path().string());
  return files;
}

// Shards run one after another into one folder must leave exactly the files of a single unsharded
// run, for 2, 3 and 5 shards. This is checked once with renaming and once with the original names.
// There are eight inputs: seven in many, plus later/x.jpg.
TEST_F(StamporaBatchTest, ShardsTogetherWriteTheFilesOfOneRunByteForByte) {
  // Seven photos, and an eighth of the same name in another folder, whose
  // output replaces the first x.jpg's.
  fs::create_directories(folder_ / "many");
  fs::create_directories(folder_ / "later");
  for (int i = 0; i < 7; ++i) {
    // Widths 96 to 192 in steps of 16 make each of the seven pictures different; the seventh is
    // named x.jpg.
    const std::string name = i == 6 ? "x.jpg" : "p" + std::to_string(i) + ".jpg";
    test::WriteBytes((folder_ / "many" / name).string(), test::MakeJpeg(Surface(96 + 16 * i, 64), {}));
  }
  test::WriteBytes((folder_ / "later" / "x.jpg").string(), test::MakeJpeg(Surface(200, 100), {}));
  const QStringList runs[] = {
      {"--rename", "TRIP_###", "--counter-start", "7"},
      {"--overwrite", "all"},
  };
  for (const QStringList& naming : runs) {
    SCOPED_TRACE(naming.join(' ').toStdString());
    const QStringList common = QStringList{"run", "-t", QString::fromStdString(Design()), "--jobs", "1"} + naming;
    fs::remove_all(folder_ / "one");
    ASSERT_EQ(RunBatchProgram(common + QStringList{"--to", Path("one"), Path("many"), Path("later/x.jpg")}).exitCode,
              0);
    const auto one = FolderBytes(folder_ / "one");
    // Renaming gives eight numbered files. Keeping the names leaves seven, because both x.jpg
    // photos map to one output.
    ASSERT_EQ(one.size(), naming.contains("--rename") ? 8u : 7u);
    for (const int shards : {2, 3, 5}) {
      const fs::path together = folder_ / ("shards" + std::to_string(shards));
      fs::remove_all(together);
      // Running the last shard first checks that the result, including which x.jpg wins, does not
      // depend on shard order.
      for (int shard = shards; shard >= 1; --shard) {  // in any order
        const Result run = RunBatchProgram(common + QStringList{"--shard", QString("%1/%2").arg(shard).arg(shards),
                                                                "--to", QString::fromStdString(together.string()),
                                                                Path("many"), Path("later/x.jpg")});
        ASSERT_EQ(run.exitCode, 0) << run.err;
      }
      EXPECT_EQ(FolderBytes(together), one) << shards << " shards";
    }
  }

  // A shard run again skips what it finished and writes the same files.
  const fs::path rerun = folder_ / "shards3";
  // shards3 holds the files from the last loop pass, the "--overwrite all" run that kept the
  // names.
  const auto before = FolderBytes(rerun);
  fs::remove(rerun / "p0.jpg");
  const Result again = RunBatchProgram({"run", "-t", QString::fromStdString(Design()), "--shard", "1/3", "--overwrite",
                                        "skip", "--to", QString::fromStdString(rerun.string()), Path("many"),
                                        Path("later/x.jpg")});
  ASSERT_EQ(again.exitCode, 0) << again.err;
  // Shard 1 of 3 covers three photos, p0.jpg among them. With p0.jpg removed, the rerun writes
  // that one, skips the other two and leaves the folder byte for byte as before.
  EXPECT_NE(again.err.find("1 written, 2 skipped, 0 failed"), std::string::npos) << again.err;
  EXPECT_EQ(FolderBytes(rerun), before);
}

// Dry runs list on standard output the photos a shard would take, so shard choices are compared
// without writing any file.
TEST_F(StamporaBatchTest, ShardAutoReadsTheSchedulersIndexAndBadShardsAreUsageErrors) {
  const QStringList dry{"run", "-t", QString::fromStdString(Design()), "--dry-run", "--to", Path("out"), Path("in")};
  const auto listed = [&](const QStringList& shard, const std::map<QString, QString>& environment) {
    const Result run = RunBatchProgram(dry + shard, environment);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.out;
  };
  const std::string second = listed({"--shard", "2/3"}, {});
  // Different shards must list different photos, or the equalities below would prove nothing.
  EXPECT_NE(second, listed({"--shard", "1/3"}, {}));
  // Task 11 in an array whose lowest task is 10, with step 1, is the second of its 3 tasks, so it
  // must list what "--shard 2/3" lists.
  EXPECT_EQ(listed({"--shard", "auto"}, {{"SLURM_ARRAY_TASK_ID", "11"}, {"SLURM_ARRAY_TASK_MIN", "10"},
                                         {"SLURM_ARRAY_TASK_COUNT", "3"}, {"SLURM_ARRAY_TASK_STEP", "1"}}),
            second);
  // JOB_COMPLETION_INDEX counts from 0, as the refusal of 3 as "not from 0 to 2" below shows, so 1
  // with auto/3 is shard 2/3.
  EXPECT_EQ(listed({"--shard", "auto/3"}, {{"JOB_COMPLETION_INDEX", "1"}}), second);
  // A task run again alone, in an array of its own.
  EXPECT_EQ(listed({"--shard", "auto/3"}, {{"SLURM_ARRAY_TASK_ID", "1"}, {"SLURM_ARRAY_TASK_MIN", "1"},
                                           {"SLURM_ARRAY_TASK_COUNT", "1"}}),
            second);

  // Each refusal is a usage error with exit code 2. The cases cover K/N out of range or not in
  // that form, and auto with no index variable. They also cover auto with JOB_COMPLETION_INDEX but
  // no N, an index beyond N, a task ID off the array's even spacing, a non-numeric ID, and --shard
  // together with --first-index.
  const struct {
    QStringList Shard;
    std::map<QString, QString> Environment;
    const char* Says;
  } refused[] = {
      {{"--shard", "0/0"}, {}, "--shard takes K/N"},
      {{"--shard", "3/2"}, {}, "--shard takes K/N"},
      {{"--shard", "x"}, {}, "--shard takes K/N"},
      {{"--shard", "2"}, {}, "--shard takes K/N"},
      {{"--shard", "auto"}, {}, "neither SLURM_ARRAY_TASK_ID nor JOB_COMPLETION_INDEX"},
      {{"--shard", "auto"}, {{"JOB_COMPLETION_INDEX", "1"}}, "give --shard auto/N"},
      {{"--shard", "auto/3"}, {{"JOB_COMPLETION_INDEX", "3"}}, "JOB_COMPLETION_INDEX 3 is not from 0 to 2"},
      {{"--shard", "auto"},
       {{"SLURM_ARRAY_TASK_ID", "5"}, {"SLURM_ARRAY_TASK_MIN", "1"}, {"SLURM_ARRAY_TASK_COUNT", "3"}},
       "not one of 3 evenly spaced tasks"},
      {{"--shard", "auto"}, {{"SLURM_ARRAY_TASK_ID", "two"}, {"SLURM_ARRAY_TASK_COUNT", "3"}}, "not a whole number"},
      {{"--shard", "1/2", "--first-index", "4"}, {}, "not both"},
  };
  for (const auto& c : refused) {
    const Result run = RunBatchProgram(dry + c.Shard, c.Environment);
    EXPECT_EQ(run.exitCode, 2) << c.Shard.join(' ').toStdString();
    EXPECT_NE(run.err.find(c.Says), std::string::npos) << run.err;
  }
}

// describe prints the design as JSON on standard output, and make-template turns that JSON back
// into a template. The new file must equal design.WTL byte for byte.
TEST_F(StamporaBatchTest, DescribeAndMakeTemplateRoundTripByteForByte) {
  const Result described = RunBatchProgram({"describe", QString::fromStdString(Design())});
  ASSERT_EQ(described.exitCode, 0) << described.err;
  std::ofstream(folder_ / "design.json") << described.out;
  const Result made = RunBatchProgram({"make-template", Path("design.json"), Path("again.WTL")});
  ASSERT_EQ(made.exitCode, 0) << made.err;
  EXPECT_EQ(test::ReadBytes((folder_ / "again.WTL").string()), test::ReadBytes(Design()));
}

}  // namespace
}  // namespace stampora
