// Reading pictures written by others: Qt, libtiff, and files put together
// byte by byte here.
#include "platform/picture_io/picture_reader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <QImage>
#include <QString>
#include <tiffio.h>

#include "platform/picture_io/file_picture_source.h"
#include "platform/picture_io/picture_error.h"
#include "platform/picture_io/picture_transform.h"
#include "platform/picture_io/picture_writer.h"
#include "tests/platform/picture_io/picture_test_support.h"
#include "tests/support/test_host.h"

namespace stampora {
namespace {

using test::ScratchFolder;
using Bytes = std::vector<std::uint8_t>;

// Writes the low 16 bits of v, low byte first; the casts drop anything above bit 15.
void PutLe16(Bytes& out, unsigned v) { out.insert(out.end(), {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)}); }
// The same 16 bits, high byte first, as the PSD header below needs.
void PutBe16(Bytes& out, unsigned v) { out.insert(out.end(), {static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)}); }
// A 32-bit value big-endian as its high half then its low half, e.g. 6 gives 00 00 00 06.
void PutBe32(Bytes& out, std::uint32_t v) {
  PutBe16(out, v >> 16);
  PutBe16(out, v & 0xFFFF);
}

// A 4 × 2 picture: left half opaque red, right half transparent, with one
// half-transparent blue pixel.
QImage TransparentPicture() {
  // Format_ARGB32 keeps the alpha set below; the transparent half holds green so flattening must
  // replace a colour that is neither black nor white.
  QImage image(4, 2, QImage::Format_ARGB32);
  image.fill(QColor(255, 0, 0, 255));
  for (int y = 0; y < 2; ++y)
    for (int x = 2; x < 4; ++x) image.setPixelColor(x, y, QColor(0, 255, 0, 0));
  image.setPixelColor(1, 1, QColor(0, 0, 255, 128));
  return image;
}

// Only Format is set; every other option keeps its default.
WriteOptions As(OutputFormat format) {
  WriteOptions options;
  options.Format = format;
  return options;
}

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros work only in functions returning
// void; the path comes back even if saving failed, so a later read then fails on it.
std::string SavedWithQt(const ScratchFolder& folder, const QImage& image, const std::string& name, const char* format) {
  const std::string path = folder.Path(name);
  EXPECT_TRUE(image.save(QString::fromStdString(path), format)) << name;
  return path;
}

// 32-bit Targa, top row first, eight alpha bits.
Bytes Targa32(int width, int height, const std::vector<std::uint32_t>& argb) {
  // Twelve header bytes, all zero but byte 2, which is set to 2, then width and height low byte
  // first.
  Bytes tga{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  PutLe16(tga, static_cast<unsigned>(width));
  PutLe16(tga, static_cast<unsigned>(height));
  tga.insert(tga.end(), {32, 0x28});
  // Each pixel goes out low byte first from 0xAARRGGBB, so 0xFF102030 becomes 30 20 10 FF: blue,
  // green, red, then alpha.
  for (std::uint32_t pixel : argb)
    tga.insert(tga.end(), {static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 8),
                           static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 24)});
  return tga;
}

// Photoshop: one RGB image, raw planes, no resources or layers.
Bytes Psd(const Surface& picture) {
  // The signature, version 1 and six zero bytes, then three channels, height before width, 8 bits
  // per channel and colour mode 3.
  Bytes psd{'8', 'B', 'P', 'S', 0, 1, 0, 0, 0, 0, 0, 0};
  PutBe16(psd, 3);
  PutBe32(psd, static_cast<std::uint32_t>(picture.Height()));
  PutBe32(psd, static_cast<std::uint32_t>(picture.Width()));
  PutBe16(psd, 8);
  PutBe16(psd, 3);  // RGB
  // Three empty sections, each only a zero 32-bit length.
  for (int i = 0; i < 3; ++i) PutBe32(psd, 0);
  PutBe16(psd, 0);  // raw
  // Whole planes go out one after another, starting from byte 2 of each surface pixel down to byte
  // 0; the reader must put them back so the result equals the surface.
  for (int channel = 2; channel >= 0; --channel)
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x) psd.push_back(picture.Row(y)[x * 3 + channel]);
  return psd;
}

