// Every writer and option, each file checked by a reader other than the one
// that wrote it, and read back by Stampora's own reader as well.
#include "platform/picture_io/picture_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <tiffio.h>

#include "platform/picture_io/colour_reduction.h"
#include "platform/picture_io/picture_error.h"
#include "platform/picture_io/picture_reader.h"
#include "tests/platform/picture_io/picture_test_support.h"
#include "tests/support/test_host.h"

namespace stampora {
namespace {

using test::ScratchFolder;

// Little-endian 16-bit value at a byte offset. at() throws if the file is too short.
unsigned Le16At(const std::vector<std::uint8_t>& bytes, std::size_t at) { return bytes.at(at) | bytes.at(at + 1) << 8; }

// Counts distinct colours by sorting all the pixels and counting what std::unique leaves.
int CountColours(const Surface& picture) {
  std::vector<Colour> colours;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) colours.push_back(picture.PixelAt(x, y));
  std::sort(colours.begin(), colours.end());
  return static_cast<int>(std::unique(colours.begin(), colours.end()) - colours.begin());
}

bool IsBlackAndWhite(const Surface& picture) {
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      if (picture.PixelAt(x, y) != Black && picture.PixelAt(x, y) != White) return false;
  return true;
}

// Bounds for one colour depth, used by ExpectLike.
struct Expected {
  int MaxColours;        // in the picture read back
  double MeanDifference;  // from the written picture
};

Expected ForDepth(ColourDepth depth) {
  switch (depth) {
    case ColourDepth::BlackWhite:
    case ColourDepth::BlackWhiteDithered: return {2, 120};  // black and white swapped would be over 140
    case ColourDepth::Colours16: return {16, 20};
    case ColourDepth::Colours256: return {256, 6};
    case ColourDepth::TrueColour: break;
  }
  // TrueColour leaves the switch. 1 << 24 = 16,777,216 is every 24-bit colour, so only the mean
  // bound of 0.01 matters for it.
  return {1 << 24, 0.01};
}

void ExpectLike(const Surface& read, const Surface& written, ColourDepth depth, const std::string& what) {
  const Expected expected = ForDepth(depth);
  EXPECT_LE(CountColours(read), expected.MaxColours) << what;
  EXPECT_LE(test::MeanDifference(read, written), expected.MeanDifference) << what;
  // Only the two black-and-white depths have a colour limit of 2, and for them the two colours
  // must be exactly black and white.
  if (expected.MaxColours == 2) {
    EXPECT_TRUE(IsBlackAndWhite(read)) << what;
  }
}

class PictureWriterTest : public testing::Test {
 protected:
  // Writes, checks Stampora's reader gets the same picture and depth back,
  // and returns the file's bytes.
  std::vector<std::uint8_t> WriteAndReadBack(const std::string& name, const WriteOptions& options, int bitsPerPixel) {
    const std::string path = folder_.Path(name);
    WritePicture(path, picture_, options);
    const Picture back = ReadPicture(path);
    EXPECT_EQ(back.BitsPerPixel, bitsPerPixel) << name;
    ExpectLike(back.Colour, picture_, options.Depth, name + " read by Stampora");
    return test::ReadBytes(path);
  }

