// The editor's picture files are decoded once while they stay unchanged.
#include "editor/decoded_pictures.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace stampora {
namespace {

// Fills a 4 × 3 surface with one colour, which is enough to tell which file was decoded by reading
// a single pixel.
Surface OneColour(Colour colour) {
  Surface picture(4, 3);
  picture.Fill(colour);
  return picture;
}

// Files of one colour each, counting every decoding; a file without a
// version cannot tell one.
class CountedFiles final : public PictureSource {
 public:
  // Each load goes through Read, so every call counts as one decoding. That includes a call for a
  // path with no colour, which returns nullopt.
  std::optional<WatermarkPicture> LoadWatermark(const std::string& path) override {
    const auto colour = Read(path);
    if (!colour) return std::nullopt;
    return WatermarkPicture{OneColour(*colour), OneColour(White)};
  }
  std::optional<Surface> LoadTexture(const std::string& path) override {
    const auto colour = Read(path);
    if (!colour) return std::nullopt;
    return OneColour(*colour);
  }
  std::optional<PatternPicture> LoadPattern(const std::string& path) override {
    const auto colour = Read(path);
    if (!colour) return std::nullopt;
    return PatternPicture{OneColour(*colour), OneColour(White)};
  }
  // A path without an entry has no version. Asking for a version is not counted as a decoding.
  std::optional<FileVersion> VersionOf(const std::string& path) override {
    const auto found = Versions.find(path);
    if (found == Versions.end()) return std::nullopt;
    return found->second;
  }

  std::map<std::string, Colour> Colours;
  std::map<std::string, FileVersion> Versions;
  int Decoded = 0;

 private:
  // The count goes up before the lookup, so failed reads are counted too.
  std::optional<Colour> Read(const std::string& path) {
    ++Decoded;
    const auto found = Colours.find(path);
    if (found == Colours.end()) return std::nullopt;
    return found->second;
  }
};

class DecodedPicturesTest : public testing::Test {
 protected:
  // Files keeps a raw pointer to the source after DecodedPictures takes ownership of it. This lets
  // the tests change colours and versions and read the count, and the pointer stays valid as long
  // as Pictures lives.
  DecodedPicturesTest() {
    auto files = std::make_unique<CountedFiles>();
    Files = files.get();
    Pictures = std::make_unique<DecodedPictures>(std::move(files));
    Files->Colours = {{"logo.png", Red}, {"other.png", Blue}, {"unversioned.png", Blue}};
    // A FileVersion pairs a time and a size; the tests below change one or the other.
    Files->Versions = {{"logo.png", {1000, 50}}, {"other.png", {2000, 60}}};
  }

  // Dereferences the result, so use it only for paths that load.
  Colour WatermarkColour(const std::string& path) { return Pictures->LoadWatermark(path)->Colour.PixelAt(0, 0); }

  static constexpr Colour Red = MakeColour(200, 0, 0);
  static constexpr Colour Blue = MakeColour(0, 0, 200);
  CountedFiles* Files = nullptr;
  std::unique_ptr<DecodedPictures> Pictures;
};

// A later time counts as a change, and so does a different size at the same time; either one
// forces a new decoding.
TEST_F(DecodedPicturesTest, AFileIsDecodedAgainOnlyWhenItChanged) {
  EXPECT_EQ(WatermarkColour("logo.png"), Red);
  EXPECT_EQ(WatermarkColour("logo.png"), Red);
  EXPECT_EQ(Files->Decoded, 1);

  Files->Colours["logo.png"] = Blue;
  Files->Versions["logo.png"] = {1001, 50};  // saved again
  EXPECT_EQ(WatermarkColour("logo.png"), Blue);
  EXPECT_EQ(Files->Decoded, 2);
  Files->Versions["logo.png"] = {1001, 51};  // same time, other size
  EXPECT_EQ(WatermarkColour("logo.png"), Blue);
  EXPECT_EQ(Files->Decoded, 3);
}

// Watermark, texture and pattern are cached apart, so the same file decodes once per kind, three
// decodings in all. Loading other.png replaces logo.png in the watermark slot, so logo.png decodes
// again, which makes five.
TEST_F(DecodedPicturesTest, OnlyTheLastFileOfAKindIsKeptEachKindApart) {
  WatermarkColour("logo.png");
  EXPECT_EQ(Pictures->LoadTexture("logo.png")->PixelAt(0, 0), Red);
  EXPECT_EQ(Pictures->LoadPattern("logo.png")->Colour.PixelAt(0, 0), Red);
  EXPECT_EQ(Files->Decoded, 3);
  WatermarkColour("logo.png");
  Pictures->LoadTexture("logo.png");
  EXPECT_EQ(Files->Decoded, 3);

  EXPECT_EQ(WatermarkColour("other.png"), Blue);
  EXPECT_EQ(WatermarkColour("logo.png"), Red);
  EXPECT_EQ(Files->Decoded, 5);
}

// A file without a version is decoded on every load. A file with a version but no picture gives
// nullopt and is read again each time, so there are four decodings in all.
TEST_F(DecodedPicturesTest, WithoutAVersionOrAPictureNothingIsKept) {
  WatermarkColour("unversioned.png");
  WatermarkColour("unversioned.png");
  EXPECT_EQ(Files->Decoded, 2);

  Files->Versions["missing.png"] = {3000, 0};
  EXPECT_FALSE(Pictures->LoadWatermark("missing.png"));
  EXPECT_FALSE(Pictures->LoadWatermark("missing.png"));
  EXPECT_EQ(Files->Decoded, 4);
}

}  // namespace
}  // namespace stampora
