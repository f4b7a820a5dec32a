/*
 * Tests the batch output writer. A small generated photo is written in each listed format and
 * checked by the bit depth in its header and by Qt's reader; format options, EXIF tagging rules
 * and GIF animations are also covered. The fixture's Write reads the source with ReadPhoto and
 * passes both paths with their extensions, the source's EXIF and an identity watermark function to
 * WriteOutputPicture. The animation tests record each canvas the watermark callback receives, to
 * check how frames are composed.
 */
#include "batch/output_writer.h"

#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/picture_io/exif/exif_metadata.h"
#include "platform/picture_io/picture_reader.h"
#include "tests/support/scratch_folder.h"

namespace stampora {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes; a missing file gives an empty vector.
std::vector<std::uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Bits per pixel as the file's own header states them, read here without any
// picture library: PCX bits per plane times planes; an icon's first image's
// bitmap header.
int StoredBits(const std::string& path) {
  const auto bytes = FileBytes(path);
  if (path.ends_with(".pcx")) return bytes.at(3) * bytes.at(65);
  // Any file that is not PCX is read as an icon. The first directory entry's image offset is a
  // little-endian 32-bit value at bytes 18 to 21, and the bitmap header found there stores its bit
  // count at offset 14.
  const std::size_t image = bytes.at(18) | bytes.at(19) << 8 | bytes.at(20) << 16 | bytes.at(21) << 24;
  return bytes.at(image + 14) | bytes.at(image + 15) << 8;
}

Surface Photo() {
  // Channels stay below 256: x * 4 reaches 252, y * 5 reaches 235 and (x + y) * 2 reaches 220.
  Surface s(64, 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) s.SetPixel(x, y, MakeColour(x * 4, y * 5, (x + y) * 2));
  return s;
}

class OutputWriterTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return folder_.Path(name); }

  // Writes the photo as `sourceName` was, to `outputName`, with the settings.
  void Write(const std::string& sourceName, const std::string& outputName, const OutputSettings& settings) {
    const std::string source = Path(sourceName);
    // The source is made only if missing, so a photo copied in first or written by an earlier call
    // is used as it is; the source's extension decides its format.
    if (!fs::exists(source)) WritePictureByExtension(source, Photo());
    const Picture picture = ReadPhoto(source);
    // Returns the text from the last dot, e.g. ".jpg"; the name must contain a dot, or substr
    // throws.
    const auto extension = [](const std::string& name) { return name.substr(name.rfind('.')); };
    // The identity function leaves the picture unwatermarked, so only the writer's own work shows
    // in the file.
    WriteOutputPicture(picture.Colour, {source, Path(outputName), extension(sourceName), extension(outputName)},
                       settings, picture, ReadExifRecord(source), [](const Surface& s) { return s; });
  }

  test::ScratchFolder folder_;
};

TEST_F(OutputWriterTest, EveryFormatOfTheListIsWrittenAsChosen) {
  struct Case {
    int index;
    const char* output;
    const char* qtFormat;  // what Qt's own reader makes of it; empty when Qt cannot read it
    int bits;
  };
  const Case cases[] = {
      {1, "o.jpg", "jpeg", 24}, {2, "o.bmp", "bmp", 24}, {3, "o.tga", "", 24}, {4, "o.gif", "gif", 8},
      {5, "o.tif", "", 24},     {6, "o.pcx", "", 8},     {7, "o.png", "png", 8}, {8, "o.ico", "ico", 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("output ") + c.output);
    OutputSettings settings;
    settings.FormatIndex = c.index;
    Write("photo.png", c.output, settings);
    // PCX (6) and icon (8) outputs are checked from their own headers with StoredBits; the rest go
    // through ReadPictureHeader.
    const bool ownHeader = c.index == 6 || c.index == 8;
    EXPECT_EQ(ownHeader ? StoredBits(Path(c.output)) : ReadPictureHeader(Path(c.output)).BitsPerPixel, c.bits);
    // An empty Qt format skips the Qt check.
    if (*c.qtFormat) {
      QImageReader reader(QString::fromStdString(Path(c.output)));
      EXPECT_EQ(reader.format().toStdString(), c.qtFormat);
      EXPECT_FALSE(reader.read().isNull()) << reader.errorString().toStdString();
    }
  }
}

TEST_F(OutputWriterTest, FormatOptionsReachTheFile) {
  OutputSettings settings;
  settings.FormatIndex = static_cast<int>(OutputFormatIndex::Bmp);
  // Dithered black and white must give a 1-bit BMP.
  settings.BmpDepth = ColourDepth::BlackWhiteDithered;
  Write("photo.png", "bw.bmp", settings);
  EXPECT_EQ(ReadPictureHeader(Path("bw.bmp")).BitsPerPixel, 1);

  settings.FormatIndex = static_cast<int>(OutputFormatIndex::Ico);
  // The icon size option sets the written width to 16.
  settings.IcoSize = 16;
  settings.IcoDepth = ColourDepth::TrueColour;
  Write("photo.png", "i.ico", settings);
  const QImage icon(QString::fromStdString(Path("i.ico")));
  EXPECT_EQ(icon.width(), 16);
}

