// The ready-made designs: written by the template code, naming only shipped
// files, and each run by the built stampora-batch on a real camera photo.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/layers/layer_kinds.h"
#include "engine/template/template_file.h"
#include "platform/paths/path_parts.h"
#include "platform/picture_io/file_bytes.h"
#include "platform/picture_io/picture_reader.h"
#include "tests/resources/shipped_folders.h"
#include "tests/support/scratch_folder.h"

namespace stampora {
namespace {

namespace fs = std::filesystem;
using test::DataFolder;

// GOEXIF_SAMPLES is a folder given by the build.
const std::string CameraPhoto = std::string(GOEXIF_SAMPLES) + "/sample1.jpg";

// AppDir is the program folder that the decoder builds shipped paths from, as the first test shows
// by decoding with "/elsewhere/".
LayerList Decode(const std::string& design, const std::string& appDir) {
  TemplateLoadContext context;
  context.AppDir = appDir;
  return DecodeTemplate(ReadFileBytes(design), context);
}

// Every path a layer keeps into a shipped folder.
std::vector<std::string> ShippedPaths(const LayerList& design) {
  // Each layer is visited as its own type, and every string field whose Folder names a shipped
  // folder adds its non-empty value.
  std::vector<std::string> paths;
  for (const auto& layer : design) {
    VisitLayer(*layer, [&]<class Layer>(const Layer& typed) {
      ForEachStringField(typed, [&](const auto& field, const auto& value) {
        // The callback is generic, so the check is compile-time: only std::string values are
        // collected, and other field types add nothing.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, std::string>) {
          if (field.Folder != ShippedFolder::None && !value.empty()) paths.push_back(value);
        }
      });
    });
  }
  return paths;
}

// Returns the first layer of the given type, or null when the design has none.
template <class Layer>
const Layer* FirstOf(const LayerList& design) {
  for (const auto& layer : design) {
    if (const Layer* typed = LayerAs<Layer>(*layer)) return typed;
  }
  return nullptr;
}

TEST(ReadyDesignsTest, FourToSixDesignsWhosePicturesMoveWithTheProgramFolder) {
  const auto designs = test::FilesIn(DataFolder + "Templates");
  EXPECT_GE(designs.size(), 4u);
  EXPECT_LE(designs.size(), 6u);
  int shippedPaths = 0;
  for (const std::string& design : designs) {
    SCOPED_TRACE(design);
    // The name must end in ".WTL" exactly, in upper case.
    EXPECT_EQ(FileNameOf(design).substr(FileNameOf(design).size() - 4), ".WTL");
    EXPECT_FALSE(Decode(design, DataFolder).Empty());
    // Wherever the program folder is, the pictures are found in it.
    for (const std::string& path : ShippedPaths(Decode(design, "/elsewhere/"))) {
      EXPECT_EQ(path.rfind("/elsewhere/", 0), 0u) << path;
      // substr(11) strips "/elsewhere/", which is 11 characters, leaving a path such as
      // "Texture/wood.png" to find under DataFolder.
      EXPECT_TRUE(fs::is_regular_file(DataFolder + path.substr(11))) << path;
      ++shippedPaths;
    }
  }
  EXPECT_GE(shippedPaths, 3);  // a picture, a pattern and a texture at least
}

TEST(ReadyDesignsTest, EachRunsThroughStamporaBatchOnACameraPhoto) {
  test::ScratchFolder scratch;
  const Picture photo = ReadPhoto(CameraPhoto);
  for (const std::string& design : test::FilesIn(DataFolder + "Templates")) {
    SCOPED_TRACE(design);
    const std::string out = scratch.MakeFolder(FileNameOf(design));
    const test::ProgramRun run = test::RunProgram(
        STAMPORA_BATCH, {"run", "-t", QString::fromStdString(design), "--to", QString::fromStdString(out),
                         "--overwrite", "all", QString::fromStdString(CameraPhoto)});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    // stampora-batch prints its tally on stderr; exactly one photo was given, so one must be
    // written.
    EXPECT_NE(run.Err.find("1 written, 0 skipped, 0 failed"), std::string::npos) << run.Err;
    EXPECT_EQ(run.Err.find("warning"), std::string::npos) << run.Err;
    const auto outputs = test::FilesIn(out);
    ASSERT_EQ(outputs.size(), 1u);
    const Picture result = ReadPhoto(outputs[0]);
    const LayerList layers = Decode(design, DataFolder);
    // A name layer renames the output, so its file name must differ from the photo's.
    if (FirstOf<TNameLayer>(layers)) {
      EXPECT_NE(FileNameOf(outputs[0]), FileNameOf(CameraPhoto));
    }
    // A resized result has the target size instead of the photo's, so the pixel comparison below
    // cannot apply and is skipped.
    if (const auto* resize = FirstOf<TResizeLayer>(layers)) {
      EXPECT_EQ(result.Width(), resize->TargetWidth);
      EXPECT_EQ(result.Height(), resize->TargetHeight);
      continue;
    }
    // The design drew on the photo: more than the JPEG's own noise changed.
    ASSERT_EQ(result.Width(), photo.Width());
    ASSERT_EQ(result.Height(), photo.Height());
    int changed = 0;
    for (int y = 0; y < photo.Height(); ++y) {
      for (int x = 0; x < photo.Width(); ++x) {
        const Colour a = photo.Colour.PixelAt(x, y), b = result.Colour.PixelAt(x, y);
        const int difference =
            std::abs(RedOf(a) - RedOf(b)) + std::abs(GreenOf(a) - GreenOf(b)) + std::abs(BlueOf(a) - BlueOf(b));
        // A pixel counts only when its three channel differences add up to more than 60, which
        // ignores small re-encoding noise.
        changed += difference > 60;
      }
    }
    // More than one pixel in a thousand must change: a 1000 × 1000 photo needs over 1000.
    EXPECT_GT(changed, photo.Width() * photo.Height() / 1000);
  }
}

}  // namespace
}  // namespace stampora