// Wireless bitmap: type 0, one bit per pixel, 1 is white.
Bytes Wbmp(int width, int height, bool (*white)(int, int)) {
  // Type 0 and a zero header byte, then width and height as a single byte each, enough for the
  // small sizes used here.
  Bytes wbmp{0, 0, static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(height)};
  for (int y = 0; y < height; ++y)
    for (int byte = 0; byte < (width + 7) / 8; ++byte) {
      std::uint8_t bits = 0;
      for (int bit = 0; bit < 8 && byte * 8 + bit < width; ++bit)
        if (white(byte * 8 + bit, y)) bits |= static_cast<std::uint8_t>(0x80 >> bit);
      wbmp.push_back(bits);
    }
  return wbmp;
}

TEST(PictureReaderTest, AlphaIsReadAndFlattenedAsEachUseWants) {
  ScratchFolder folder;
  const std::string path = SavedWithQt(folder, TransparentPicture(), "logo.png", "PNG");
  // Read as it is, the PNG keeps its alpha in row order: row 0 is 255 255 0 0, and row 1 has 128
  // at the half-transparent pixel.
  const Picture picture = ReadPicture(path);
  EXPECT_EQ(picture.BitsPerPixel, 32);
  ASSERT_TRUE(picture.HasAlpha());
  EXPECT_EQ(picture.Alpha, (std::vector<std::uint8_t>{255, 255, 0, 0, 255, 128, 0, 0}));

  // A photo shows black where it is transparent.
  const Picture photo = ReadPhoto(path);
  EXPECT_FALSE(photo.HasAlpha());
  EXPECT_EQ(photo.Colour.PixelAt(0, 0), MakeColour(255, 0, 0));
  EXPECT_EQ(photo.Colour.PixelAt(3, 0), Black);
  // Blue 255 at alpha 128 over black gives 255 × 128 / 255 = 128.
  EXPECT_EQ(photo.Colour.PixelAt(1, 1), MakeColour(0, 0, 128));

  // A watermark is drawn over white, its mask is the alpha in grey.
  FilePictureSource source;
  const auto watermark = source.LoadWatermark(path);
  ASSERT_TRUE(watermark);
  EXPECT_EQ(watermark->Colour.PixelAt(3, 0), White);
  // Over white, red and green take the uncovered part, 255 × 127 / 255 = 127, while blue stays
  // 255.
  EXPECT_EQ(watermark->Colour.PixelAt(1, 1), MakeColour(127, 127, 255));
  EXPECT_EQ(watermark->Mask.PixelAt(0, 0), White);
  EXPECT_EQ(watermark->Mask.PixelAt(3, 0), Black);
  EXPECT_EQ(watermark->Mask.PixelAt(1, 1), MakeColour(128, 128, 128));
  // The texture must come out flattened over white, the same as the watermark colour.
  const auto texture = source.LoadTexture(path);
  ASSERT_TRUE(texture);
  EXPECT_EQ(*texture, watermark->Colour);
}

TEST(PictureReaderTest, APictureWithoutAlphaHasAWhiteMask) {
  ScratchFolder folder;
  const std::string path = folder.Path("logo.jpg");
  // Written with default options and loaded as a watermark: with no alpha to read, not one mask
  // pixel may differ from white.
  WritePicture(path, test::TestPicture(16, 8), WriteOptions{});
  const auto watermark = FilePictureSource().LoadWatermark(path);
  ASSERT_TRUE(watermark);
  EXPECT_EQ(test::CountNot(watermark->Mask, White), 0);
}

