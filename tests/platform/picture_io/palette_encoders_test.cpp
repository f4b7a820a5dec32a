// The palette encoders (BMP, Targa, PCX, TIFF, GIF, ICO), each file read back by
// readers other than the encoder: Qt, libtiff, ImageMagick directly and the
// tests' own Targa and PCX decoders. Pixels must come back exactly; the
// headers must say what ImageMagick's coders said when they wrote these
// files, so that readers see the same files as before.
#include <gtest/gtest.h>

#include <QImageReader>
#include <QString>
#include <tiffio.h>

#include <algorithm>
#include <string>

#include "platform/picture_io/gif_codec.h"
#include "platform/picture_io/palette_bmp.h"
#include "platform/picture_io/palette_icon.h"
#include "platform/picture_io/palette_pcx.h"
#include "platform/picture_io/palette_targa.h"
#include "platform/picture_io/picture_error.h"
#include "platform/picture_io/picture_reader.h"
#include "platform/picture_io/tiff_codec.h"
#include "tests/platform/picture_io/picture_test_support.h"

namespace stampora {
namespace {

using test::ScratchFolder;

// Reads little-endian values through at(), so a file shorter than the offset being checked throws
// instead of being read past its end.
unsigned Le16At(const std::vector<std::uint8_t>& bytes, std::size_t at) { return bytes.at(at) | bytes.at(at + 1) << 8; }
unsigned Le32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return Le16At(bytes, at) | Le16At(bytes, at + 2) << 16;
}

std::vector<Colour> DistinctColours(int count) {
  // Two colours are exactly black and white, which the PCX and TIFF black-and-white tests depend
  // on.
  if (count == 2) return {Black, White};
  std::vector<Colour> palette;
  // Green is 255 − i, which differs for every i from 0 to 255, so every entry is distinct up to
  // 256 colours.
  for (int i = 0; i < count; ++i) palette.push_back(MakeColour(i * 37 % 256, 255 - i, i * 91 % 256));
  return palette;
}

// Runs of many lengths (1 to past 128) in the left half, noise in the right,
// every palette position used: what run-length coders must get right.
IndexedPicture Patterned(int width, int height, int colours) {
  IndexedPicture picture{width, height, DistinctColours(colours), {}, {}};
  // A fixed-seed linear congruential generator with unsigned wrap-around, so every run makes the
  // same noise.
  unsigned noise = 12345;
  for (int y = 0; y < height; ++y) {
    // The run length is 1 + 29y mod 150. For example, row 0 gives 1, row 5 gives 146 and row 6
    // gives 25, so runs go past 128.
    const int run = 1 + y * 29 % 150;
    for (int x = 0; x < width; ++x) {
      noise = noise * 1103515245 + 12345;
      // In the left half the index steps once every run pixels, offset by the row number. The
      // right half takes the noise's upper bits.
      const int index = x < width / 2 ? (x / run + y) % colours : static_cast<int>(noise >> 16) % colours;
      picture.Indices.push_back(static_cast<std::uint8_t>(index));
    }
  }
  return picture;
}

class PaletteEncodersTest : public testing::Test {
 protected:
  std::string Written(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::string path = folder_.Path(name);
    test::WriteBytes(path, bytes);
    return path;
  }

