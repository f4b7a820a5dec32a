// Damaged and hostile files end in a PictureError that names the file,
// without a crash and without taking memory or time beyond the limits.
#include <gtest/gtest.h>

#include <Magick++.h>
#include <jpeglib.h>

#include <filesystem>

#include "platform/picture_io/jpeg_codec.h"
#include "platform/picture_io/magick_codec.h"
#include "platform/picture_io/picture_error.h"
#include "platform/picture_io/picture_reader.h"
#include "platform/picture_io/picture_writer.h"
#include "tests/platform/picture_io/picture_test_support.h"

namespace stampora {
namespace {

using test::ScratchFolder;
using Bytes = std::vector<std::uint8_t>;

// Appends v as four bytes, most significant first, the byte order that PNG chunk lengths and CRCs
// use.
void PutBe32(Bytes& out, std::uint32_t v) {
  for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(v >> shift));
}
// Appends the low 16 bits of v, low byte first. Higher bits are dropped, so 65536 would be written
// as 0.
void PutLe16(Bytes& out, unsigned v) { out.insert(out.end(), {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)}); }
// Writes 32 bits little-endian as two 16-bit halves, low half first: 0x00010002 becomes 02 00 01
// 00.
void PutLe32(Bytes& out, std::uint32_t v) {
  PutLe16(out, v & 0xFFFF);
  PutLe16(out, v >> 16);
}

// Bitwise reflected CRC-32 with an all-ones start and a final inversion. It gives the chunks valid
// CRCs, so a reader gets as far as judging the claimed size.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
  }
  return ~crc;
}

// Writes the length, then the four type letters and the data, then a CRC over type and data only;
// start marks where the type begins, so the length field stays out of the CRC.
void PutPngChunk(Bytes& out, const char* type, const Bytes& data) {
  PutBe32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBe32(out, Crc32(out.data() + start, out.size() - start));
}

// A PNG whose header claims width × height; its data is one tiny zlib stream.
Bytes HugePng(std::uint32_t width, std::uint32_t height) {
  // The signature, header and a tiny stream keep the file a few dozen bytes whatever width ×
  // height it claims, so the expected "larger than" error has to come from the claimed size.
  Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutBe32(header, width);
  PutBe32(header, height);
  header.insert(header.end(), {8, 2, 0, 0, 0});
  PutPngChunk(png, "IHDR", header);
  PutPngChunk(png, "IDAT", {0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01});
  PutPngChunk(png, "IEND", {});
  return png;
}

// Writes only the file and info headers, 2 + 12 + 40 = 54 bytes in all, with no pixel rows after
// them.
Bytes HugeBmp(std::uint32_t width, std::uint32_t height) {
  Bytes bmp{'B', 'M'};
  PutLe32(bmp, 54);
  PutLe32(bmp, 0);
  PutLe32(bmp, 54);
  PutLe32(bmp, 40);
  PutLe32(bmp, width);
  PutLe32(bmp, height);
  PutLe16(bmp, 1);
  PutLe16(bmp, 24);
  for (int i = 0; i < 6; ++i) PutLe32(bmp, 0);
  return bmp;
}