TEST(PictureReaderTest, PatternsAreThirtyTwoBitTargaWhateverTheirName) {
  ScratchFolder folder;
  // Top row first: (0, 0) is 0xFF102030, (1, 0) is 0x00405060, (0, 1) is 0x80FFFFFF and (1, 1) is
  // 0xFF000000.
  const std::vector<std::uint32_t> pixels{0xFF102030, 0x00405060, 0x80FFFFFF, 0xFF000000};
  test::WriteBytes(folder.Path("frame.vek"), Targa32(2, 2, pixels));
  FilePictureSource source;
  const auto pattern = source.LoadPattern(folder.Path("frame.vek"));
  ASSERT_TRUE(pattern) << source.LastError();
  // The colours as stored, the alpha left out of them.
  EXPECT_EQ(pattern->Colour.PixelAt(0, 0), MakeColour(0x10, 0x20, 0x30));
  // Pixel (1, 0) keeps 40 50 60 though its alpha is 0, so the colours are not multiplied by alpha;
  // that alpha reads black, and 0x80 reads grey 128.
  EXPECT_EQ(pattern->Colour.PixelAt(1, 0), MakeColour(0x40, 0x50, 0x60));
  EXPECT_EQ(pattern->Alpha.PixelAt(1, 0), Black);
  EXPECT_EQ(pattern->Alpha.PixelAt(0, 1), MakeColour(0x80, 0x80, 0x80));

  // A Targa from the writer, renamed to .vek, must be refused with a message that says 32-bit.
  WritePicture(folder.Path("plain.tga"), test::TestPicture(8, 8), As(OutputFormat::Tga));
  std::filesystem::rename(folder.Path("plain.tga"), folder.Path("plain.vek"));
  EXPECT_FALSE(source.LoadPattern(folder.Path("plain.vek")));
  EXPECT_NE(source.LastError().find("32-bit"), std::string::npos) << source.LastError();
  // The same source then fails on an absent file, and its last error must name that file.
  EXPECT_FALSE(source.LoadPattern(folder.Path("missing.vek")));
  EXPECT_NE(source.LastError().find("missing.vek"), std::string::npos) << source.LastError();
}

TEST(PictureReaderTest, AMisnamedFileIsReadByWhatItIs) {
  ScratchFolder folder;
  const std::string path = SavedWithQt(folder, TransparentPicture(), "really-a-png.jpg", "PNG");
  // Both identifying the file and reading it in full must go by the PNG content, not by the .jpg
  // name.
  EXPECT_EQ(IdentifyPictureFile(path), PictureFormat::Png);
  EXPECT_EQ(ReadPicture(path).Format, PictureFormat::Png);
}

TEST(PictureReaderTest, DepthsOfWhatQtWrites) {
  ScratchFolder folder;
  QImage colour(8, 8, QImage::Format_RGB32);
  colour.fill(QColor(10, 200, 30));
  struct Case {
    QImage Image;
    const char* Name;
    const char* Format;
    int Bits;
  };
  // Bits follow the file as read: colour gives 24, grey 8, and an indexed PNG holding one colour
  // only 1.
  const Case cases[] = {
      {colour, "colour.png", "PNG", 24},
      {colour.convertToFormat(QImage::Format_Grayscale8), "grey.png", "PNG", 8},
      {colour.convertToFormat(QImage::Format_Indexed8), "palette.png", "PNG", 1},  // one colour only
      {colour.convertToFormat(QImage::Format_Mono), "mono.bmp", "BMP", 1},
      {colour, "colour.bmp", "BMP", 24},
      {colour, "colour.ppm", "PPM", 24},
      {colour.convertToFormat(QImage::Format_Grayscale8), "grey.pgm", "PGM", 8},
  };
  for (const Case& c : cases) {
    const std::string path = SavedWithQt(folder, c.Image, c.Name, c.Format);
    const Picture picture = ReadPicture(path);
    EXPECT_EQ(picture.BitsPerPixel, c.Bits) << c.Name;
    EXPECT_EQ(picture.Width(), 8) << c.Name;
    // ReadPictureHeader must agree on 8 × 8 for every format.
    const PictureHeader header = ReadPictureHeader(path);
    EXPECT_EQ(header.Width, 8) << c.Name;
    EXPECT_EQ(header.Height, 8) << c.Name;
  }
}

