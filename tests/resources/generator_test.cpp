// The generator run again gives the same bytes as the build's step, and
// `cmake --install` puts every shipped file into the program folder and in
// the uninstaller's log.
#include <gtest/gtest.h>

#include <QProcess>

#include <filesystem>

#include "tests/resources/shipped_folders.h"
#include "tests/support/scratch_folder.h"

namespace stampora {
namespace {

namespace fs = std::filesystem;
using test::DataFolder;
using test::FilesUnder;
using test::ReadBytes;

// What the generator writes: its folders and the default watermark.
const char* const ShippedEntries[] = {"Example", "pattern", "Texture", "Templates", "Watermark.png"};

// Keeps only the files whose first path part is one of ShippedEntries: "Texture/wood.png" starts
// with "Texture" and is kept, "Watermark.png" is its own first part and is kept, and a file under
// any other top-level name is dropped. This lets a program folder that also holds other things be
// compared with a bare generator output.
std::vector<std::string> ShippedFilesIn(const std::string& programFolder) {
  std::vector<std::string> files;
  for (const std::string& relative : FilesUnder(programFolder)) {
    const std::string first = fs::path(relative).begin()->string();
    if (std::find(std::begin(ShippedEntries), std::end(ShippedEntries), first) != std::end(ShippedEntries))
      files.push_back(relative);
  }
  return files;
}

test::ProgramRun Generate(const std::string& folder) {
  // The generator takes the output folder as its only argument.
  return test::RunProgram(MAKE_SHIPPED_DATA, {QString::fromStdString(folder)});
}

TEST(GeneratorTest, DrawsTheSameBytesEveryTimeAsTheBuildDid) {
  test::ScratchFolder scratch;
  // The trailing "/" lets `first + file` join a folder with the relative paths that FilesUnder
  // returns.
  const std::string first = scratch.Path("first/"), second = scratch.Path("second/");
  ASSERT_EQ(Generate(first).ExitCode, 0);
  ASSERT_EQ(Generate(second).ExitCode, 0);
  const auto files = FilesUnder(first);
  // Equal listings would also pass if both runs wrote nothing, so a floor of more than 100 files
  // is checked first.
  ASSERT_GT(files.size(), 100u);
  EXPECT_EQ(FilesUnder(second), files);
  // The build's own data, cut down to the shipped entries, must list the same files, so the build
  // step and this run agree file for file.
  EXPECT_EQ(ShippedFilesIn(DataFolder), files);
  for (const std::string& file : files) {
    const auto bytes = ReadBytes(first + file);
    EXPECT_EQ(ReadBytes(second + file), bytes) << file;
    EXPECT_EQ(ReadBytes(DataFolder + file), bytes) << file;
  }
}

TEST(GeneratorTest, SaysWhichFileItCouldNotWrite) {
  test::ScratchFolder scratch;
  // A plain file named "taken" means "taken/folder" can never be created.
  test::WriteBytes(scratch.Path("taken"), {'x'});  // a file where the program folder should be
  const test::ProgramRun run = Generate(scratch.Path("taken/folder"));
  EXPECT_EQ(run.ExitCode, 1);
  // The message is expected to quote the folder it could not write, with its trailing "/".
  EXPECT_NE(run.Err.find("cannot write \"" + scratch.Path("taken/folder/")), std::string::npos) << run.Err;
}

// A machine with DejaVu Sans alone: the pictures that need another family
// are not drawn with a stand-in, the generator stops and says which.
TEST(GeneratorTest, RefusesToDrawWithAFontFamilyThatIsMissing) {
  test::ScratchFolder scratch;
  const std::string fonts = scratch.MakeFolder("fonts");
  // The private font folder holds only DejaVu Sans.
  fs::create_symlink("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", fonts + "/DejaVuSans.ttf");
  // The fontconfig file names only that folder and keeps its cache inside the scratch folder.
  const std::string config = "<?xml version=\"1.0\"?>\n<fontconfig><dir>" + fonts + "</dir><cachedir>" +
                             scratch.Path("font-cache") + "</cachedir></fontconfig>\n";
  test::WriteBytes(scratch.Path("fonts.conf"), {config.begin(), config.end()});
  // FONTCONFIG_FILE makes fontconfig read that file; RunProgram adds it to the generator's
  // environment.
  const QString onlyThoseFonts = QString::fromStdString("FONTCONFIG_FILE=" + scratch.Path("fonts.conf"));
  const test::ProgramRun run =
      test::RunProgram(MAKE_SHIPPED_DATA, {QString::fromStdString(scratch.Path("out"))}, {onlyThoseFonts});
  EXPECT_EQ(run.ExitCode, 1);
  // Only the end of the message is matched, because the family it names comes before it.
  EXPECT_NE(run.Err.find("\" is not installed (scripts/install-deps installs it)"), std::string::npos) << run.Err;
}

TEST(InstallTest, EveryShippedFileIsInstalledAndListedForTheUninstaller) {
  test::ScratchFolder scratch;
  const std::string stage = scratch.Path("stage");
  const std::string prefix = "/opt/stampora-resources-test";
  QProcess cmake;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // DESTDIR puts the whole install under the stage folder, so the /opt prefix is only a path
  // inside it.
  environment.insert("DESTDIR", QString::fromStdString(stage));
  cmake.setProcessEnvironment(environment);
  cmake.setStandardOutputFile(QProcess::nullDevice());
  cmake.start(CMAKE_PROGRAM, {"--install", STAMPORA_BUILD_DIR, "--prefix", QString::fromStdString(prefix)});
  ASSERT_TRUE(cmake.waitForFinished(300000));
  ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAllStandardError().toStdString();

  const std::string programFolder = prefix + "/lib/stampora/";
  const auto log = ReadBytes(stage + programFolder + "Uninstall.txt");
  const std::string listed(log.begin(), log.end());
  const auto shipped = ShippedFilesIn(DataFolder);
  ASSERT_FALSE(shipped.empty());
  for (const std::string& file : shipped) {
    EXPECT_EQ(ReadBytes(stage + programFolder + file), ReadBytes(DataFolder + file)) << file;
    // The installed path is looked for with a newline on each side, so it must stand as a whole
    // line of the log, not as part of a longer one.
    EXPECT_NE(listed.find("\n" + programFolder + file + "\n"), std::string::npos) << file;
  }
}

}  // namespace
}  // namespace stampora