TEST_F(OutputWriterTest, ExifTagsGoOnlyIntoJpegsOfPhotosWithoutAMaker) {
  const std::string camera = "/usr/share/gocode/src/github.com/rwcarlsen/goexif/exif/sample1.jpg";
  // Copied in first, so Write uses the camera photo instead of generating one.
  fs::copy_file(camera, Path("camera.jpg"));
  OutputSettings jpeg;
  Write("camera.jpg", "camera-out.jpg", jpeg);
  Write("plain.png", "plain-out.jpg", jpeg);
  // A photo that already has a maker keeps its own, while one without gets the writer's Make,
  // Model and Software tags.
  EXPECT_EQ(ReadExifRecord(Path("camera-out.jpg")).Make, "NIKON CORPORATION");
  const TMyExif tagged = ReadExifRecord(Path("plain-out.jpg"));
  EXPECT_EQ(tagged.Make, "Vek");
  EXPECT_EQ(tagged.Model, "Zumo Photo Studio");
  EXPECT_EQ(tagged.Software, "Zumo WaterMark");

  OutputSettings keep;
  keep.FormatIndex = 0;
  Write("plain.jpeg", "plain-kept.jpeg", keep);  // only ".jpg" gets the tags
  EXPECT_EQ(ReadExifRecord(Path("plain-kept.jpeg")).Make, "");
  Write("plain.jpg", "plain-kept.jpg", keep);
  EXPECT_EQ(ReadExifRecord(Path("plain-kept.jpg")).Make, "Vek");
  OutputSettings bmp;
  bmp.FormatIndex = static_cast<int>(OutputFormatIndex::Bmp);
  Write("camera.jpg", "camera-out.bmp", bmp);
  // A BMP output carries no EXIF, even from the camera photo.
  EXPECT_EQ(ReadExifRecord(Path("camera-out.bmp")).Make, "");
}

// Builds a frame of width by height at left, top, filled with its single palette colour and shown
// for 20 centiseconds.
GifFrame Frame(int left, int top, int width, int height, Colour colour, GifDisposal disposal) {
  GifFrame frame;
  frame.Left = left;
  frame.Top = top;
  frame.Picture.Width = width;
  frame.Picture.Height = height;
  frame.Picture.Palette = {colour};
  // Every index is 0, the one palette entry.
  frame.Picture.Indices.assign(static_cast<std::size_t>(width) * height, 0);
  frame.Disposal = disposal;
  frame.DelayCentiseconds = 20;
  return frame;
}

TEST_F(OutputWriterTest, AnimationsAreRecomposedFrameByFrameWithDisposalToWhite) {
  GifAnimation animation;
  animation.ScreenWidth = 10;
  animation.ScreenHeight = 8;
  animation.Frames = {Frame(0, 0, 10, 8, MakeColour(255, 0, 0), GifDisposal::Background),
                      Frame(2, 2, 3, 3, MakeColour(0, 0, 255), GifDisposal::None),
                      Frame(0, 0, 0, 0, Black, GifDisposal::None),  // empty frames are left out
                      Frame(6, 4, 2, 2, MakeColour(0, 255, 0), GifDisposal::None)};
  std::vector<Surface> canvases;
  WriteWatermarkedAnimation(Path("anim.gif"), animation, GifColourReduction::AdaptivePalette,
                            [&](const Surface& canvas) {
                              canvases.push_back(canvas);
                              return canvas;
                            });
  // Three canvases, because the empty third frame is never composed.
  ASSERT_EQ(canvases.size(), 3u);
  EXPECT_EQ(canvases[0].PixelAt(0, 0), MakeColour(255, 0, 0));
  // Background disposal clears the red frame's area to white before the next frame is drawn.
  EXPECT_EQ(canvases[1].PixelAt(0, 0), White);  // the red frame was disposed to background
  EXPECT_EQ(canvases[1].PixelAt(3, 3), MakeColour(0, 0, 255));
  EXPECT_EQ(canvases[2].PixelAt(3, 3), MakeColour(0, 0, 255));  // kept: no disposal
  EXPECT_EQ(canvases[2].PixelAt(6, 4), MakeColour(0, 255, 0));

  // Read back, the file keeps the three frames, a loop count of 0 and each frame's 20-centisecond
  // delay.
  const GifAnimation written = ReadGifAnimation(Path("anim.gif"));
  ASSERT_EQ(written.Frames.size(), 3u);
  EXPECT_EQ(written.LoopCount, 0);
  EXPECT_EQ(written.Frames[1].DelayCentiseconds, 20);
}

TEST_F(OutputWriterTest, AMultiFrameGifWrittenAsAnotherFormatIsItsFirstComposite) {
  GifAnimation animation;
  animation.ScreenWidth = 10;
  animation.ScreenHeight = 8;
  animation.Frames = {Frame(0, 0, 10, 8, MakeColour(255, 0, 0), GifDisposal::None),
                      Frame(0, 0, 10, 8, MakeColour(0, 0, 255), GifDisposal::None)};
  // Written directly, without the watermark path, to serve as a two-frame source.
  WriteGifAnimation(Path("anim.gif"), animation);
  OutputSettings gif;
  gif.FormatIndex = static_cast<int>(OutputFormatIndex::Gif);
  Write("anim.gif", "out.gif", gif);
  // GIF output keeps both frames, while PNG output holds only the first composite, which is red.
  EXPECT_EQ(ReadGifAnimation(Path("out.gif")).Frames.size(), 2u);
  OutputSettings png;
  png.FormatIndex = static_cast<int>(OutputFormatIndex::Png);
  Write("anim.gif", "out.png", png);
  EXPECT_EQ(ReadPicture(Path("out.png")).Colour.PixelAt(5, 5), MakeColour(255, 0, 0));
}

}  // namespace
}  // namespace stampora