TEST(PictureReaderTest, FormatsMadeByHand) {
  ScratchFolder folder;
  const Surface picture = test::Quadrants(6, 4);
  test::WriteBytes(folder.Path("layers.psd"), Psd(picture));
  // The PSD must read back equal to the surface it was built from.
  EXPECT_EQ(ReadPicture(folder.Path("layers.psd")).Colour, picture);

  // Pixels 5 to 9 of each row are white, so every row is the two bytes 07 C0.
  test::WriteBytes(folder.Path("phone.wbmp"), Wbmp(10, 3, [](int x, int) { return x >= 5; }));
  const Picture wbmp = ReadPicture(folder.Path("phone.wbmp"));
  EXPECT_EQ(wbmp.BitsPerPixel, 1);
  EXPECT_EQ(wbmp.Colour.PixelAt(4, 1), Black);
  EXPECT_EQ(wbmp.Colour.PixelAt(5, 1), White);

  // A cursor is an icon with type 2.
  const std::string icon = SavedWithQt(folder, TransparentPicture().scaled(16, 16), "pointer.cur", "ICO");
  Bytes cursor = test::ReadBytes(icon);
  // Byte 2 is the low byte of the type field after two reserved bytes; setting it to 2 keeps
  // everything else Qt wrote.
  cursor[2] = 2;
  test::WriteBytes(icon, cursor);
  const Picture cur = ReadPicture(icon);
  // Format, the 16-pixel width and the alpha must all come through from the Qt icon.
  EXPECT_EQ(cur.Format, PictureFormat::Cur);
  EXPECT_EQ(cur.Width(), 16);
  EXPECT_TRUE(cur.HasAlpha());
}

TEST(PictureReaderTest, TheLargestImageOfAnIconIsRead) {
  ScratchFolder folder;
  WriteOptions options = As(OutputFormat::Ico);
  options.IconSize = 48;
  // A 10 × 10 picture written as a 48-pixel icon; the header must report that 48-pixel image at 32
  // bits.
  WritePicture(folder.Path("app.ico"), test::TestPicture(10, 10), options);
  const PictureHeader header = ReadPictureHeader(folder.Path("app.ico"));
  EXPECT_EQ(header.Width, 48);
  EXPECT_EQ(header.BitsPerPixel, 32);
}

// A TIFF that says its rows are stored turned: read upright, like a JPEG.
TEST(PictureReaderTest, TiffOrientationIsApplied) {
  ScratchFolder folder;
  const std::string path = folder.Path("turned.tif");
  const Surface stored = test::Quadrants(6, 4);
  // Rows are written in stored order, 6 wide and 4 high, with the orientation tag telling readers
  // to turn them.
  TIFF* tiff = TIFFOpen(path.c_str(), "w");
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, 6);
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, 4);
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  // ORIENTATION_RIGHTTOP is TIFF orientation 6, the same number EXIF uses, so the check below
  // turns the stored surface with ForExifOrientation(6).
  TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_RIGHTTOP);
  for (int y = 0; y < 4; ++y) {
    std::vector<std::uint8_t> row;
    for (int x = 0; x < 6; ++x) {
      const Colour c = stored.PixelAt(x, y);
      row.insert(row.end(), {static_cast<std::uint8_t>(RedOf(c)), static_cast<std::uint8_t>(GreenOf(c)),
                             static_cast<std::uint8_t>(BlueOf(c))});
    }
    TIFFWriteScanline(tiff, row.data(), static_cast<std::uint32_t>(y), 0);
  }
  TIFFClose(tiff);
  const Picture picture = ReadPicture(path);
  EXPECT_EQ(picture.Colour, Transformed(stored, ForExifOrientation(6)));
  const PictureHeader header = ReadPictureHeader(path);
  // The header also reports the turned size, 4 × 6 instead of the stored 6 × 4.
  EXPECT_EQ(header.Width, 4);
  EXPECT_EQ(header.Height, 6);
}

TEST(PictureReaderTest, ThumbnailsOfOtherFormatsAreTheWholePicture) {
  ScratchFolder folder;
  WritePicture(folder.Path("big.png"), test::TestPicture(300, 200), As(OutputFormat::Png));
  // Asking for 64 × 48 from a PNG still returns the whole 300 × 200 picture, with the full size
  // reported beside it.
  const Thumbnail thumbnail = ReadThumbnail(folder.Path("big.png"), 64, 48);
  EXPECT_EQ(thumbnail.FullWidth, 300);
  EXPECT_EQ(thumbnail.FullHeight, 200);
  EXPECT_EQ(thumbnail.Picture.Width(), 300);
}

TEST(PictureReaderTest, ErrorsNameTheFile) {
  ScratchFolder folder;
  // ADD_FAILURE fails the test if the read does not throw; the message must quote the file name
  // alone, not the scratch folder path.
  try {
    ReadPicture(folder.Path("absent.jpg"));
    ADD_FAILURE();
  } catch (const PictureError& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot read \"absent.jpg\": No such file or directory.");
  }
}

}  // namespace
}  // namespace stampora
