// A frame layer reads its texture file at its first render and afterwards only
// when the file changed or another file is chosen.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/layers/frame_layer.h"
#include "platform/canvas/qt_canvas.h"
#include "platform/picture_io/file_picture_source.h"
#include "platform/picture_io/picture_writer.h"
#include "tests/support/scratch_folder.h"

namespace stampora {
namespace {

// The band blends the texture in over the photo: each channel within one step.
testing::AssertionResult Near(Colour actual, Colour expected) {
  for (const auto channel : {&RedOf, &GreenOf, &BlueOf})
    if (std::abs(channel(actual) - channel(expected)) > 1)
      return testing::AssertionFailure() << std::hex << actual << " is not " << expected;
  return testing::AssertionSuccess();
}

class CountingFiles final : public FilePictureSource {
 public:
  std::optional<Surface> LoadTexture(const std::string& path) override {
    ++TextureReads;
    return FilePictureSource::LoadTexture(path);
  }
  int TextureReads = 0;
};

class FilesHost final : public RenderHost {
 public:
  std::unique_ptr<Canvas> OpenCanvas(Surface& surface) override { return OpenQtCanvas(surface); }
  PictureSource& Pictures() override { return Files; }
  const PhotoFacts& CurrentPhoto() const override { return Facts; }
  std::string CurrentDateTimeText() const override { return {}; }
  ResizeSettings LiveResize() const override { return {}; }

  CountingFiles Files;
  PhotoFacts Facts;
};

class FrameTextureFileTest : public testing::Test {
 protected:
  FrameTextureFileTest() {
    Frame.TextureOn = 1;
    Frame.TextureSize = 20;
    Frame.FrameAlpha = 255;
    Frame.OuterLineOn = 0;
    Frame.PatternOn = 0;
    Frame.InnerLineOn = 0;
  }

  // A 16 x 16 texture of one colour; the file's time moves on by a second
  // each time, as a later save would.
  void WriteTexture(const std::string& path, Colour colour) {
    Surface texture(16, 16);
    texture.Fill(colour);
    WritePictureByExtension(path, texture);
    namespace fs = std::filesystem;
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(++Saves));
  }

  // The colour of the band on a fresh white photo.
  Colour RenderBand() {
    Surface photo(120, 100);
    photo.Fill(White);
    Frame.SetTarget(photo, false, 1, 1, Host);
    Frame.Render();
    return photo.PixelAt(3, 50);
  }

  test::ScratchFolder Folder;
  FilesHost Host;
  TFrameLayer Frame{nullptr, FrameResources{}};
  int Saves = 0;
};

TEST_F(FrameTextureFileTest, ARenderReadsTheTextureFileOnlyWhenItChanged) {
  const Colour red = MakeColour(200, 0, 0), blue = MakeColour(0, 0, 200), green = MakeColour(0, 160, 0);
  const std::string wood = Folder.Path("wood.png"), stone = Folder.Path("stone.png");
  WriteTexture(wood, red);
  WriteTexture(stone, green);
  Frame.TexturePath = wood;

  EXPECT_TRUE(Near(RenderBand(), red));
  EXPECT_TRUE(Near(RenderBand(), red));
  EXPECT_EQ(Host.Files.TextureReads, 1);

  WriteTexture(wood, blue);
  EXPECT_TRUE(Near(RenderBand(), blue));
  EXPECT_EQ(Host.Files.TextureReads, 2);
  EXPECT_TRUE(Near(RenderBand(), blue));
  EXPECT_EQ(Host.Files.TextureReads, 2);

  Frame.TexturePath = stone;
  EXPECT_TRUE(Near(RenderBand(), green));
  EXPECT_EQ(Host.Files.TextureReads, 3);
}

TEST_F(FrameTextureFileTest, AFileGoneLeavesTheBandOutAndIsReadAgainWhenItIsBack) {
  const Colour red = MakeColour(200, 0, 0);
  const std::string wood = Folder.Path("wood.png");
  WriteTexture(wood, red);
  Frame.TexturePath = wood;
  EXPECT_TRUE(Near(RenderBand(), red));

  std::filesystem::remove(wood);
  EXPECT_TRUE(Near(RenderBand(), White));
  WriteTexture(wood, red);
  EXPECT_TRUE(Near(RenderBand(), red));
  EXPECT_EQ(Host.Files.TextureReads, 3);
}

}  // namespace
}  // namespace stampora
