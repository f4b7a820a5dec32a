/*
 * Round-trips layer lists through SaveDesignFile and LoadDesignFile, with the loader's picture
 * reads answered from the TestHost's maps keyed by path. An empty list saves nothing and returns
 * false. Loading rebuilds every layer, attaches the pictures it finds and turns the ones it cannot
 * find into warnings rather than failures. A save or read that fails throws PictureError and
 * leaves no files behind, while content that is not a design throws TemplateFileError.
 */
#include "platform/design_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/layers/frame_layer.h"
#include "engine/layers/image_layer.h"
#include "engine/layers/name_layer.h"
#include "platform/picture_io/picture_error.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_host.h"

namespace stampora {
namespace {

namespace fs = std::filesystem;

class DesignFileTest : public ::testing::Test {
 protected:
  test::ScratchFolder folder_;
  fs::path path_ = folder_.Path("design.WTL");
  test::TestHost host_;
};

TEST_F(DesignFileTest, AnEmptyDesignWritesNothing) {
  EXPECT_FALSE(SaveDesignFile(path_.string(), LayerList()));
  EXPECT_FALSE(fs::exists(path_));
}

TEST_F(DesignFileTest, SavedDesignsLoadWithThePicturesTheyName) {
  LayerList design;
  auto image = std::make_unique<TImageLayer>(nullptr, Surface(1, 1), Surface(1, 1));
  image->PicturePath = "/pictures/logo.png";
  design.Append(std::move(image));
  auto missing = std::make_unique<TImageLayer>(nullptr, Surface(1, 1), Surface(1, 1));
  missing->PicturePath = "/pictures/gone.png";
  design.Append(std::move(missing));
  auto frame = std::make_unique<TFrameLayer>(nullptr, FrameResources{});
  frame->PatternOn = 1;
  frame->PatternPath = "/data/pattern/p1.vek";
  design.Append(std::move(frame));
  ASSERT_TRUE(SaveDesignFile(path_.string(), design));

  host_.PictureFiles.Watermarks["/pictures/logo.png"] = {test::Filled(40, 20, White), test::Filled(40, 20, White)};
  // The frame was saved with a path ending in pattern/p1.vek, and it loads from AppDir plus
  // pattern/p1.vek, so the key here uses /opt/s/.
  host_.PictureFiles.Patterns["/opt/s/pattern/p1.vek"] = {test::Filled(8, 8, Black), test::Filled(8, 8, White)};
  TemplateLoadContext context;
  context.AppDir = "/opt/s/";
  const LoadedDesign loaded = LoadDesignFile(path_.string(), context, host_);
  ASSERT_EQ(loaded.Layers.Count(), 3);
  EXPECT_EQ(dynamic_cast<const TImageLayer&>(loaded.Layers[0]).SourcePicture.Width(), 40);
  EXPECT_EQ(dynamic_cast<const TFrameLayer&>(loaded.Layers[2]).PatternPicture.Width(), 8);
  // Only the missing picture warns, and its warning names the file. The layer itself still loads.
  ASSERT_EQ(loaded.Warnings.size(), 1u);
  EXPECT_NE(loaded.Warnings[0].find("gone.png"), std::string::npos);
}

TEST_F(DesignFileTest, FailuresLeaveFilesAsTheyWereAndSaySo) {
  LayerList design;
  design.Append(std::make_unique<TNameLayer>(nullptr));
  // A folder where the file should go cannot be replaced, even by root.
  const fs::path folder = path_.string() + ".folder";
  // The target is a non-empty directory.
  fs::create_directories(folder / "inside");
  EXPECT_THROW(SaveDesignFile(folder.string(), design), PictureError);
  EXPECT_TRUE(fs::is_directory(folder / "inside"));
  int leftovers = 0;
  for (const auto& entry : fs::directory_iterator(path_.parent_path())) {
    // Counts any entry named after the target followed by a dot, so a failed save that left such a
    // file behind is caught here.
    leftovers += entry.path().filename().string().starts_with(folder.filename().string() + ".");
  }
  EXPECT_EQ(leftovers, 0);

  EXPECT_THROW(LoadDesignFile(path_.string() + ".missing", {}, host_), PictureError);
  std::ofstream(path_.string() + ".bad") << "not a template";
  // The file exists but its text is not a design, which gives a different exception type than the
  // missing file.
  EXPECT_THROW(LoadDesignFile(path_.string() + ".bad", {}, host_), TemplateFileError);
}

}  // namespace
}  // namespace stampora