  ScratchFolder folder_;
};

TEST_F(PaletteEncodersTest, BmpsOfOneFourAndEightBits) {
  struct Case {
    int Colours, Bits;
    unsigned PixelsAt;  // as ImageMagick's BMP3 coder placed them: after every palette entry
  };
  // PixelsAt is a 14-byte file header plus a 40-byte info header plus 4 bytes per palette entry:
  // 54 + 8 = 62, 54 + 64 = 118 and 54 + 1024 = 1078.
  for (const Case& c : {Case{2, 1, 62}, Case{16, 4, 118}, Case{256, 8, 1078}}) {
    // At 301 pixels wide, every row needs padding up to a multiple of 4 bytes at each depth.
    const IndexedPicture picture = Patterned(301, 37, c.Colours);
    const auto bytes = EncodePaletteBmp(picture);
    const std::string name = "bits" + std::to_string(c.Bits) + ".bmp";
    // Offset 2 holds the whole file size, and 14 holds the size of the info header.
    EXPECT_EQ(Le32At(bytes, 2), bytes.size()) << name;
    EXPECT_EQ(Le32At(bytes, 10), c.PixelsAt) << name;
    EXPECT_EQ(Le32At(bytes, 14), 40u) << name;
    EXPECT_EQ(Le16At(bytes, 28), static_cast<unsigned>(c.Bits)) << name;
    // Offset 30 holds the compression, which must be 0 (none).
    EXPECT_EQ(Le32At(bytes, 30), 0u) << name << " is compressed";
    EXPECT_EQ(Le32At(bytes, 46), static_cast<unsigned>(c.Colours)) << name << ": colours used";
    EXPECT_EQ(Le32At(bytes, 50), static_cast<unsigned>(c.Colours)) << name << ": colours important";
    const std::string path = Written(name, bytes);
    EXPECT_EQ(test::ReadWithQt(path).Colour, ToSurface(picture)) << name;
    EXPECT_EQ(ReadPicture(path).Colour, ToSurface(picture)) << name << " read by ImageMagick";
  }
}

TEST_F(PaletteEncodersTest, TargaInAPaletteOrGreyWithAndWithoutRunLength) {
  const IndexedPicture colour = Patterned(300, 20, 256);
  const IndexedPicture blackWhite = Patterned(300, 20, 2);
  struct Case {
    TargaPixels Pixels;
    int Type, MapType, MapLength, EntryBits;  // as ImageMagick's TGA coder wrote them, without run-length
  };
  // The palette case writes a 256-entry map of 24-bit entries. The grey case uses the
  // black-and-white picture and writes no map.
  for (const Case& c : {Case{TargaPixels::Palette, 1, 1, 256, 24}, Case{TargaPixels::Grey, 3, 0, 0, 0}}) {
    const IndexedPicture& picture = c.Pixels == TargaPixels::Grey ? blackWhite : colour;
    for (bool runLength : {false, true}) {
      const auto bytes = EncodePaletteTarga(picture, c.Pixels, runLength);
      const std::string name = "type" + std::to_string(c.Type) + (runLength ? "r" : "") + ".tga";
      EXPECT_EQ(bytes.at(0), 0) << name << ": no identification field";
      EXPECT_EQ(bytes.at(1), c.MapType) << name;
      // Run-length coding adds 8 to the type, so 1 and 3 become 9 and 11.
      EXPECT_EQ(bytes.at(2), c.Type + (runLength ? 8 : 0)) << name;
      EXPECT_EQ(Le16At(bytes, 5), static_cast<unsigned>(c.MapLength)) << name;
      EXPECT_EQ(bytes.at(7), c.EntryBits) << name;
      EXPECT_EQ(Le16At(bytes, 12), 300u) << name;
      EXPECT_EQ(bytes.at(16), 8) << name;
      // 0x20 in the descriptor byte means the rows are stored top first.
      EXPECT_EQ(bytes.at(17), 0x20) << name << ": top row first";
      if (runLength) {
        // The bound is the uncoded size: the 18-byte header, the map, and one byte per pixel.
        EXPECT_LT(bytes.size(), 18 + 3u * c.MapLength + 300 * 20) << name << " is no smaller";
      }
      EXPECT_EQ(test::DecodeTarga(bytes).Colour, ToSurface(picture)) << name << " read by the test's decoder";
      EXPECT_EQ(test::ReadWithMagick(bytes, "TGA").Colour, ToSurface(picture)) << name << " read by ImageMagick";
    }
  }
}

TEST_F(PaletteEncodersTest, PcxOfEightBitsWithBothPalettes) {
  for (int colours : {16, 256}) {
    const IndexedPicture picture = Patterned(301, 30, colours);
    const auto bytes = EncodePalettePcx(picture);
    const std::string name = std::to_string(colours) + ".pcx";
    // Manufacturer, version 5, run-length coded, 8 bits; one plane; colour palette.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 4), (std::vector<std::uint8_t>{10, 5, 1, 8}));
    // Offset 65 holds the plane count.
    EXPECT_EQ(bytes.at(65), 1) << name;
    // At 301 pixels, a line is rounded up to 302 bytes.
    EXPECT_EQ(Le16At(bytes, 66), 302u) << name << ": the bytes of a line, an even number";
    EXPECT_EQ(Le16At(bytes, 68), 1u) << name;
    // The edges are inclusive, so they are the width and height less one: 300 and 29.
    EXPECT_EQ(Le16At(bytes, 8), 300u) << name << ": right edge";
    EXPECT_EQ(Le16At(bytes, 10), 29u) << name << ": bottom edge";
    // The 256-entry palette takes the last 768 bytes and is preceded by 0x0C. It is written for 16
    // colours as well.
    EXPECT_EQ(bytes.at(bytes.size() - 769), 0x0C) << name << ": the 256-colour palette follows";
    // The header's 16-entry palette at offset 16 holds the first 16 colours.
    for (int i = 0; i < 16; ++i) {
      EXPECT_EQ(MakeColour(bytes.at(16 + i * 3), bytes.at(17 + i * 3), bytes.at(18 + i * 3)), picture.Palette[i]);
    }
    EXPECT_EQ(test::DecodePcx(bytes).Colour, ToSurface(picture)) << name << " read by the test's decoder";
    EXPECT_EQ(test::ReadWithMagick(bytes, "PCX").Colour, ToSurface(picture)) << name << " read by ImageMagick";
  }
}

TEST_F(PaletteEncodersTest, BlackAndWhitePcxIsOneBitWithASetBitForBlack) {
  const IndexedPicture picture = Patterned(77, 9, 2);
  const auto bytes = EncodePalettePcx(picture);
  EXPECT_EQ(bytes.at(3), 1);  // bits per pixel
  EXPECT_EQ(bytes.at(65), 1);
  // 77 one-bit pixels need 10 bytes, which is already an even number.
  EXPECT_EQ(Le16At(bytes, 66), 10u);
  EXPECT_EQ(MakeColour(bytes.at(16), bytes.at(17), bytes.at(18)), White);
  // White is entry 0 and black is entry 1, so a set bit means black even though black is index 0
  // in the picture.
  EXPECT_EQ(MakeColour(bytes.at(19), bytes.at(20), bytes.at(21)), Black);
  // The first pixel is black (position 0): the first line's first byte is
  // either a count or data, and its top bit is the pixel.
  ASSERT_EQ(picture.Indices[0], 0);
  // Data starts after the 128-byte header. A byte with its top two bits set is a run count, and
  // the data byte follows it.
  const std::uint8_t first = (bytes.at(128) & 0xC0) == 0xC0 ? bytes.at(129) : bytes.at(128);
  EXPECT_EQ(first & 0x80, 0x80);
  EXPECT_EQ(test::ReadWithMagick(bytes, "PCX").Colour, ToSurface(picture));
}

TEST_F(PaletteEncodersTest, TiffInEachLayoutAndCompression) {
  const auto icc = test::RgbIccProfile();
  struct Layout {
    int Colours;
    bool BlackWhite;
    int Bits, Samples, Photometric;  // without JPEG compression
  };
  const Layout layouts[] = {{2, true, 1, 1, PHOTOMETRIC_MINISBLACK},
                            {16, false, 4, 1, PHOTOMETRIC_PALETTE},
                            {256, false, 8, 1, PHOTOMETRIC_PALETTE}};
  const std::pair<TiffCompression, int> compressions[] = {{TiffCompression::None, COMPRESSION_NONE},
                                                          {TiffCompression::Lzw, COMPRESSION_LZW},
                                                          {TiffCompression::Zip, COMPRESSION_ADOBE_DEFLATE},
                                                          {TiffCompression::Jpeg, COMPRESSION_JPEG}};
  for (const Layout& layout : layouts) {
    // 203 pixels wide leaves a partly filled last byte in each row at 1 and 4 bits.
    const IndexedPicture picture = Patterned(203, 70, layout.Colours);
    for (const auto& [compression, tag] : compressions) {
      const std::string name = std::to_string(layout.Colours) + "-" + std::to_string(tag) + ".tif";
      // Only the 16-colour layout carries a profile, so HasIccProfile is checked both present and
      // absent.
      const std::vector<std::uint8_t> profile = layout.Colours == 16 ? icc : std::vector<std::uint8_t>{};
      const std::string path = Written(name, EncodePaletteTiff(picture, {compression, layout.BlackWhite, profile}));
      const test::TiffFacts facts = test::TiffFactsOf(path);
      EXPECT_EQ(facts.Compression, tag) << name;
      EXPECT_EQ(facts.HasIccProfile, layout.Colours == 16) << name;
      const Surface read = test::ReadWithLibtiff(path).Colour;
      if (compression == TiffCompression::Jpeg) {
        // JPEG holds neither bits nor a palette: 8-bit grey or RGB, close.
        EXPECT_EQ(facts.BitsPerSample, 8) << name;
        EXPECT_EQ(facts.SamplesPerPixel, layout.BlackWhite ? 1 : 3) << name;
        EXPECT_EQ(facts.Photometric, layout.BlackWhite ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_RGB) << name;
        EXPECT_LT(test::MeanDifference(read, ToSurface(picture)), 25) << name;
        continue;
      }
      EXPECT_EQ(facts.BitsPerSample, layout.Bits) << name;
      EXPECT_EQ(facts.SamplesPerPixel, layout.Samples) << name;
      EXPECT_EQ(facts.Photometric, layout.Photometric) << name;
      // Every compression except JPEG must give the pixels back exactly.
      EXPECT_EQ(read, ToSurface(picture)) << name << " read by libtiff";
      EXPECT_EQ(ReadPicture(path).Colour, ToSurface(picture)) << name << " read by ImageMagick";
    }
  }
}

// Frames of palettes that are not powers of two, a transparent position, and
// a palette shared with the first frame.
GifAnimation ThreeFrames(int loopCount) {
  // A 40 × 30 canvas. The second frame has 5 colours with entry 4 transparent. The third frame's
  // three colours equal the first frame's.
  GifAnimation animation{40, 30, loopCount, {}};
  IndexedPicture second = Patterned(20, 10, 5);
  second.TransparentIndex = 4;
  animation.Frames = {{0, 0, Patterned(40, 30, 3), GifDisposal::None, 10},
                      {7, 5, second, GifDisposal::Background, 25},
                      {20, 20, Patterned(20, 10, 3), GifDisposal::Previous, 0}};
  return animation;
}

bool Holds(const std::vector<std::uint8_t>& bytes, const std::string& text) {
  return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

TEST_F(PaletteEncodersTest, GifFramesKeepTheirPalettesPositionsAndTimes) {
  const GifAnimation animation = ThreeFrames(3);
  const auto bytes = EncodeGif(animation);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF89a");
  // In the screen descriptor's packed byte, a low field of 1 means 2^(1 + 1) = 4 global entries.
  EXPECT_EQ(bytes.at(10), 0xF1) << "a global table of 4 colours, 8 bits a primary";
  const std::string path = Written("three.gif", bytes);

  QImageReader reader(QString::fromStdString(path));
  EXPECT_EQ(reader.imageCount(), 3);
  // LoopCount is the total number of plays, so 3 here is 2 repeats for Qt.
  EXPECT_EQ(reader.loopCount(), 2) << "Qt counts the plays after the first";
  EXPECT_EQ(test::ReadWithQt(path).Colour, ToSurface(animation.Frames[0].Picture));

  const GifAnimation back = ReadGifAnimation(path);
  ASSERT_EQ(back.Frames.size(), 3u);
  EXPECT_EQ(back.LoopCount, 3);
  // 3 colours pad to 4 and 5 colours pad to 8. The third frame uses a table of 4, the same as the
  // first frame's.
  const std::size_t tableSizes[] = {4, 8, 4};
  for (std::size_t i = 0; i < 3; ++i) {
    const GifFrame& want = animation.Frames[i];
    const GifFrame& got = back.Frames[i];
    EXPECT_EQ(got.Picture.Indices, want.Picture.Indices) << i;
    EXPECT_EQ(got.Picture.TransparentIndex, want.Picture.TransparentIndex) << i;
    EXPECT_EQ(got.Left, want.Left) << i;
    EXPECT_EQ(got.Top, want.Top) << i;
    EXPECT_EQ(got.Disposal, want.Disposal) << i;
    EXPECT_EQ(got.DelayCentiseconds, want.DelayCentiseconds) << i;
    ASSERT_EQ(got.Picture.Palette.size(), tableSizes[i]) << i << ": padded to a power of two";
    // Only the requested entries are compared; padding entries may hold anything.
    EXPECT_TRUE(std::equal(want.Picture.Palette.begin(), want.Picture.Palette.end(), got.Picture.Palette.begin())) << i;
  }
}

TEST_F(PaletteEncodersTest, StillGifsAndSinglePlaysHaveNoLoopAndATransparentColourOnlyWhereAsked) {
  GifAnimation still{16, 8, 0, {{0, 0, Patterned(16, 8, 2), GifDisposal::Unspecified, 0}}};
  // A single frame gets no loop block, even with a LoopCount of 0.
  EXPECT_FALSE(Holds(EncodeGif(still), "NETSCAPE2.0"));
  // A LoopCount of 1, a single play, needs no loop block.
  EXPECT_FALSE(Holds(EncodeGif(ThreeFrames(1)), "NETSCAPE2.0"));
  const std::string forEver = Written("for-ever.gif", EncodeGif(ThreeFrames(0)));
  EXPECT_EQ(QImageReader(QString::fromStdString(forEver)).loopCount(), -1);  // Qt's word for "for ever"
  // 0 means play for ever, as the reader gives it back.
  EXPECT_EQ(ReadGifAnimation(forEver).LoopCount, 0);

  still.Frames[0].Picture.Palette.push_back(MakeColour(1, 2, 3));
  still.Frames[0].Picture.TransparentIndex = 2;
  // Index 5 is pixel (5, 0), the only pixel given the new transparent entry 2.
  still.Frames[0].Picture.Indices[5] = 2;
  const std::string path = Written("still.gif", EncodeGif(still));
  const Picture viaQt = test::ReadWithQt(path);
  ASSERT_TRUE(viaQt.HasAlpha());
  Surface expected = ToSurface(still.Frames[0].Picture);
  expected.SetPixel(5, 0, viaQt.Colour.PixelAt(5, 0));  // a transparent pixel's colour is the reader's
  EXPECT_EQ(viaQt.Colour, expected);
  for (std::size_t i = 0; i < viaQt.Alpha.size(); ++i) EXPECT_EQ(viaQt.Alpha[i], i == 5 ? 0 : 255) << i;
}

// The picture with every pixel of its last palette entry transparent.
IndexedPicture WithTransparentLastEntry(IndexedPicture picture) {
  // Assumes a non-empty palette; the index is the last entry.
  picture.TransparentIndex = static_cast<int>(picture.Palette.size()) - 1;
  return picture;
}

// What a reader should give: the palette's colours, and alpha 0 exactly on
// the transparent entry's pixels, whose colour is the reader's own.
void ExpectPixels(const Picture& read, const IndexedPicture& picture, const std::string& name) {
  ASSERT_EQ(read.Colour.Width(), picture.Width) << name;
  ASSERT_EQ(read.Colour.Height(), picture.Height) << name;
  Surface expected = ToSurface(picture);
  int transparent = 0;
  for (int y = 0; y < picture.Height; ++y) {
    for (int x = 0; x < picture.Width; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * picture.Width + x;
      // An empty TransparentIndex never equals an index, so no pixel counts as clear.
      const bool clear = picture.TransparentIndex == picture.Indices[at];
      if (clear) expected.SetPixel(x, y, read.Colour.PixelAt(x, y)), ++transparent;
      // Alpha is checked pixel by pixel only when the picture has a transparent entry.
      if (picture.TransparentIndex) EXPECT_EQ(read.Alpha.at(at), clear ? 0 : 255) << name << " at " << x << ", " << y;
    }
  }
  EXPECT_EQ(read.Colour, expected) << name;
  // When no pixel uses the transparent entry, both sides are false, whatever alpha the reader
  // reports.
  EXPECT_EQ(read.HasAlpha() && transparent > 0, picture.TransparentIndex.has_value() && transparent > 0) << name;
}

TEST_F(PaletteEncodersTest, IconsOfOneFourAndEightBitsWithTheirMasks) {
  struct Case {
    int Width, Height, Colours;
    int Bits, ListedColours;  // as ImageMagick's ICO coder wrote them
  };
  // A 3-colour picture is written at 4 bits with 16 listed colours. The 5 × 7 and 255 × 1 cases
  // test odd sizes.
  const Case cases[] = {{16, 16, 2, 1, 2},  {32, 20, 16, 4, 16}, {48, 48, 256, 8, 256},
                        {5, 7, 256, 8, 256}, {33, 33, 3, 4, 16}, {255, 1, 2, 1, 2}};
  for (const Case& c : cases) {
    for (bool transparent : {false, true}) {
      IndexedPicture picture = Patterned(c.Width, c.Height, c.Colours);
      if (transparent) picture = WithTransparentLastEntry(picture);
      const auto bytes = EncodePaletteIcon(picture);
      const std::string name = std::to_string(c.Width) + "x" + std::to_string(c.Height) + "-" +
                               std::to_string(c.Colours) + (transparent ? "t" : "") + ".ico";
      EXPECT_EQ(Le16At(bytes, 2), 1u) << name << " is an icon";
      EXPECT_EQ(Le16At(bytes, 4), 1u) << name << ": one image";
      // The directory entry at offset 6 stores width and height modulo 256.
      EXPECT_EQ(bytes.at(6), c.Width % 256) << name;
      EXPECT_EQ(bytes.at(7), c.Height % 256) << name;
      EXPECT_EQ(bytes.at(8), c.ListedColours % 256) << name;
      EXPECT_EQ(Le16At(bytes, 12), static_cast<unsigned>(c.Bits)) << name;
      // The image data is the whole file after the 6-byte directory header and its one 16-byte
      // entry, which is also the offset of 22 checked next.
      EXPECT_EQ(Le32At(bytes, 14), bytes.size() - 22) << name;
      EXPECT_EQ(Le32At(bytes, 18), 22u) << name;
      EXPECT_EQ(Le32At(bytes, 22), 40u) << name;
      // The info header's height is doubled to cover the colour rows and the AND-mask rows.
      EXPECT_EQ(Le32At(bytes, 30), 2u * c.Height) << name << ": the colours and the mask";
      // 22 + 32 is the colours-used field of the info header inside the image.
      EXPECT_EQ(Le32At(bytes, 22 + 32), static_cast<unsigned>(c.ListedColours)) << name << ": colours used";
      const std::string path = Written(name, bytes);
      ExpectPixels(test::ReadWithQt(path), picture, name + " read by Qt");
      ExpectPixels(test::ReadWithMagick(bytes, "ICO"), picture, name + " read by ImageMagick");
    }
  }
}

TEST_F(PaletteEncodersTest, IconsOf256PixelsHoldAnRgbaPng) {
  for (bool transparent : {false, true}) {
    IndexedPicture picture = Patterned(256, 256, 256);
    if (transparent) picture = WithTransparentLastEntry(picture);
    const auto bytes = EncodePaletteIcon(picture);
    const std::string name = transparent ? "png-t.ico" : "png.ico";
    EXPECT_EQ(bytes.at(6), 0) << name << ": 256 is written as 0";
    EXPECT_EQ(bytes.at(8), 0) << name;
    EXPECT_EQ(Le16At(bytes, 12), 32u) << name;
    EXPECT_EQ(Le32At(bytes, 14), bytes.size() - 22) << name;
    const std::vector<std::uint8_t> png(bytes.begin() + 22, bytes.end());
    // IHDR follows the 8-byte PNG signature and a 4-byte length.
    ASSERT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR") << name;
    // Byte 24 of the PNG is IHDR's bit depth and byte 25 its colour type; 6 is RGBA.
    EXPECT_EQ(png.at(24), 8) << name << ": bits per channel";
    EXPECT_EQ(png.at(25), 6) << name << ": RGBA, as Windows reads PNGs in icons";
    ExpectPixels(test::ReadWithQt(Written(name, bytes)), picture, name + " read by Qt");
    ExpectPixels(test::ReadWithMagick(png, "PNG"), picture, name + "'s PNG read by ImageMagick");
  }
}

TEST_F(PaletteEncodersTest, PicturesLargerThanAFormatHoldsAreRefused) {
  // 70000 pixels does not fit the 16-bit width fields of Targa, PCX and GIF.
  const IndexedPicture wide = Patterned(70000, 1, 2);
  EXPECT_THROW(EncodePaletteTarga(wide, TargaPixels::Palette, false), PictureError);
  EXPECT_THROW(EncodePalettePcx(wide), PictureError);
  EXPECT_THROW(EncodeGif({70000, 1, 0, {{0, 0, wide, GifDisposal::Unspecified, 0}}}), PictureError);
  // Icons stop at 256 pixels, so 257 is refused.
  EXPECT_THROW(EncodePaletteIcon(Patterned(257, 2, 2)), PictureError);
  IndexedPicture broken = Patterned(4, 4, 2);
  // Index 9 lies outside a 2-entry palette, and every encoder below must refuse it.
  broken.Indices[3] = 9;
  EXPECT_THROW(EncodePaletteBmp(broken), PictureError);
  EXPECT_THROW(EncodePaletteTiff(broken, {}), PictureError);
  EXPECT_THROW(EncodePaletteIcon(broken), PictureError);
}

}  // namespace
}  // namespace stampora