// Writes an 18-byte header and no pixel data. Width and height go through PutLe16, so 65535 is the
// largest size it can claim.
Bytes HugeTarga(unsigned width, unsigned height) {
  Bytes tga{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  PutLe16(tga, width);
  PutLe16(tga, height);
  tga.insert(tga.end(), {32, 8});
  return tga;
}

// frames one-pixel frames on a screen of the given size.
Bytes ManyFrameGif(int frames, unsigned screenWidth = 1, unsigned screenHeight = 1) {
  // The screen size is written as 16-bit values, so 65535 × 65535 is the largest screen this can
  // claim.
  Bytes gif{'G', 'I', 'F', '8', '9', 'a'};
  PutLe16(gif, screenWidth);
  PutLe16(gif, screenHeight);
  gif.insert(gif.end(), {0x80, 0, 0, 0, 0, 0, 255, 255, 255});
  // Every frame is the same fifteen bytes, so the file grows linearly: ManyFrameGif(100000) is
  // about 1.5 MB.
  for (int i = 0; i < frames; ++i)
    gif.insert(gif.end(), {0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0x02, 0x02, 0x44, 0x01, 0x00});
  gif.push_back(0x3B);
  return gif;
}

// A valid progressive JPEG whose scan script refines every coefficient of
// every component bit by bit: over two thousand scans.
Bytes ManyScanJpeg() {
  // The first scan codes the DC values of all three components together. Each component then gets,
  // for each AC coefficient k from 1 to 63, a first scan at Al 10 and ten refinements down to Al
  // 0: 11 scans per coefficient, 1 + 3 × 63 × 11 = 2080 scans in all.
  std::vector<jpeg_scan_info> script;
  script.push_back({3, {0, 1, 2, 0}, 0, 0, 0, 0});
  for (int component = 0; component < 3; ++component)
    for (int k = 1; k < 64; ++k) {
      script.push_back({1, {component}, k, k, 0, 10});
      for (int al = 9; al >= 0; --al) script.push_back({1, {component}, k, k, al + 1, al});
    }
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  // jpeg_mem_dest allocates the output buffer and fills in buffer and size. The bytes are copied
  // out before jpeg_destroy_compress, and the buffer is freed afterwards.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = 64;
  info.image_height = 64;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  // scan_info is set after jpeg_set_defaults so that the custom script is the one used. script
  // must stay alive until jpeg_finish_compress, since only its pointer is stored.
  info.scan_info = script.data();
  info.num_scans = static_cast<int>(script.size());
  jpeg_start_compress(&info, TRUE);
  // Every sample is 128, a flat mid grey; what matters in this file is its scan count, not its
  // content.
  std::vector<JSAMPLE> row(64 * 3, 128);
  for (int y = 0; y < 64; ++y) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  Bytes jpeg(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return jpeg;
}

// A JPEG's frame header claiming the given size, with nothing after it.
Bytes HugeJpegHeader(unsigned width, unsigned height) {
  // Starts from a real 8 × 8 JPEG, so every marker before and after the frame header stays valid.
  Bytes jpeg = EncodeJpeg(test::TestPicture(8, 8), {75, false, {}, {}});
  // The search starts past the two-byte start marker and runs only while i + 8 is inside the
  // buffer. The first 0xFF 0xC0 found gets height, then width, each big-endian, at 5 to 8 bytes
  // past the marker; if none is found, the bytes come back unchanged.
  for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
      jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8), jpeg[i + 6] = static_cast<std::uint8_t>(height);
      jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8), jpeg[i + 8] = static_cast<std::uint8_t>(width);
      break;
    }
  }
  return jpeg;
}

Bytes FirstHalf(Bytes bytes) {
  // Halving uses integer division, so 11 bytes become 5.
  bytes.resize(bytes.size() / 2);
  return bytes;
}

// Reading fails with a message that names the file and holds the words.
void ExpectRefused(const std::string& path, const std::string& words) {
  // Any exception other than PictureError passes through and fails the test. The message must name
  // the file itself, not its folder.
  try {
    ReadPicture(path);
    ADD_FAILURE() << path << " was read";
  } catch (const PictureError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find(std::filesystem::path(path).filename().string()), std::string::npos) << message;
    EXPECT_NE(message.find(words), std::string::npos) << message;
  }
}

TEST(HostileFilesTest, EachGivesAClearError) {
  ScratchFolder folder;
  struct Case {
    std::string Name;
    Bytes Content;
    std::string Words;
  };
  // Each case writes its bytes under its name and expects both the name and its words in the
  // error. The words tell apart empty files, size limits, pixel counts, scan counts and cut-off
  // data.
  const Case cases[] = {
      {"empty.jpg", {}, "empty"},
      {"empty.png", {}, "empty"},
      {"text.jpg", Bytes{'h', 'e', 'l', 'l', 'o'}, "not a picture"},
      {"huge.png", HugePng(100000, 100000), "larger than"},
      {"tall.png", HugePng(1, 100000), "larger than"},
      {"huge.bmp", HugeBmp(100000, 100000), "larger than"},
      {"huge.tga", HugeTarga(65535, 65535), "larger than"},
      {"huge.jpg", HugeJpegHeader(60000, 60000), "megapixels"},
      {"wide.gif", ManyFrameGif(1, 65535, 65535), "larger than"},
      {"scans.jpg", ManyScanJpeg(), "scans"},
      {"cut.jpg", FirstHalf(EncodeJpeg(test::TestPicture(64, 64), {90, false, {}, {}})), "cut short"},
      {"raw.nef", Bytes{'I', 'I', '*', 0, 8, 0, 0, 0}, "camera RAW"},
      // 1026 x 14336 pixels promised in eleven bytes.
      {"short.wbmp", Bytes{0, 0, 0x88, 0x02, 0xF0, 0, 0, 0x88, 0x02, 0xF0, 0x0F}, "cut short"},
  };
  // Cases run one after another in the same folder. A file that is read is reported through
  // ADD_FAILURE, and the loop goes on to the remaining cases.
  for (const Case& c : cases) {
    test::WriteBytes(folder.Path(c.Name), c.Content);
    ExpectRefused(folder.Path(c.Name), c.Words);
  }
}