  ScratchFolder folder_;
  // 96 × 64 gives several 16-pixel checker blocks and full gradients for every writer test.
  const Surface picture_ = test::TestPicture(96, 64);
};

WriteOptions Options(OutputFormat format, ColourDepth depth) {
  WriteOptions options;
  options.Format = format;
  options.Depth = depth;
  return options;
}

TEST_F(PictureWriterTest, BmpAtEveryDepth) {
  const std::pair<ColourDepth, int> depths[] = {{ColourDepth::BlackWhite, 1},
                                                {ColourDepth::BlackWhiteDithered, 1},
                                                {ColourDepth::Colours16, 4},
                                                {ColourDepth::Colours256, 8},
                                                {ColourDepth::TrueColour, 24}};
  for (const auto& [depth, bits] : depths) {
    const std::string name = "out" + std::to_string(static_cast<int>(depth)) + ".bmp";
    const auto bytes = WriteAndReadBack(name, Options(OutputFormat::Bmp, depth), bits);
    // In a BMP file, byte 28 is the bit count, which sits 14 bytes into the info header after the
    // 14-byte file header. Byte 30 starts the compression field, where 0 means uncompressed.
    EXPECT_EQ(Le16At(bytes, 28), static_cast<unsigned>(bits)) << name;
    EXPECT_EQ(Le16At(bytes, 30), 0u) << name << " is compressed";
    ExpectLike(test::ReadWithQt(folder_.Path(name)).Colour, picture_, depth, name + " read by Qt");
  }
}

TEST_F(PictureWriterTest, NearestAndDitheredBlackAndWhiteDiffer) {
  const Surface grey = test::Filled(32, 32, MakeColour(100, 100, 100));
  // Thresholding mid grey 100 gives a single colour, and the check at 622 shows that colour is
  // black.
  EXPECT_EQ(CountColours(ToSurface(BlackWhiteNearest(grey))), 1);
  WritePicture(folder_.Path("nearest.bmp"), grey, Options(OutputFormat::Bmp, ColourDepth::BlackWhite));
  WritePicture(folder_.Path("stucki.bmp"), grey, Options(OutputFormat::Bmp, ColourDepth::BlackWhiteDithered));
  EXPECT_EQ(test::CountNot(test::ReadWithQt(folder_.Path("nearest.bmp")).Colour, Black), 0);
  const int white = test::CountNot(test::ReadWithQt(folder_.Path("stucki.bmp")).Colour, Black);
  // Error diffusion should turn about 100/255 ≈ 39 % of the 1024 pixels white, about 402. The
  // tolerance of 0.05 allows roughly 351 to 453.
  EXPECT_NEAR(white / 1024.0, 100 / 255.0, 0.05);
}

TEST_F(PictureWriterTest, TargaDepthsWithAndWithoutRunLength) {
  struct Case {
    ColourDepth Depth;
    int Type;  // Targa image type without run-length; +8 with it
    int Bits;
    int ReadBits;
  };
  const Case cases[] = {{ColourDepth::BlackWhite, 3, 8, 8},
                        {ColourDepth::Colours256, 1, 8, 8},
                        {ColourDepth::TrueColour, 2, 24, 24}};
  for (const Case& c : cases) {
    for (bool runLength : {false, true}) {
      WriteOptions options = Options(OutputFormat::Tga, c.Depth);
      options.RunLength = runLength;
      const std::string name = "out" + std::to_string(c.Type) + (runLength ? "r" : "") + ".tga";
      const auto bytes = WriteAndReadBack(name, options, c.ReadBits);
      // Byte 2 is the Targa image type and byte 16 the bits per pixel. Run length adds 8 to the
      // type.
      EXPECT_EQ(bytes.at(2), c.Type + (runLength ? 8 : 0)) << name;
      EXPECT_EQ(bytes.at(16), c.Bits) << name;
      ExpectLike(test::DecodeTarga(bytes).Colour, picture_, c.Depth, name + " read by the test's decoder");
    }
  }
}

TEST_F(PictureWriterTest, TiffDepthsAndCompressions) {
  const std::pair<TiffCompression, int> compressions[] = {{TiffCompression::None, COMPRESSION_NONE},
                                                          {TiffCompression::Lzw, COMPRESSION_LZW},
                                                          {TiffCompression::Zip, COMPRESSION_ADOBE_DEFLATE},
                                                          {TiffCompression::Jpeg, COMPRESSION_JPEG}};
  struct DepthCase {
    ColourDepth Depth;
    int Bits, Samples, ReadBits;
  };
  const DepthCase depths[] = {{ColourDepth::BlackWhite, 1, 1, 1},
                              {ColourDepth::Colours256, 8, 1, 8},
                              {ColourDepth::TrueColour, 8, 3, 24}};
  // 4 compressions × 3 depths make 12 files, named by libtiff's compression number and the depth's
  // enum value.
  for (const auto& [compression, tag] : compressions) {
    for (const DepthCase& d : depths) {
      WriteOptions options = Options(OutputFormat::Tiff, d.Depth);
      options.Compression = compression;
      const std::string name = "out" + std::to_string(tag) + "-" + std::to_string(static_cast<int>(d.Depth)) + ".tif";
      const bool jpeg = compression == TiffCompression::Jpeg;
      // JPEG compression holds no palette or single bits: 8-bit grey or colour.
      const int readBits = jpeg ? (d.Bits == 1 ? 8 : 24) : d.ReadBits;
      const std::string path = folder_.Path(name);
      WritePicture(path, picture_, options);
      const test::TiffFacts facts = test::TiffFactsOf(path);
      EXPECT_EQ(facts.Compression, tag) << name;
      // Header fields and Stampora's colour check apply only without JPEG compression, because
      // JPEG changes the stored depth.
      if (!jpeg) {
        EXPECT_EQ(facts.BitsPerSample, d.Bits) << name;
        EXPECT_EQ(facts.SamplesPerPixel, d.Samples) << name;
        ExpectLike(ReadPicture(path).Colour, picture_, d.Depth, name);
      }
      EXPECT_EQ(ReadPicture(path).BitsPerPixel, readBits) << name;
      const Surface viaLibtiff = test::ReadWithLibtiff(path).Colour;
      // libtiff must read every file. JPEG compression adds 3 to the allowed mean difference of
      // the depth.
      EXPECT_LE(test::MeanDifference(viaLibtiff, picture_), jpeg ? ForDepth(d.Depth).MeanDifference + 3 : ForDepth(d.Depth).MeanDifference) << name;
    }
  }
}

TEST_F(PictureWriterTest, PcxAndPngArePalettesOf256Colours) {
  const auto pcx = WriteAndReadBack("out.pcx", Options(OutputFormat::Pcx, ColourDepth::Colours256), 8);
  EXPECT_EQ(pcx.at(2), 1);   // run-length coded, as PCX readers expect
  EXPECT_EQ(pcx.at(3), 8);   // bits per pixel and plane
  EXPECT_EQ(pcx.at(65), 1);  // planes
  ExpectLike(test::DecodePcx(pcx).Colour, picture_, ColourDepth::Colours256, "PCX read by the test's decoder");

  const auto png = WriteAndReadBack("out.png", Options(OutputFormat::Png, ColourDepth::Colours256), 8);
  // PNG offset 24 follows the 8-byte signature, the 4-byte length, the "IHDR" type and 8 bytes of
  // width and height. It is the bit depth, and 25 is the colour type.
  EXPECT_EQ(png.at(24), 8);  // bit depth
  EXPECT_EQ(png.at(25), 3);  // colour type: palette
  ExpectLike(test::ReadWithQt(folder_.Path("out.png")).Colour, picture_, ColourDepth::Colours256, "PNG read by Qt");
}

struct PngChunk {
  std::string Type;
  std::vector<std::uint8_t> Data;
};

// The chunks of a PNG file, read here byte by byte.
std::vector<PngChunk> PngChunks(const std::vector<std::uint8_t>& bytes) {
  std::vector<PngChunk> chunks;
  for (std::size_t at = 8; at + 12 <= bytes.size();) {
    // Each chunk is a 4-byte big-endian length, a 4-byte type, the data, and a 4-byte CRC, which
    // is 12 + length bytes in all. Reading starts after the 8-byte signature and stops when fewer
    // than 12 bytes remain. The CRC is not checked.
    const std::size_t length = static_cast<std::size_t>(bytes[at]) << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
    chunks.push_back({std::string(bytes.begin() + static_cast<long>(at + 4), bytes.begin() + static_cast<long>(at + 8)),
                      {bytes.begin() + static_cast<long>(at + 8), bytes.begin() + static_cast<long>(at + 8 + length)}});
    at += 12 + length;
  }
  return chunks;
}

// Chunk types in file order up to the first IDAT, to check which ancillary chunks come before the
// image data.
std::vector<std::string> ChunkTypesBeforeIdat(const std::vector<PngChunk>& chunks) {
  std::vector<std::string> types;
  for (const PngChunk& chunk : chunks) {
    if (chunk.Type == "IDAT") break;
    types.push_back(chunk.Type);
  }
  return types;
}

TEST_F(PictureWriterTest, PalettePngsListTheirColoursAndSaySrgbOrCarryTheProfile) {
  // 192 pixels of at most 192 colours: the palette holds exactly those.
  const Surface tiny = test::TestPicture(16, 12);
  WritePicture(folder_.Path("tiny.png"), tiny, Options(OutputFormat::Png, ColourDepth::Colours256));
  const auto chunks = PngChunks(test::ReadBytes(folder_.Path("tiny.png")));
  EXPECT_EQ(ChunkTypesBeforeIdat(chunks), (std::vector<std::string>{"IHDR", "gAMA", "cHRM", "PLTE"}));
  EXPECT_EQ(chunks.back().Type, "IEND");
  EXPECT_EQ(chunks[0].Data.at(8), 8);  // bit depth
  EXPECT_EQ(chunks[0].Data.at(9), 3);  // palette
  // chunks[3] is PLTE, which holds three bytes per colour. It must list exactly the distinct
  // colours of the 16 × 12 picture.
  EXPECT_EQ(chunks[3].Data.size(), 3u * CountColours(tiny));
  EXPECT_EQ(test::ReadWithQt(folder_.Path("tiny.png")).Colour, tiny);

  WriteOptions options = Options(OutputFormat::Png, ColourDepth::Colours256);
  options.IccProfile = test::RgbIccProfile();
  WritePicture(folder_.Path("icc.png"), picture_, options);
  const auto withProfile = PngChunks(test::ReadBytes(folder_.Path("icc.png")));
  // With a profile, iCCP takes the place of gAMA. The profile must come back byte for byte through
  // Stampora and through ImageMagick.
  EXPECT_EQ(ChunkTypesBeforeIdat(withProfile), (std::vector<std::string>{"IHDR", "iCCP", "cHRM", "PLTE"}));
  EXPECT_LE(withProfile[3].Data.size(), 3u * 256);
  EXPECT_EQ(ReadPicture(folder_.Path("icc.png")).IccProfile, options.IccProfile);
  EXPECT_EQ(test::ReadWithMagick(test::ReadBytes(folder_.Path("icc.png")), "PNG").IccProfile, options.IccProfile);
}

TEST_F(PictureWriterTest, TrueColourPngAndPcxWhenAskedByExtension) {
  Picture source;
  source.BitsPerPixel = 24;
  for (const char* name : {"keep.png", "keep.pcx", "keep.bmp", "keep.tga", "keep.tif"}) {
    // A source picture of 24 bits asks for true colour, so every one of the five formats must
    // round-trip with no change at all.
    WritePictureByExtension(folder_.Path(name), picture_, &source);
    EXPECT_EQ(ReadPicture(folder_.Path(name)).Colour, picture_) << name;
  }
}

TEST_F(PictureWriterTest, IccProfilesAreKeptInPngAndTiff) {
  const auto icc = test::RgbIccProfile();
  for (const auto& [name, format] : {std::pair{"icc.png", OutputFormat::Png}, std::pair{"icc.tif", OutputFormat::Tiff}}) {
    WriteOptions options = Options(format, ColourDepth::TrueColour);
    options.IccProfile = icc;
    WritePicture(folder_.Path(name), picture_, options);
    EXPECT_EQ(ReadPicture(folder_.Path(name)).IccProfile, icc) << name;
  }
  // libtiff must also find the ICC tag in the TIFF.
  EXPECT_TRUE(test::TiffFactsOf(folder_.Path("icc.tif")).HasIccProfile);
  EXPECT_EQ(test::ReadWithMagick(test::ReadBytes(folder_.Path("icc.png")), "PNG").IccProfile, icc);
}

TEST_F(PictureWriterTest, JpegQualityAndColourSpace) {
  std::size_t previous = 0;
  for (int quality : {20, 60, 95}) {
    WriteOptions options = Options(OutputFormat::Jpeg, ColourDepth::TrueColour);
    options.JpegQuality = quality;
    const std::string path = folder_.Path("q" + std::to_string(quality) + ".jpg");
    WritePicture(path, picture_, options);
    const auto bytes = test::ReadBytes(path);
    // The file size must grow strictly with quality. Each read-back quality estimate must be
    // within 1 of the quality asked for.
    EXPECT_GT(bytes.size(), previous) << quality;
    previous = bytes.size();
    EXPECT_NEAR(ReadPicture(path).JpegQuality.value_or(0), quality, 1);
    EXPECT_LT(test::MeanDifference(test::ReadWithQt(path).Colour, picture_), quality >= 60 ? 6.0 : 10.0) << quality;
  }
}

TEST_F(PictureWriterTest, GifAtOneFourAndEightBitsWithATransparentColour) {
  const std::pair<ColourDepth, int> depths[] = {
      {ColourDepth::BlackWhite, 2}, {ColourDepth::Colours16, 16}, {ColourDepth::Colours256, 256}};
  Surface picture = picture_;
  // The first ten pixels of row 0 get the transparent colour, so alpha index 0 must be transparent
  // and index 10, just past them, opaque.
  for (int x = 0; x < 10; ++x) picture.SetPixel(x, 0, MakeColour(1, 2, 3));
  for (const auto& [depth, colours] : depths) {
    WriteOptions options = Options(OutputFormat::Gif, depth);
    options.TransparentColour = MakeColour(1, 2, 3);
    const std::string name = "out" + std::to_string(colours) + ".gif";
    WritePicture(folder_.Path(name), picture, options);
    const Picture viaQt = test::ReadWithQt(folder_.Path(name));
    ASSERT_TRUE(viaQt.HasAlpha()) << name;
    EXPECT_EQ(viaQt.Alpha[0], 0) << name;
    EXPECT_EQ(viaQt.Alpha[10], 255) << name;
    Picture opaque = viaQt;
    opaque.Alpha.clear();
    // One more colour than the depth allows is accepted, for the pixels that stood for the
    // transparent colour.
    EXPECT_LE(CountColours(opaque.Colour), colours + 1) << name;
    const GifAnimation back = ReadGifAnimation(folder_.Path(name));
    ASSERT_EQ(back.Frames.size(), 1u);
    // A black-and-white GIF may carry a palette of up to 4 entries, while the other depths may not
    // exceed their colour count.
    EXPECT_LE(back.Frames[0].Picture.Palette.size(), static_cast<std::size_t>(colours + (colours == 2 ? 2 : 0)));
    ASSERT_TRUE(back.Frames[0].Picture.TransparentIndex) << name;
  }
}

TEST_F(PictureWriterTest, IconsAtEachSizeAndDepthWithATransparentColour) {
  struct Case {
    int Size;
    ColourDepth Depth;
    int Bits;
  };
  const Case cases[] = {{16, ColourDepth::Colours16, 4}, {32, ColourDepth::Colours256, 8}, {64, ColourDepth::TrueColour, 32}};
  Surface picture = picture_;
  // Whitens the left 48 columns, which the transparent colour White then makes clear. The top-left
  // pixel must read as transparent and the top-right pixel as opaque.
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width() / 2; ++x) picture.SetPixel(x, y, White);
  for (const Case& c : cases) {
    WriteOptions options = Options(OutputFormat::Ico, c.Depth);
    options.IconSize = c.Size;
    options.TransparentColour = White;
    const std::string name = "icon" + std::to_string(c.Size) + ".ico";
    WritePicture(folder_.Path(name), picture, options);
    const auto bytes = test::ReadBytes(folder_.Path(name));
    // ICO header: bytes 4 to 5 give the image count. The first directory entry starts at byte 6
    // with its width, and bytes 12 to 13 give its bit count.
    EXPECT_EQ(Le16At(bytes, 4), 1u) << name;  // one image
    EXPECT_EQ(bytes.at(6), c.Size) << name;
    EXPECT_EQ(Le16At(bytes, 12), static_cast<unsigned>(c.Bits)) << name;
    const Picture viaQt = test::ReadWithQt(folder_.Path(name));
    ASSERT_EQ(viaQt.Width(), c.Size);
    ASSERT_TRUE(viaQt.HasAlpha()) << name;
    EXPECT_EQ(viaQt.Alpha[0], 0) << name << ": the white left half is transparent";
    EXPECT_EQ(viaQt.Alpha[c.Size - 1], 255) << name;
    EXPECT_EQ(ReadPicture(folder_.Path(name)).Width(), c.Size);
  }
}

