// How close every palette output stays to the 24-bit picture it was made
// from, on real camera photos with a small stamp on them, each file read back
// by a reader other than Stampora's. The bounds are the figures ImageMagick's
// quantiser reached with the same photos, rounded down: no output may come
// out worse than that.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>

#include "platform/picture_io/picture_reader.h"
#include "platform/picture_io/picture_writer.h"
#include "tests/platform/picture_io/picture_test_support.h"

namespace stampora {
namespace {

using test::ScratchFolder;

// A white label with a black rim, as a watermark leaves on a photo.
Surface Stamped(Surface photo) {
  // Draws a 60 × 20 label from x 8 to 67 and y 8 to 27, so the photo must be at least 68 wide and
  // 28 high. Rows 8–9 and 26–27 and columns 8–9 and 66–67 turn black, a two-pixel rim around a
  // white field of 56 × 16.
  for (int y = 8; y < 28; ++y)
    for (int x = 8; x < 68; ++x)
      photo.SetPixel(x, y, y < 10 || y > 25 || x < 10 || x > 65 ? Black : White);
  return photo;
}

// Keeps only the colour surface of the sample as read, then stamps it; Stamped takes the surface
// by value and returns the stamped copy.
Surface Photo(const std::string& name) { return Stamped(ReadPhoto(GOEXIF_SAMPLES + name).Colour); }

Surface ReadTarga(const std::string& path) { return test::DecodeTarga(test::ReadBytes(path)).Colour; }
Surface ReadPcx(const std::string& path) { return test::DecodePcx(test::ReadBytes(path)).Colour; }
Surface ReadQt(const std::string& path) { return test::ReadWithQt(path).Colour; }
Surface ReadTiff(const std::string& path) { return test::ReadWithLibtiff(path).Colour; }

// One palette output: Name is both the key bounds look up and the file name stem, Read is the
// reader used to load the file back, and IconSize, when set, is passed to the writer and sizes the
// square reference picture.
struct Output {
  const char* Name;
  OutputFormat Format;
  ColourDepth Depth;
  std::function<Surface(const std::string&)> Read;
  std::optional<int> IconSize;
};

// Names with a dot are used as the file name as they stand, so the 16-colour rows get files of
// their own instead of sharing "out.gif" or "out.bmp"; both ICO rows ask for 64-pixel icons.
const Output Outputs[] = {
    {"png", OutputFormat::Png, ColourDepth::Colours256, ReadQt, {}},
    {"gif", OutputFormat::Gif, ColourDepth::Colours256, ReadQt, {}},
    {"gif16.gif", OutputFormat::Gif, ColourDepth::Colours16, ReadQt, {}},
    {"pcx", OutputFormat::Pcx, ColourDepth::Colours256, ReadPcx, {}},
    {"bmp", OutputFormat::Bmp, ColourDepth::Colours256, ReadQt, {}},
    {"bmp16.bmp", OutputFormat::Bmp, ColourDepth::Colours16, ReadQt, {}},
    {"tga", OutputFormat::Tga, ColourDepth::Colours256, ReadTarga, {}},
    {"tif", OutputFormat::Tiff, ColourDepth::Colours256, ReadTiff, {}},
    {"ico", OutputFormat::Ico, ColourDepth::Colours256, ReadQt, 64},
    {"ico16.ico", OutputFormat::Ico, ColourDepth::Colours16, ReadQt, 64},
};

// The least PSNR, in decibels, one photo may reach as one output; Output is either a name in
// Outputs or one of the three animated-GIF reductions matched first in WrittenAndRead.
struct Bound {
  const char* Photo;
  const char* Output;
  double Decibels;
};

// ImageMagick's figures with these photos, cut to a tenth of a decibel.
const Bound Bounds[] = {
    {"/sample1.jpg", "png", 34.0},       {"/sample1.jpg", "gif", 34.0},
    {"/sample1.jpg", "gif16.gif", 24.4}, {"/sample1.jpg", "pcx", 34.0},
    {"/sample1.jpg", "bmp", 34.0},       {"/sample1.jpg", "bmp16.bmp", 24.4},
    {"/sample1.jpg", "tga", 34.0},       {"/sample1.jpg", "tif", 34.0},
    {"/sample1.jpg", "ico", 35.8},       {"/sample1.jpg", "ico16.ico", 26.2},
    {"/sample1.jpg", "adaptive", 36.0},  {"/sample1.jpg", "optimize", 35.8},
    {"/sample1.jpg", "jitter", 23.0},
    {"/samples/has-lens-info.jpg", "png", 35.2},       {"/samples/has-lens-info.jpg", "gif", 35.2},
    {"/samples/has-lens-info.jpg", "gif16.gif", 25.2}, {"/samples/has-lens-info.jpg", "pcx", 35.2},
    {"/samples/has-lens-info.jpg", "bmp", 35.2},       {"/samples/has-lens-info.jpg", "bmp16.bmp", 25.2},
    {"/samples/has-lens-info.jpg", "tga", 35.2},       {"/samples/has-lens-info.jpg", "tif", 35.2},
    {"/samples/has-lens-info.jpg", "ico", 36.5},       {"/samples/has-lens-info.jpg", "ico16.ico", 25.7},
    {"/samples/has-lens-info.jpg", "adaptive", 37.7},  {"/samples/has-lens-info.jpg", "optimize", 37.5},
    {"/samples/has-lens-info.jpg", "jitter", 23.3},
};

// Linear search by exact name; a bound naming no output throws invalid_argument carrying that
// name, which gtest reports as an uncaught exception failing the test.
const Output& OutputNamed(const std::string& name) {
  for (const Output& output : Outputs)
    if (name == output.Name) return output;
  throw std::invalid_argument(name);
}

// The photo smoothly resized to size × size, e.g. 64 gives a 64 × 64 surface, so an icon's PSNR
// measures palette loss and not the loss from shrinking.
Surface IconOf(const Surface& photo, int size) {
  Surface icon(size, size);
  SmoothResize(photo, icon);
  return icon;
}

// The picture as written and read back, beside the 24-bit picture it stands for.
std::pair<Surface, Surface> WrittenAndRead(const Surface& photo, const std::string& output, const ScratchFolder& folder) {
  // Animated outputs are matched first: each writes two identical frames of the photo to
  // "<name>.gif" with the named reduction and is compared with the photo unresized.
  const std::pair<const char*, GifColourReduction> animations[] = {{"adaptive", GifColourReduction::AdaptivePalette},
                                                                  {"optimize", GifColourReduction::OptimizePalette},
                                                                  {"jitter", GifColourReduction::ColorJitter}};
  for (const auto& [name, reduction] : animations) {
    if (output != name) continue;
    const std::string path = folder.Path(output + ".gif");
    AnimationFrame frame;
    frame.Picture = photo;
    WriteAnimatedGif(path, {frame, frame}, reduction);
    return {photo, ReadQt(path)};
  }
  const Output& chosen = OutputNamed(output);
  // A name such as "png" becomes "out.png", while "gif16.gif" keeps its own name.
  const std::string path = folder.Path(output.find('.') == std::string::npos ? "out." + output : output);
  WriteOptions options;
  options.Format = chosen.Format;
  options.Depth = chosen.Depth;
  options.IconSize = chosen.IconSize;
  WritePicture(path, photo, options);
  // Icons are compared with the resized photo because that size is what the file holds; every
  // other output is compared with the stamped photo itself.
  const Surface written = chosen.IconSize ? IconOf(photo, *chosen.IconSize) : photo;
  return {written, chosen.Read(path)};
}

TEST(PaletteQualityTest, NoOutputIsWorseThanTheBoundsOnRealPhotos) {
  ScratchFolder folder;
  // loaded starts empty, so the first bound always loads its photo; later bounds reload only when
  // the photo name changes, which is why Bounds keeps each photo's rows together.
  std::string loaded;
  Surface photo;
  for (const Bound& bound : Bounds) {
    if (loaded != bound.Photo) photo = Photo(loaded = bound.Photo);
    const auto [written, read] = WrittenAndRead(photo, bound.Output, folder);
    // Checked before Psnr so a file read back at another size stops the test with the output's
    // name instead of comparing surfaces of different sizes.
    ASSERT_EQ(read.Width(), written.Width()) << bound.Output;
    const double psnr = test::Psnr(written, read);
    // Each figure is printed beside its bound, so the margin every output keeps shows in the log
    // even when all pass.
    std::printf("%-28s %-10s %6.2f dB (bound %5.2f)\n", bound.Photo, bound.Output, psnr, bound.Decibels);
    EXPECT_GE(psnr, bound.Decibels) << bound.Photo << " as " << bound.Output;
  }
}

}  // namespace
}  // namespace stampora
