// Stray and broken files where the shipped data lies (a pipe among them),
// and the data missing altogether: the picture readers refuse each file with
// a message naming it, and stampora-batch still writes the photo, saying what
// it left out.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "platform/picture_io/file_picture_source.h"
#include "platform/picture_io/picture_error.h"
#include "platform/picture_io/picture_reader.h"
#include "platform/picture_io/picture_writer.h"
#include "tests/resources/shipped_folders.h"
#include "tests/support/scratch_folder.h"

namespace stampora {
namespace {

namespace fs = std::filesystem;
using test::DataFolder;

const std::string CameraPhoto = std::string(GOEXIF_SAMPLES) + "/sample1.jpg";

std::vector<std::uint8_t> Text(const std::string& text) { return {text.begin(), text.end()}; }

std::vector<std::uint8_t> CutShort(const std::string& shipped) {
  auto bytes = test::ReadBytes(DataFolder + shipped);
  bytes.resize(bytes.size() / 3);
  return bytes;
}

// Puts a stray in place of a file: text, a picture cut short, nothing, a
// folder of that name, or a named pipe that nothing ever writes to (reading
// it would wait for ever).
struct Stray {
  const char* Kind;
  std::function<void(const std::string& path)> Make;
};

const Stray Strays[] = {
    {"text", [](const std::string& path) { test::WriteBytes(path, Text("not a picture\n")); }},
    {"cut short", [](const std::string& path) { test::WriteBytes(path, CutShort("Example/Love/heart.png")); }},
    {"empty", [](const std::string& path) { test::WriteBytes(path, {}); }},
    {"folder", [](const std::string& path) { fs::create_directories(path); }},
    {"pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path; }},
};

TEST(StrayFilesTest, TheReadersRefuseEachStrayNamingIt) {
  for (const Stray& stray : Strays) {
    for (const char* name : {"stray.png", "stray.vek"}) {
      SCOPED_TRACE(std::string(stray.Kind) + " " + name);
      test::ScratchFolder scratch;
      const std::string path = scratch.Path(name);
      stray.Make(path);
      try {
        ReadPicture(path);
        ADD_FAILURE() << "read";
      } catch (const PictureError& error) {
        EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
      }
      FilePictureSource source;
      EXPECT_FALSE(source.LoadWatermark(path));
      EXPECT_NE(source.LastError().find(name), std::string::npos) << source.LastError();
      EXPECT_FALSE(source.LoadTexture(path));
      EXPECT_FALSE(source.LoadPattern(path));
    }
  }
}

TEST(StrayFilesTest, APatternWithoutAlphaIsNotAPattern) {
  test::ScratchFolder scratch;
  Surface opaque(64, 48);
  opaque.Fill(MakeColour(200, 40, 40));
  WriteOptions targa;
  targa.Format = OutputFormat::Tga;
  WritePicture(scratch.Path("opaque.tga"), opaque, targa);
  fs::rename(scratch.Path("opaque.tga"), scratch.Path("opaque.vek"));
  EXPECT_EQ(ReadPicture(scratch.Path("opaque.vek")).BitsPerPixel, 24);
  EXPECT_FALSE(FilePictureSource().LoadPattern(scratch.Path("opaque.vek")));
}

// A program folder of its own: stampora-batch and the designs, with the
// shipped pictures the designs name replaced as `prepare` says.
class ProgramFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(STAMPORA_BATCH, program_ + "stampora-batch");
    fs::copy(DataFolder + "Templates", program_ + "Templates");
  }

  // Each run writes into a new output folder.
  void ExpectWrittenWithAWarningAbout(const std::string& design, const std::string& shipped) {
    SCOPED_TRACE(design);
    const std::string out = scratch_.MakeFolder("out" + std::to_string(++runs_));
    const test::ProgramRun run =
        test::RunProgram(QString::fromStdString(program_ + "stampora-batch"),
                         {"run", "-t", QString::fromStdString(program_ + "Templates/" + design), "--to",
                          QString::fromStdString(out), QString::fromStdString(CameraPhoto)});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_NE(run.Err.find("1 written, 0 skipped, 0 failed"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("warning"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find(program_ + shipped), std::string::npos) << run.Err;
    EXPECT_EQ(test::FilesIn(out).size(), 1u);
  }

  test::ScratchFolder scratch_;
  const std::string program_ = scratch_.MakeFolder("program");
  int runs_ = 0;
};

// Each design with the shipped file it reads.
const std::pair<const char*, const char*> DesignsAndTheirFiles[] = {
    {"logo_and_date.WTL", "Example/Life/camera.png"},
    {"polaroid_signature.WTL", "pattern/polaroid.vek"},
    {"wood_frame.WTL", "Texture/wood.png"},
};

TEST_F(ProgramFolderTest, WithoutTheShippedFoldersTheDesignsStillRunAndSaySo) {
  for (const auto& [design, shipped] : DesignsAndTheirFiles) ExpectWrittenWithAWarningAbout(design, shipped);
}

TEST_F(ProgramFolderTest, StraysInPlaceOfTheShippedFilesAreLeftOutAndNamed) {
  for (const Stray& stray : Strays) {
    SCOPED_TRACE(stray.Kind);
    for (const auto& [design, shipped] : DesignsAndTheirFiles) {
      fs::remove_all(program_ + shipped);
      fs::create_directories(fs::path(program_ + shipped).parent_path());
      stray.Make(program_ + shipped);
      ExpectWrittenWithAWarningAbout(design, shipped);
    }
  }
}

}  // namespace
}  // namespace stampora