// Only the first frame makes the picture; the whole animation is refused.
TEST(HostileFilesTest, AGifOfAHundredThousandFrames) {
  // The same file is read twice, so the still-picture path and the animation path are held to
  // different outcomes.
  ScratchFolder folder;
  const std::string path = folder.Path("frames.gif");
  test::WriteBytes(path, ManyFrameGif(100000));
  EXPECT_EQ(ReadPicture(path).Width(), 1);
  try {
    ReadGifAnimation(path);
    ADD_FAILURE() << "the animation was read";
  } catch (const PictureError& error) {
    EXPECT_NE(std::string(error.what()).find("larger than"), std::string::npos) << error.what();
  }
}

TEST(HostileFilesTest, CutOffFilesOfOtherFormatsAreRefused) {
  ScratchFolder folder;
  const Surface picture = test::TestPicture(64, 64);
  // The structured binding takes each name and format from a list of pairs. Each format is encoded
  // from the same 64 × 64 test picture and cut to its first half.
  for (const auto& [name, format] : {std::pair{"cut.png", OutputFormat::Png}, std::pair{"cut.bmp", OutputFormat::Bmp},
                                     std::pair{"cut.tif", OutputFormat::Tiff}}) {
    WriteOptions options;
    options.Format = format;
    test::WriteBytes(folder.Path(name), FirstHalf(EncodePicture(picture, options)));
    // For these formats the expected word is "damaged", where the cut JPEG above must say "cut
    // short".
    ExpectRefused(folder.Path(name), "damaged");
  }
}

TEST(HostileFilesTest, TheHeaderAloneRefusesOutsizedPictures) {
  ScratchFolder folder;
  test::WriteBytes(folder.Path("huge.png"), HugePng(100000, 100000));
  test::WriteBytes(folder.Path("huge.jpg"), HugeJpegHeader(60000, 60000));
  // The PNG's claimed size is refused by the header read itself, before any decoding.
  EXPECT_THROW(ReadPictureHeader(folder.Path("huge.png")), PictureError);
  // A header read is no decode: the JPEG's size is reported as it is.
  EXPECT_EQ(ReadPictureHeader(folder.Path("huge.jpg")).Width, 60000);
  // The thumbnail read decodes, so it must refuse the same JPEG that the header read accepted.
  EXPECT_THROW(ReadThumbnail(folder.Path("huge.jpg"), 64, 48), PictureError);
}

// The camera samples that hold EXIF but no picture, and the EXIF blocks built
// to trip up readers: either a picture or a clear error, never a crash.
TEST(HostileFilesTest, CameraSamplesWithoutPicturesAndBrokenExif) {
  // GOEXIF_SAMPLES is a folder path given at build time. The two counters only need lower bounds,
  // so the order in which the directory is walked does not matter.
  int refused = 0, read = 0;
  for (const auto& entry : std::filesystem::directory_iterator(GOEXIF_SAMPLES "/samples")) {
    // The extension check is case-sensitive, so ".JPG" files are skipped.
    if (entry.path().extension() != ".jpg") continue;
    try {
      ReadPicture(entry.path().string());
      ++read;
    } catch (const PictureError& error) {
      // A refused sample must name its file in the message.
      EXPECT_NE(std::string(error.what()).find(entry.path().filename().string()), std::string::npos);
      ++refused;
    }
  }
  EXPECT_GE(read, 10);
  EXPECT_GE(refused, 30);
  // These corrupt files may be read or refused. A file that is read must report orientation 1, and
  // any exception type other than PictureError fails the test.
  for (const char* name : {"huge_tag_exif.jpg", "infinite_loop_exif.jpg", "max_uint32_exif.jpg"}) {
    const std::string path = std::string(GOEXIF_SAMPLES "/corrupt/") + name;
    try {
      EXPECT_EQ(ReadPicture(path).Orientation, 1);
    } catch (const PictureError&) {
    }
  }
}

TEST(HostileFilesTest, ImageMagickRunsOnlyTheAllowedCoders) {
  // Called first, so the setup it does is in place before any of the reads below.
  MagickLimitsText();  // sets ImageMagick up the way Stampora does
  const std::string drawing = "viewbox 0 0 10 10 fill red rectangle 0 0 5 5";
  // Each coder is forced by name on a Magick::Image, so ImageMagick cannot pick a different one
  // from the blob's content; the same drawing text is fed to all of them.
  for (const char* coder : {"MVG", "MSL", "TXT", "TEXT", "SVG", "URL", "HTTP", "EPHEMERAL", "XC", "PS", "INFO", "MIFF"}) {
    try {
      Magick::Image image;
      image.magick(coder);
      image.read(Magick::Blob(drawing.data(), drawing.size()));
      ADD_FAILURE() << coder << " ran";
    } catch (const Magick::Exception& error) {
      // A read that fails for a reason other than the policy also fails here, since the message
      // must contain "security policy".
      EXPECT_NE(std::string(error.what()).find("security policy"), std::string::npos) << coder << ": " << error.what();
    }
  }
}

}  // namespace
}  // namespace stampora