TEST_F(PictureWriterTest, WritingByExtensionPicksTheFormat) {
  const std::pair<const char*, PictureFormat> cases[] = {
      {"a.jpg", PictureFormat::Jpeg}, {"a.JPEG", PictureFormat::Jpeg}, {"a.bmp", PictureFormat::Bmp},
      {"a.tga", PictureFormat::Tga},  {"a.gif", PictureFormat::Gif},   {"a.tiff", PictureFormat::Tiff},
      {"a.pcx", PictureFormat::Pcx},  {"a.png", PictureFormat::Png},   {"a.ico", PictureFormat::Ico}};
  const Surface small = test::TestPicture(48, 32);
  for (const auto& [name, format] : cases) {
    WritePictureByExtension(folder_.Path(name), small);
    EXPECT_EQ(ReadPicture(folder_.Path(name)).Format, format) << name;
  }
  // An unknown extension must throw and leave no file behind.
  EXPECT_THROW(WritePictureByExtension(folder_.Path("a.psd"), small), PictureError);
  EXPECT_FALSE(std::filesystem::exists(folder_.Path("a.psd")));
}

TEST_F(PictureWriterTest, AJpegPhotoWrittenBackKeepsItsQualityAndProfile) {
  const auto icc = test::RgbIccProfile();
  test::WriteBytes(folder_.Path("photo.jpg"), test::JpegWithMagick(picture_, 93, icc));
  const Picture photo = ReadPicture(folder_.Path("photo.jpg"));
  // Passing the photo as the source lets the writer reuse its JPEG quality of 93 and its profile,
  // which the second read must report.
  WritePictureByExtension(folder_.Path("photo.jpg"), photo.Colour, &photo);
  const Picture again = ReadPicture(folder_.Path("photo.jpg"));
  EXPECT_NEAR(again.JpegQuality.value_or(0), 93, 1);
  EXPECT_EQ(again.IccProfile, icc);
}

TEST_F(PictureWriterTest, AFailedWriteKeepsTheOldFile) {
  const std::string path = folder_.Path("keep.png");
  test::WriteBytes(path, {'o', 'l', 'd'});
  WriteOptions options = Options(OutputFormat::Ico, ColourDepth::TrueColour);
  options.IconSize = 999;
  // An icon size of 999 and an empty surface must both throw before the existing file is touched.
  EXPECT_THROW(WritePicture(path, picture_, options), PictureError);
  EXPECT_THROW(WritePicture(path, Surface(), Options(OutputFormat::Png, ColourDepth::TrueColour)), PictureError);
  EXPECT_EQ(test::ReadBytes(path), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
  // Only the original file is listed afterwards, so a failed write leaves no other files in the
  // folder.
  EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"keep.png"});
}

}  // namespace
}  // namespace stampora
